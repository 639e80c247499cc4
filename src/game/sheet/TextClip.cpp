/*
 * Animates a text's scale along a fixed list of keys. Play picks the list, runs a linear tween
 * over its length, and lets ScaleAt ease between neighbouring keys. A second task runs the swap at
 * the first key of scale 0, when the text cannot be seen. Starting a clip cancels both tasks of
 * the one before.
 */
#include "game/sheet/TextClip.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/text/Log.h"

namespace {

struct Key {
    double seconds;
    double scale;
};
using Keys = std::vector<Key>;

Keys KeysOf(TextClip::eClip clip) {
    switch (clip) {
        using enum TextClip::eClip;
    case NetworkChangeForward: return {{0, 0}, {0.4, 1.9}, {0.834, 1}};
    case NetworkChangeChange: return {{0, 1}, {0.416, 0}, {0.7, 1.9}, {1, 1}};
    // The swap falls at 0.834 s, and the last 0.016 s bring the text back to full size.
    case NetworkChangeReverse: return {{0, 1}, {0.4, 1.9}, {0.834, 0}, {0.85, 1}};
    case AIChange: return {{0, 0}, {0.3, 1.9}, {0.6, 1}, {0.9, 1.9}, {1.2, 1}};
    case Pulse: break;
    }
    return {{0, 1}, {0.2, 1.8}, {0.4, 1}, {0.6, 1.8}, {0.8, 1}};
}

// Needs keys in rising time, the first at 0, and seconds not below 0, so that a key lies before
// the one found. In NetworkChangeForward, 0.2 s is halfway from 0 to 1.9 and gives 0.95.
double ScaleAt(const Keys& keys, double seconds) {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (next == keys.end())
        return keys.back().scale;
    const Key& last = *(next - 1);
    const double progress = (seconds - last.seconds) / (next->seconds - last.seconds);
    return std::lerp(last.scale, next->scale, QEasingCurve(QEasingCurve::InOutSine).valueForProgress(progress));
}

}  // namespace

void TextClip::Play(UiText* text, eClip clip, std::function<void()> swap) {
    const Keys keys = KeysOf(clip);
    const double duration = keys.back().seconds;
    Timeline& tasks = Scene::Current().Tasks();
    motion.Cancel();
    // A swap still waiting from the earlier clip is dropped, not run early.
    swapping.Cancel();

    text->setSmooth(true);
    text->setScale(keys.front().scale);
    motion = tasks.Tween(
        duration, QEasingCurve::Linear, text,
        [=](float progress) { text->setScale(ScaleAt(keys, progress * duration)); },
        [text, clip] {
            text->setSmooth(false);
            if (clip != eClip::Pulse)
                Log::Line("VelmorrinV2: GameController_Item.Update Animation end");
        });

    // Clips that begin at scale 0 swap with no delay. Pulse has no such key, so a swap passed with
    // it is not run.
    const auto vanished = std::ranges::find(keys, 0, &Key::scale);
    if (swap && vanished != keys.end())
        swapping = tasks.After(vanished->seconds, text, std::move(swap));
}
