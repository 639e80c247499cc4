/*
 * Shows and hides popups, keeping the stack of overlays and the game's `popupOpen` flag in step
 * with them. Panels that block the game share one set per scene, and the flag falls when the last
 * of them closes.
 */
#include "look/popups/ModalPanel.h"

#include <set>

#include "look/popups/Overlays.h"
#include "look/popups/PopupHelper.h"
#include "rules/GameState.h"

namespace {

/// A question may open over a dialog; the game goes on only when both have closed.
std::set<const ModalPanel*>& BlockingPanels() {
    return Scene::Current().Static<std::set<const ModalPanel*>>();
}

}  // namespace

ModalPanel::~ModalPanel() {
    BlockingPanels().erase(this);
    Overlays::Current().Remove(this);
}

void ModalPanel::Awake() {
    // ClosePanel is virtual, so a derived panel's own version runs here.
    On(popup, &PopupView::dismissed, &ModalPanel::ClosePanel);
}

void ModalPanel::Show(eBlocks blocks) {
    popup->setVisible(true);
    Overlays::Current().Raise(this, [this] { Dismiss(); });
    if (blocks == eBlocks::Game) {
        BlockingPanels().insert(this);
        GameState::Instance()->popupOpen = true;
    }
}

void ModalPanel::Open(QSizeF size, bool isStatistics) {
    Show();
    PopupHelper::SetPopupPanelSkin(popup, false, isStatistics);
    popup->Place(size);
}

void ModalPanel::ClosePanel() {
    popup->setVisible(false);
    Overlays::Current().Remove(this);
    // A panel that did not block, or is closed twice, erases nothing and leaves the flag alone.
    if (BlockingPanels().erase(this) > 0)
        GameState::Instance()->popupOpen = !BlockingPanels().empty();
}
