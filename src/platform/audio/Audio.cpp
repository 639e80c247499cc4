/*
 * Plays a named clip on a small pool of voices kept for that clip, and emits Played first even
 * when nothing will be heard.
 */
#include "platform/audio/Audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <algorithm>

namespace {
constexpr size_t VoicesPerClip = 4;
}

Audio::Audio(bool silent) {
    // With the answer preset, PlayOneShot does not look for an output device.
    if (silent)
        hasOutput = false;
}

void Audio::PlayOneShot(const QString& clip, float volume) {
    emit Played(clip, volume);
    if (!hasOutput)
        hasOutput = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*hasOutput)
        return;
    if (QSoundEffect* voice = FreeVoice(clip)) {
        voice->setVolume(std::clamp(volume, 0.0f, 1.0f));
        voice->play();
    }
}

QSoundEffect* Audio::FreeVoice(const QString& clip) {
    std::vector<QSoundEffect*>& pool = voices[clip];
    if (const auto idle = std::ranges::find_if_not(pool, &QSoundEffect::isPlaying); idle != pool.end())
        return *idle;
    // While four voices of a clip sound, a fifth request is dropped; other clips have their own
    // pools.
    if (pool.size() == VoicesPerClip)
        return nullptr;
    QSoundEffect* voice = pool.emplace_back(new QSoundEffect(this));
    voice->setSource(QUrl("qrc:/sounds/" + clip + ".wav"));
    return voice;
}
