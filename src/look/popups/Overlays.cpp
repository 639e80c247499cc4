#include "look/popups/Overlays.h"

void Overlays::Raise(const QObject* owner, std::function<void()> dismiss) {
    Remove(owner);
    overlays.push_back({owner, std::move(dismiss)});
}

void Overlays::Remove(const QObject* owner) {
    std::erase_if(overlays, [owner](const Overlay& overlay) { return overlay.owner == owner; });
}

bool Overlays::DismissFront() {
    if (overlays.empty())
        return false;
    // A copy, since dismissing removes it, and what it opens instead comes in front.
    const std::function<void()> dismiss = overlays.back().dismiss;
    dismiss();
    return true;
}
