#pragma once

#include "platform/ui/controls/UiButton.h"

/// One cell on screen, as its `GameController_Item` sets it up and the design lays it out.
class CellView : public UiButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UiImage* marker MEMBER marker REQUIRED)
    Q_PROPERTY(int place MEMBER place NOTIFY PlaceChanged)
    Q_PROPERTY(bool isSum MEMBER isSum NOTIFY StyleChanged)
    Q_PROPERTY(int largeFontSize MEMBER largeFontSize NOTIFY StyleChanged)
    Q_PROPERTY(bool suggested READ IsSuggested NOTIFY SuggestionChanged)
    Q_PROPERTY(QString suggestionText MEMBER suggestionText NOTIFY SuggestionChanged)
    Q_PROPERTY(QColor suggestionColor MEMBER suggestionColor NOTIFY SuggestionChanged)

public:
    using UiButton::UiButton;

    /// The position among the rows that are shown, from 0.
    int Place() const { return place; }
    void SetPlace(int value) {
        if (Change(place, value))
            emit PlaceChanged();
    }

    /// A `fontSize` of 0 leaves the size to the design.
    void SetStyle(bool sum, int fontSize) {
        const bool kindChanged = Change(isSum, sum);
        if (Change(largeFontSize, fontSize) || kindChanged)
            emit StyleChanged();
    }

    bool IsSuggested() const { return !suggestionText.isEmpty(); }
    /// An empty text takes the mark away.
    void SetSuggestion(const QString& text, const QColor& color = {}) {
        const bool colorChanged = color.isValid() && Change(suggestionColor, color);
        if (Change(suggestionText, text) || colorChanged)
            emit SuggestionChanged();
    }

    /// Shows this cell's piece of the active player's band or frame.
    UiImage* marker = nullptr;

signals:
    void PlaceChanged();
    void StyleChanged();
    void SuggestionChanged();

private:
    int place = 0;
    bool isSum = false;
    int largeFontSize = 0;
    QString suggestionText;
    QColor suggestionColor;
};
