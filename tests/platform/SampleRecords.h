/*
 * Describes a set of record types to the nrbf reader and writer, so that the tests can work
 * without the app. Each struct has a constexpr Stream that ties the class and member names of the
 * stream to its own members, and nested records are reached through the types of those members.
 * Rewrite sends a stream through Read and Write, and Roots pairs a sample with the Rewrite for its
 * root type, so tests can loop over types that have nothing else in common.
 */
#pragma once

#include <QStringList>

#include "platform/nrbf/Nrbf.h"

/// Stand-ins for the app's records, between them using every kind of member. Some declare only part of their class.
namespace samples {

// The numbers are what a stream stores, so they are fixed and may have gaps.
enum class eGameType { Yatzy = 0, Yahtzee = 1, Maxi = 6, MaxiForced = 7 };

constexpr std::string_view StreamName(eGameType) {
    return "Yatzy_Settings+eGameType";
}

struct Marker {
    int Version = 1;
    QString DisplayName;
    bool IsChanged = false;

    // The names in quotes belong to the stream and need not match the C++ ones: this class is
    // LoadedGameInfo there. A test compares the written bytes with the sample, so the order of
    // members counts as well.
    static constexpr auto Stream =
        nrbf::Class("LoadedGameInfo", nrbf::Member("Version", &Marker::Version),
                    nrbf::Member("DisplayName", &Marker::DisplayName), nrbf::Member("IsChanged", &Marker::IsChanged));
};

struct Chunk {
    QByteArray data;
    bool IsLast = false;
    bool IsFirst = false;

    // Also compared byte for byte, so keep the order: data, then IsLast, then IsFirst.
    static constexpr auto Stream =
        nrbf::Class("Chunk", nrbf::Member("data", &Chunk::data), nrbf::Member("IsLast", &Chunk::IsLast),
                    nrbf::Member("IsFirst", &Chunk::IsFirst));
};

struct Opponent {
    QString Name;
    int Wins = 0;

    static constexpr auto Stream =
        nrbf::Class("Opponent", nrbf::Member("Name", &Opponent::Name), nrbf::Member("Wins", &Opponent::Wins));
};

struct Result {
    eGameType GameType = eGameType::Yatzy;
    QString Name;
    QDateTime HighScoreDate;
    // Starts at -1 so that a test can tell the initialiser from the 0 that a missing member must
    // give.
    int ScoreSum = -1;
    // A list inside a list item, which is what lets a small stream of shared references grow into
    // a huge result.
    std::vector<Opponent> Opponents;

    static constexpr auto Stream =
        nrbf::Class("UserResult", nrbf::Member("GameType", &Result::GameType), nrbf::Member("Name", &Result::Name),
                    nrbf::Member("HighScoreDate", &Result::HighScoreDate), nrbf::Member("ScoreSum", &Result::ScoreSum),
                    nrbf::Member("Opponents", &Result::Opponents));
};

struct Vector {
    float x = 0;
    float z = 0;

    // Struct and not Class: in .NET this is a value type, which stands inside its owner instead of
    // being referred to.
    static constexpr auto Stream =
        nrbf::Struct("SerializableVector3", nrbf::Member("x", &Vector::x), nrbf::Member("z", &Vector::z));
};

struct Die {
    Vector PlayPosition;
    int SaveSlot = 0;
    // Unsigned, since the sample holds an id beyond the range of int.
    std::uint32_t NetID = 0;

    static constexpr auto Stream =
        nrbf::Class("DiceState", nrbf::Member("PlayPosition", &Die::PlayPosition),
                    nrbf::Member("SaveSlot", &Die::SaveSlot), nrbf::Member("NetID", &Die::NetID));
};

struct Item {
    std::optional<int> CurrentValue;

    static constexpr auto Stream = nrbf::Class("OnDisk_Item", nrbf::Member("CurrentValue", &Item::CurrentValue));
};

struct Column {
    // Starts with a value so that a test can see it replaced by nullopt when the stream has no
    // Version.
    std::optional<int> Version = 2;
    std::vector<Item> Items;

    static constexpr auto Stream =
        nrbf::Class("OnDisk_Column", nrbf::Member("Version", &Column::Version), nrbf::Member("Items", &Column::Items));
};

struct CarriedFile {
    QString FileName;
    // Null and empty differ here: a carried file may have no data at all.
    QByteArray Data;

