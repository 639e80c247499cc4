/*
 * Shows one shared bubble centred on the refused item, moved as needed by ClampToWindow, and hides
 * it after a delay. IsShownOver relies on refused and hiding being set together here.
 */
#include "game/sheet/ProhibitedPanel.h"

#include "game/Sound.h"
#include "look/popups/PopupColors.h"
#include "look/popups/PopupHelper.h"

namespace {
constexpr double durationProhibited = 2;  // seconds
}

void ProhibitedPanel::Refuse(QQuickItem* pressed, const char* why) {
    Sound::PlayPlayerImbalance();
    Instance()->ShowOver(pressed, why);
}

void ProhibitedPanel::ShowOver(QQuickItem* cell, const char* why) {
    message->SetTerm(why);
    const QQuickItem* screen = bubble->parentItem();
    QRectF area({}, bubble->size());
    area.moveCenter(AreaIn(screen, cell).center());
    bubble->setPosition(PopupHelper::ClampToWindow(area, screen->boundingRect(), false).topLeft());
    PopupColors::create()->Refresh();
    bubble->setVisible(true);

    refused = cell;
    // Each refusal restarts the time: with one at 0 s and another at 1.5 s, the bubble goes at 3.5
    // s.
    hiding.Cancel();
    hiding = Scene::Current().Tasks().After(durationProhibited, this, [this] { bubble->setVisible(false); });
}
