/*
 * Plays the clips through the current scene. Warnings pass through PlayWarning, which drops them
 * when their setting is off; the confirmation clip has no such check.
 */
#include "game/Sound.h"

#include "platform/scene/Scene.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

constexpr int VibrationMilliseconds = 20;

void PlayWarning(const QString& clip, float volume) {
    if (Yatzy_Settings::Instance()->PlayWarningSounds())
        Scene::Current().Sound().PlayOneShot(clip, volume);
}

}  // namespace

void Sound::PlayPlayerImbalance() {
    PlayWarning("refused", 0.1f);
}

void Sound::PlaySameEntryWarning() {
    PlayWarning("same-entry", 1);
}

void Sound::PlayRegistrationConfirmation() {
    Scene::Current().Sound().PlayOneShot("registration");
}

// The vibration setting governs the fallback sound too, so with it off neither is given.
void Sound::GiveRegistrationFeedback() {
    if (!Yatzy_Settings::Instance()->Vibrate())
        return;
    if (Device& device = Scene::Current().Hardware(); device.HasVibrator())
        device.Vibrate(VibrationMilliseconds);
    else
        PlayRegistrationConfirmation();
}
