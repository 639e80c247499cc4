#pragma once

/// Tells the user what could not be saved and why, once for each thing until it has been saved again.
namespace UnsavedNotice {

/// Shows what has begun to fail since the last call in one notice, if anything has.
void TellNews();

}  // namespace UnsavedNotice
