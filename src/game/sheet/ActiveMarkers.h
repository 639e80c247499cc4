#pragma once

/// The two ways in which the sheet shows whose turn it is. Every cell draws its own piece.
namespace ActiveMarkers {

/// One column per player: a band along the active column, while entries are restricted to it.
void ShowIndentImages();

/// Score-a-sheet: a frame around the whole sheet, which opens into the active player's name tab.
void ShowIndent(int activeIndex);

}  // namespace ActiveMarkers