    static constexpr auto Stream =
        nrbf::Class("BackupRestore+SingleFileBackup", nrbf::Member("FileName", &CarriedFile::FileName),
                    nrbf::Member("Data", &CarriedFile::Data));
};

struct SavedGame {
    std::vector<CarriedFile> Files;
    std::optional<int> NumberOfPlayers;
    std::optional<eGameType> GameType;

    // Files goes by another name in the stream, DataFileBackups, whereas the two optionals keep
    // theirs.
    static constexpr auto Stream = nrbf::Class(
        "BackupRestore+BackupData", nrbf::Member("DataFileBackups", &SavedGame::Files),
        nrbf::Member("NumberOfPlayers", &SavedGame::NumberOfPlayers), nrbf::Member("GameType", &SavedGame::GameType));
};

struct Color {
    QStringList parts;

    QString Text() const { return parts.join(';'); }
    // Undoes Text as long as no part holds a semicolon. An empty text gives one empty part, not an
    // empty list.
    void SetText(const QString& text) { parts = text.split(';'); }

    // A Property goes through a getter and a setter, so the stream sees one text such as
    // "16;72;40;255" while the record keeps the parts.
    static constexpr auto Stream =
        nrbf::Class("SerializableColor", nrbf::Property("props", &Color::Text, &Color::SetText));
};

struct Appearence {
    // An optional record, where the one below it is an optional plain value. Neither may come back
    // as a default when the stream has null.
    std::optional<Color> SkinColor;
    std::optional<Color> NegativeColor;
    std::optional<bool> TextLarge;
    QString BackgroundImage;
    // Single elements may be null, which a null QString stands for.
    std::vector<QString> PlayerSkin;

    // The quoted names must stay as they are spelled, because members are found in the stream by
    // them.
    static constexpr auto Stream =
        nrbf::Class("YatzyAppearenceData", nrbf::Member("PersonlizedSkinColor", &Appearence::SkinColor),
                    nrbf::Member("PersonlizedTextNegativeColor", &Appearence::NegativeColor),
                    nrbf::Member("PersonalizedTextLarge", &Appearence::TextLarge),
                    nrbf::Member("PersonalizedBackgroundImage", &Appearence::BackgroundImage),
                    nrbf::Member("PlayerSkin", &Appearence::PlayerSkin));
};

struct Rules {
    std::optional<int> YahtzeeBonus;
    // Unset means that there is no array, which is not the same as an array without elements.
    std::optional<std::vector<int>> ColumnMultiplier;

    static constexpr auto Stream = nrbf::Class("GameSettingsDataV3", nrbf::Member("YahtzeeBonus", &Rules::YahtzeeBonus),
                                               nrbf::Member("ColumnMultiplier", &Rules::ColumnMultiplier));
};

struct Settings {
    Appearence Look;
    std::vector<Rules> GameSettings;

    static constexpr auto Stream = nrbf::Class("YatzySettingsDataV3", nrbf::Member("Appearence", &Settings::Look),
                                               nrbf::Member("GameSettings", &Settings::GameSettings));
};

using Statistics = std::vector<Result>;
using Dice = std::vector<Die>;
using Strings = std::vector<QString>;

/// The stream as our writer gives it after it has been read as a T.
template <class T>
QByteArray Rewrite(const QByteArray& stream) {
    return nrbf::Write(nrbf::Read<T>(stream));
}

/// For each root above, a sample that has it.
struct Root {
    // A file name that Sample can find in the samples folder.
    const char* sample;
    // A plain function pointer hides the record type, so roots of different types fit in one
    // array.
    QByteArray (*rewrite)(const QByteArray&);
};

// A new entry here joins the tests for declarations and for damaged streams without further work.
// The damage test reads the sample twice for each of its bytes, so a small sample is the better
// choice.
inline constexpr Root Roots[] = {
    {"loaded-game.dat", Rewrite<Marker>},    {"chunk-2.bin", Rewrite<Chunk>},
    {"statistics.dat", Rewrite<Statistics>}, {"dice-state.bin", Rewrite<Dice>},
    {"column.dat", Rewrite<Column>},         {"saved-game-optional-records.vnbackup", Rewrite<SavedGame>},
    {"settings.dat", Rewrite<Settings>},     {"gameslots.dat", Rewrite<Strings>},
};

}  // namespace samples
