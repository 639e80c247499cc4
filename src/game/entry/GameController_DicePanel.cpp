/*
 * Lays out strips in up to three columns and turns presses into a score. For a row with one group,
 * a press hands its strip index straight to Choose. For several groups, HandleMultipleInput notes
 * one choice per column and passes the sum of the faces to Complete once no shown column is left
 * open. PanelValues carries the choices between presses, and Offer clears them.
 */
#include "game/entry/GameController_DicePanel.h"

#include <algorithm>
#include <numeric>

#include "game/entry/EntryLayout.h"
#include "rules/settings/Yatzy_Settings.h"

void GameController_DicePanel::Awake() {
    const std::vector<UiItem*> columns = FindAll<UiItem>(view, "Dice Panel");
    for (size_t panel = 0; panel < PanelValues.size(); ++panel) {
        PanelValue& part = PanelValues[panel];
        part.column = columns.at(panel);
        part.DiceStrips = FindAll<GameController_DiceStrip>(part.column);
        for (int index = 0; index < std::ssize(part.DiceStrips); ++index) {
            // The reference to the column stays valid because PanelValues is a member array that
            // never moves its elements. The mode is read at the press, since it changes with the
            // row.
            On(part.DiceStrips[index], &UiButton::Clicked,
               [this, index, &part] { hasSeveralParts ? HandleMultipleInput(index, part) : Choose(index); });
        }
    }
}

void GameController_DicePanel::Offer(const GameController_Item& item) {
    // The right panel is enough to tell: two pairs are 2, 0, 2, so the middle may be unused while
    // the right one is not.
    hasSeveralParts = EntryLayout::GroupsOf(item.CellType).back() > 0;
    for (size_t panel = 0; panel < PanelValues.size(); ++panel) {
        const auto strips = EntryLayout::StripsOf(item.CellType, ePanelType(panel));
        PanelValue& part = PanelValues[panel];
        part.Present = !strips.empty();
        part.Index.reset();
        part.column->setVisible(part.Present);
        for (int index = 0; index < std::ssize(part.DiceStrips); ++index) {
            if (index >= std::ssize(strips))
                part.DiceStrips[index]->setVisible(false);
            else if (hasSeveralParts)
                part.DiceStrips[index]->Show(strips[index]);
            else
                part.DiceStrips[index]->Show(strips[index], item.ValueFromPopup(index));
        }
    }
}

void GameController_DicePanel::HandleMultipleInput(int index, PanelValue& part) {
    part.Index = index;
    // Until the other columns are filled, another press in the same column simply replaces its
    // choice.
    if (std::ranges::any_of(PanelValues, [](const PanelValue& each) { return each.Present && !each.Index; }))
        return SetStripStatus();

    // Three threes on the left and two fives on the right give 9 + 10 = 19.
    int sum = 0;
    for (const PanelValue& each : PanelValues) {
        if (!each.Index)
            continue;
        const std::vector<int>& faces = each.DiceStrips[*each.Index]->Faces();
        sum += std::reduce(faces.begin(), faces.end());
    }
    Complete(sum);
}

void GameController_DicePanel::SetStripStatus() {
    const bool facesMayRepeat = Yatzy_Settings::Instance()->AllowSamePairs();
    for (const PanelValue& part : PanelValues) {
        for (int index = 0; index < std::ssize(part.DiceStrips); ++index) {
            // Comparing indexes compares faces, as these columns all list faces 1 to 6 in order.
            // With a pair of fours chosen on the left, index 3 is taken on the right unless pairs
            // may repeat.
            const bool chosenElsewhere = std::ranges::any_of(
                PanelValues, [&](const PanelValue& other) { return &other != &part && other.Index == index; });
            part.DiceStrips[index]->SetTaken(chosenElsewhere && !facesMayRepeat);
            part.DiceStrips[index]->SetSelected(part.Index == index);
        }
    }
}
