/*
 * Holds the latest throw as one shared record and answers what each row would score and whether to
 * suggest it. Init fills the record, and lookups pass through IsOffered, which hides a throw from
 * players who did not make it. UseUp empties the results but hands them out with their faces and
 * reading number, and OfferAgain puts them back only while both still match. Init and Clear raise
 * the reading number, which is what makes older used throws worthless.
 */
#include "rules/scoring/GetThrowResult.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/text/Log.h"
#include "rules/GameState.h"
#include "rules/Rows.h"
#include "rules/scoring/DiceScorer.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

using Percentages = std::array<int, ThrowResult::LevelCount>;
constexpr Percentages LowerSectionSuggestLevels{52, 48, 25, 10};  // of the row's maximum
constexpr Percentages UpperSectionSuggestLevels{100, 0, 0, 0};    // of the row's par

struct LatestThrow {
    std::vector<ThrowResult> Results;
    std::vector<int> Faces;
    int Reading = 0;  // counts the scorings and the times that the dice were forgotten
    std::optional<int> Thrower;
    bool ShowSuggestions = false;
    int SuggestLevel = 0;
};

LatestThrow& Latest() {
    return Scene::Current().Static<LatestThrow>();
}

/// Dice thrown by one player are never offered to another, whoever enters and however the turn has moved since.
bool IsOffered() {
    // With no results the answer is no; with results but no thrower, or without turns, it is yes
    // for everyone. Only a known thrower in a game with turns is compared with the active player.
    const LatestThrow& latest = Latest();
    if (latest.Results.empty() || !latest.Thrower || !Yatzy_Settings::Instance()->PlayersTakeTurns())
        return !latest.Results.empty();
    return *latest.Thrower == GameState::Instance()->ActiveUserIndex;
}

const ThrowResult* FindResult(eCellType cellType) {
    if (!IsOffered())
        return nullptr;
    // The returned pointer leads into the shared results, so it must not be kept across Init,
    // Clear, UseUp or OfferAgain.
    const auto& results = Latest().Results;
    const auto result = std::ranges::find(results, cellType, &ThrowResult::CellType);
    return result == results.end() ? nullptr : &*result;
}

ThrowResult Rate(const Row& row, int value, bool tutorialRunning) {
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    const bool upper = row.CellCategory == eCellCategory::UpperSection;
    // The upper section is measured against its par and other rows against their maximum. A row
    // missing from the table gets 0, which every value reaches.
    int reference = ValueOf(upper ? settings.DefaultValues() : settings.MaxValues(), row.CellType);
    if (tutorialRunning && row.CellType == eCellType::Chance)
        reference = 0;  // the tutorial always has a suggestion to point at

    ThrowResult result{.CellType = row.CellType, .Value = value};
    // Multiplying both sides avoids rounding. With a maximum of 12, a lower row worth 8 passes the
    // strictest level, since 800 >= 52 * 12 = 624, while one worth 4 passes only the last two, at
    // 25 and 10 percent.
    std::ranges::transform(upper ? UpperSectionSuggestLevels : LowerSectionSuggestLevels, result.SuggestLevels.begin(),
                           [&](int percent) { return value * 100 >= percent * reference; });
    return result;
}

}  // namespace

void GetThrowResult::Init(std::span<const int> faces, bool tutorialRunning, std::optional<int> thrower) {
    Log::Line("VelmorrinV2: GetThrowResult.Init start ");
    const DiceScorer scorer(faces, *Yatzy_Settings::Instance());
    LatestThrow& latest = Latest();
    latest.Results.clear();
    latest.Faces.assign(faces.begin(), faces.end());
    latest.Thrower = thrower;
    // A new number even for the same faces, so that a throw used up earlier cannot replace this
    // one.
    ++latest.Reading;
    for (const Row& row : Rows) {
        if (row.IsRegistrable())
            latest.Results.push_back(Rate(row, scorer.Value(row.CellType), tutorialRunning));
    }
    latest.ShowSuggestions = true;
    Log::Line("VelmorrinV2: GetThrowResult.Init end ");
}

void GetThrowResult::Clear() {
    LatestThrow& latest = Latest();
    latest.Results.clear();
    latest.ShowSuggestions = false;
    // Makes every UsedThrow handed out so far fail the comparison in OfferAgain.
    ++latest.Reading;
}

std::optional<UsedThrow> GetThrowResult::UseUp() {
    LatestThrow& latest = Latest();
    latest.ShowSuggestions = false;
    // Must be asked before the results are moved out, because an empty list counts as not offered.
    // The results are dropped even when the answer is no.
    const bool wasOffered = IsOffered();
    std::vector<ThrowResult> results = std::exchange(latest.Results, {});
    if (!wasOffered)
        return std::nullopt;
    // The reading number is left unchanged here, so the entry can be taken back until the next
    // scoring or Clear.
    return UsedThrow{std::move(results), latest.Faces, latest.Reading};
}

void GetThrowResult::OfferAgain(const UsedThrow& used, std::span<const int> faces, int player) {
    LatestThrow& latest = Latest();
    if (used.Reading != latest.Reading || !std::ranges::equal(used.Faces, faces))
        return;
    // Suggestions, switched off by UseUp, stay off here; only the scores return.
    latest.Results = used.Results;
    latest.Thrower = player;
}

bool GetThrowResult::HasThrow() {
    return IsOffered();
}

void GetThrowResult::MoveThrower(const std::function<int(int)>& placeOf) {
    if (std::optional<int>& thrower = Latest().Thrower)
        thrower = placeOf(*thrower);
}

int GetThrowResult::GetValue(eCellType cellType) {
    const ThrowResult* result = FindResult(cellType);
    return result ? result->Value : 0;
}

bool GetThrowResult::GetSuggestion(eCellType cellType, std::optional<eCellType> forcedRow) {
    if (!ShowSuggestions())
        return false;
    if (Yatzy_Settings::Instance()->IsForced()) {
        if (forcedRow != cellType)
            return false;
        // At the loosest level the forced row is suggested whatever it is worth, even before there
        // is a throw.
        if (SuggestLevel() == ThrowResult::LevelCount - 1)
            return true;
    }
    const ThrowResult* result = FindResult(cellType);
    // The level indexes the array through at, which throws for a level outside 0 to 3.
    return result && result->SuggestLevels.at(static_cast<size_t>(SuggestLevel()));
}

bool GetThrowResult::ShowSuggestions() {
    return Latest().ShowSuggestions;
}

void GetThrowResult::SetShowSuggestions(bool show) {
    Latest().ShowSuggestions = show;
}

int GetThrowResult::SuggestLevel() {
    return Latest().SuggestLevel;
}

void GetThrowResult::SetSuggestLevel(int level) {
    Latest().SuggestLevel = level;
}
