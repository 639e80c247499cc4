#pragma once

#include <optional>
#include <vector>

#include "platform/ui/controls/UiButton.h"

/// One choice of the entry popup: a button that pictures some dice, or tells a score, or both.
class GameController_DiceStrip : public UiButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UiImage* frame MEMBER frame REQUIRED)
    Q_PROPERTY(double padding MEMBER padding NOTIFY ContentChanged)
    Q_PROPERTY(double spacing MEMBER spacing NOTIFY ContentChanged)
    Q_PROPERTY(int diceCount READ DiceCount NOTIFY ContentChanged)

public:
    using UiButton::UiButton;

    /// Shows the strip, unselected and in the current skin. It needs a picture tagged "Die" for each of the faces.
    void Show(const std::vector<int>& faces, std::optional<int> score = {});
    const std::vector<int>& Faces() const { return shownFaces; }

    bool IsSelected() const { return selected; }
    void SetSelected(bool value);
    /// A strip whose face is taken keeps its place, but can be neither seen nor pressed.
    void SetTaken(bool taken);

signals:
    void ContentChanged();

private:
    int DiceCount() const { return int(shownFaces.size()); }

    UiImage* frame = nullptr;
    double padding = 0;
    double spacing = 0;
    std::vector<int> shownFaces;
    bool selected = false;
};
