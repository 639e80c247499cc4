#pragma once

/// Converts the older version's slot files into column files.
class GameData {
public:
    /// The first step of start-up. Does nothing once the first player has a column file, and never throws.
    static void MergeGameData();
};
