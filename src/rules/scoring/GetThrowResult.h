#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "rules/Enums.h"

/// The score of the dice in one row, and whether it is good enough to suggest at each level, strictest first.
struct ThrowResult {
    static constexpr int LevelCount = 4;

    eCellType CellType = eCellType::Ones;
    int Value = 0;
    std::array<bool, LevelCount> SuggestLevels{};
};

/// The scores of a throw that an entry has used up, kept so that taking the entry back can offer them again.
struct UsedThrow {
    std::vector<ThrowResult> Results;
    std::vector<int> Faces;  // that were scored, in dice order
    int Reading = 0;         // which scoring of the dice they came from
};

/// The scores and suggestions of the latest throw of the app's dice. They stay until the next throw, or until its dice
/// have been entered, and come back when that entry is taken back. While players take turns, they are offered only to
/// the player who threw them: the active player when they were scored.
class GetThrowResult {
public:
    /// Scores the faces in every row and switches suggestions on. Without a `thrower` they are offered to anyone.
    static void Init(std::span<const int> faces, bool tutorialRunning = false, std::optional<int> thrower = {});
    /// Forgets the throw: no row has a dice value until the next one, and nothing used up before comes back.
    static void Clear();
    /// Forgets the throw for an entry that has used it, and gives what it forgot; nothing when no throw was on offer
    /// to the active player.
    static std::optional<UsedThrow> UseUp();
    /// Offers a used-up throw again, to `player`, unless something has been scored or forgotten since, or the dice,
    /// as `faces` has them now, show other faces.
    static void OfferAgain(const UsedThrow& used, std::span<const int> faces, int player);
    /// Whether a throw is on offer to the active player.
    static bool HasThrow();
    /// The players have moved: the throw stays with its thrower, at the place that `placeOf` gives.
    static void MoveThrower(const std::function<int(int)>& placeOf);

    /// 0 without a throw, and for rows that are not scored from dice.
    static int GetValue(eCellType cellType);
    /// Whether the row is suggested at the level in force. In a forced game only `forcedRow` can be.
    static bool GetSuggestion(eCellType cellType, std::optional<eCellType> forcedRow);

    static bool ShowSuggestions();
    static void SetShowSuggestions(bool show);
    /// From 0, the strictest, to `ThrowResult::LevelCount` - 1.
    static int SuggestLevel();
    static void SetSuggestLevel(int level);
};
