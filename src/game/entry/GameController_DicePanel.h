#pragma once

#include <array>
#include <optional>

#include "game/entry/EntryPanel.h"

/// Up to three columns of dice strips. A row made of several groups of dice takes one choice in each column.
class GameController_DicePanel : public EntryPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using EntryPanel::EntryPanel;
    void Awake() override;

private:
    /// One column and what is chosen in it.
    struct PanelValue {
        QQuickItem* column = nullptr;
        std::vector<GameController_DiceStrip*> DiceStrips;
        bool Present = false;
        std::optional<int> Index;
    };

    void Offer(const GameController_Item& item) override;
    void HandleMultipleInput(int index, PanelValue& part);
    void SetStripStatus();

    std::array<PanelValue, 3> PanelValues;  // by `ePanelType`
    bool hasSeveralParts = false;
};
