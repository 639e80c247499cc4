#pragma once

#include <functional>

#include "platform/scene/Timeline.h"
#include "platform/ui/UiText.h"

/// Plays one of the sheet's few animations on a text. Each is a change of scale that ends at the text's own size.
class TextClip {
public:
    enum class eClip {
        NetworkChangeForward,  // a value arrives
        NetworkChangeChange,   // it replaces another
        NetworkChangeReverse,  // it is taken back
        AIChange,              // it arrives, and beats twice
        Pulse,
    };

    /// `swap` runs at the moment when the old value has vanished. A clip that is playing starts again.
    void Play(UiText* text, eClip clip, std::function<void()> swap = {});
    bool IsPlaying() const { return motion.IsRunning(); }
    bool AwaitsSwap() const { return swapping.IsRunning(); }

private:
    Task motion;
    Task swapping;
};
