#pragma once

#include "platform/ui/UiPressArea.h"
#include "platform/ui/UiText.h"

/// One line of text that can be opened for typing. Enter, the back key or a press elsewhere ends the typing.
class UiInputField : public UiPressArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY TextChanged)
    Q_PROPERTY(bool editing READ IsEditing NOTIFY EditingChanged)
    Q_PROPERTY(bool editsOnClick MEMBER editsOnClick)
    Q_PROPERTY(int maximumLength MEMBER maximumLength NOTIFY EditingChanged)
    Q_PROPERTY(UiText* label MEMBER label NOTIFY EditingChanged)
    Q_PROPERTY(UiText* placeholder MEMBER placeholder)

public:
    explicit UiInputField(QQuickItem* parent = nullptr);

    QString Text() const { return text; }
    void SetText(const QString& value);
    bool IsEditing() const { return editing; }
    void BeginEdit();

    /// What the design's editor reports.
    Q_INVOKABLE void type(const QString& value);
    Q_INVOKABLE void endEdit();

    UiText* label = nullptr;
    UiText* placeholder = nullptr;
    bool editsOnClick = true;
    int maximumLength = 40;

signals:
    /// The user typed. `SetText` is silent.
    void ValueChanged(const QString& text);
    void EditEnded(const QString& text);
    void TextChanged();
    void EditingChanged();

private:
    QString text;
    bool editing = false;
};
