#pragma once

/// The game screen's short sounds.
namespace Sound {

/// A refused entry, or players drifting apart. Only while warning sounds are on.
void PlayPlayerImbalance();
/// An entry that changed nothing. Only while warning sounds are on.
void PlaySameEntryWarning();
void PlayRegistrationConfirmation();

/// When the user wants feedback: a short vibration, or the confirmation sound on a device that cannot vibrate.
void GiveRegistrationFeedback();

}  // namespace Sound
