/*
 * Offers the fixed Yatzy score on one button and, in Yahtzee, shows beside it whether the bonus
 * has been earned.
 */
#include "game/entry/GameController_YatzyPanel.h"

#include "look/art/Art.h"
#include "look/popups/PopupColors.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {
constexpr QColor BonusRed(205, 32, 44);
// About 0.04, so the red of an unearned bonus is barely a tint.
constexpr double UnearnedOpacity = 10 / 255.0;
}  // namespace

void GameController_YatzyPanel::Awake() {
    On(button, &UiButton::Clicked, [this] { Choose(Yatzy_Settings::Instance()->Yatzy()); });
}

void GameController_YatzyPanel::Offer(const GameController_Item& item) {
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    button->Show({}, settings->Yatzy());
    yatzyText->SetText(Translate(settings->IsYahtzee() ? "Popup_Yahtzee" : "Popup_Yatzy") + " !!!");

    // An empty cell compares as less than 0 and a crossed-out one holds 0, so neither earns the
    // bonus; a cell with 50 does.
    const bool isEarned = item.CurrentValue > 0;
    yathzeeBonusButton->setVisible(settings->IsYahtzee());
    yathzeeBonusButton->image->SetColor(WithOpacity(BonusRed, isEarned ? 1 : UnearnedOpacity));
    yathzeeBonusButton->label->SetColor(isEarned ? QColor(Qt::white) : PopupColors::create()->muted);
    yathzeeBonusButton->label->SetText(
        Fill(Translate("YahtzeeBonusButton"), {{"_SCORE_", QString::number(settings->YahtzeeBonus())}}));
}
