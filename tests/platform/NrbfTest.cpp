/*
 * Checks the nrbf reader and writer against sample streams on disk, using the records of
 * SampleRecords.h as targets. Most tests that look at values go through BothWays, which yields a
 * sample as read and again after our writer has written it, so one set of expectations covers both
 * directions. ErrorOf turns a failed read into text, which lets tables of broken streams be
 * compared with part of the message. The later tests damage streams in memory, and hold that
 * nrbf::Error is the one exception that may come out.
 */
#include "platform/nrbf/Nrbf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QtEndian>
#include <map>

#include "SampleRecords.h"
#include "platform/files/DataFolder.h"

namespace samples {
namespace {

// A subfolder starts with its own slash, as it is simply appended to the path.
QByteArray Sample(const QString& name, const QString& subfolder = {}) {
    return DataFolder(VELMORRIN_SAMPLES + subfolder).Read(name);
}

/// The sample as it stands, and after a trip through our writer: both must hold the same.
template <class T>
std::vector<T> BothWays(const QString& name) {
    return {nrbf::Read<T>(Sample(name)), nrbf::Read<T>(Rewrite<T>(Sample(name)))};
}

template <class T>
std::string ErrorOf(const QByteArray& stream) {
    // Gives a fixed text when nothing goes wrong, so a table can expect success as well. Any other
    // exception passes through and fails the test.
    try {
        nrbf::Read<T>(stream);
        return "no error";
    } catch (const nrbf::Error& error) {
        return error.what();
    }
}

// Four bytes, lowest first: 4 becomes 04 00 00 00. The size is passed along because the zero bytes
// would otherwise end the string.
QByteArray Int32(std::int32_t number) {
    const std::int32_t little = qToLittleEndian(number);
    return {reinterpret_cast<const char*>(&little), sizeof little};
}

TEST(Nrbf, ParsesEverySample) {
    const QStringList names = QDir(VELMORRIN_SAMPLES).entryList({"*.dat", "*.bin", "*.vnbackup"});
    // Without this a wrong folder would let the test pass with nothing parsed.
    ASSERT_FALSE(names.empty());
    for (const QString& name : names)
        EXPECT_NO_THROW(nrbf::Graph{Sample(name)}) << name.toStdString();
}

TEST(Nrbf, KeepsNullApartFromEmptyAndUnset) {
    for (const Settings& settings : BothWays<Settings>("settings.dat")) {
        const Appearence& look = settings.Look;
        EXPECT_EQ(look.SkinColor.value().parts, QStringList({"16", "72", "40", "255"}));
        EXPECT_FALSE(look.NegativeColor);
        EXPECT_FALSE(look.TextLarge);
        // An empty text must not come back as null; element 4 of PlayerSkin below is the opposite
        // case.
        EXPECT_TRUE(look.BackgroundImage.isEmpty() && !look.BackgroundImage.isNull());
        ASSERT_EQ(look.PlayerSkin.size(), 6U);
        EXPECT_TRUE(look.PlayerSkin[4].isNull());
        EXPECT_EQ(look.PlayerSkin[5], "MaterialMetal");

        ASSERT_EQ(settings.GameSettings.size(), 9U);
        // The same member is unset in one element and 50 in another, so unset must not turn into
        // 0.
        EXPECT_EQ(settings.GameSettings[0].YahtzeeBonus, std::nullopt);
        EXPECT_EQ(settings.GameSettings[1].YahtzeeBonus, 50);
        EXPECT_EQ(settings.GameSettings[0].ColumnMultiplier, std::nullopt);
        EXPECT_EQ(settings.GameSettings[8].ColumnMultiplier, std::vector({1, 2, 3, 4, 5, 6}));
    }
}

TEST(Nrbf, KeepsNamesDatesAndEnumerations) {
    for (const Statistics& results : BothWays<Statistics>("statistics.dat")) {
        ASSERT_EQ(results.size(), 4U);
        EXPECT_EQ(results[0].Opponents.at(0).Name, "美玲 🎲");
        EXPECT_EQ(results[0].HighScoreDate, QDateTime({2021, 7, 14}, {19, 30, 0, 123}));
        // QDateTime compares moments, so the time specification needs a check of its own.
        EXPECT_EQ(results[0].HighScoreDate.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(results[2].Name, "Åsa Ødegård");
        EXPECT_EQ(results[2].GameType, eGameType::Maxi);
        EXPECT_EQ(results[2].HighScoreDate, QDateTime({2022, 1, 2}, {3, 4, 5}, Qt::UTC));
        EXPECT_EQ(results[2].HighScoreDate.timeSpec(), Qt::UTC);
        // A date that was never set reads as an invalid QDateTime, and must still be one after
        // writing.
        EXPECT_FALSE(results[3].HighScoreDate.isValid());
        EXPECT_TRUE(results[3].Opponents.empty());
    }
}

TEST(Nrbf, KeepsValueRecordsAndNumbersOfEitherSign) {
    for (const Dice& dice : BothWays<Dice>("dice-state.bin")) {
        ASSERT_EQ(dice.size(), 6U);
        EXPECT_EQ(dice[1].PlayPosition.x, -1.75F);
        EXPECT_EQ(dice[5].PlayPosition.z, 0.1F);
        EXPECT_EQ(dice[5].SaveSlot, -1);
        // Above 2,147,483,647, so it would turn negative if it passed through a signed 32-bit
        // number.
        EXPECT_EQ(dice[5].NetID, 4'000'000'000U);
    }
}

TEST(Nrbf, KeepsAnyText) {
    // The first text would lose its first character to a decoder that strips byte order marks. The
    // others cross the steps of the length prefix, which holds seven bits a byte: 127 takes one
    // byte, 128 two, and the 40,000 UTF-8 bytes of the last take three.
    const Strings texts{QString(QChar::ByteOrderMark) + "pasted", QString(127, 'a'), QString(128, 'b'),
                        QString(20'000, u'å')};
    EXPECT_EQ(nrbf::Read<Strings>(nrbf::Write(texts)), texts);
}

TEST(Nrbf, KeepsByteArrays) {
    for (const SavedGame& game : BothWays<SavedGame>("saved-game.vnbackup")) {
        ASSERT_EQ(game.Files.size(), 12U);
        // The carried file is itself one of the samples, which gives a known content to compare.
        EXPECT_EQ(game.Files[0].Data, Sample("column.dat"));
        EXPECT_TRUE(game.Files[11].Data.isNull());
    }
}

TEST(Nrbf, MissingMembersIgnoreTheirInitialisers) {
    // The initialisers are 2 for Version and -1 for ScoreSum. A member the stream lacks becomes
    // unset or zero instead, so an old file is not taken for one that holds our defaults.
    EXPECT_EQ(nrbf::Read<Column>(Sample("column-older-layout.dat")).Version, std::nullopt);
    EXPECT_EQ(nrbf::Read<Statistics>(Sample("statistics-older.dat")).at(0).ScoreSum, 0);
}

TEST(Nrbf, ReadsOptionalsInBothFormsAndWritesThemBare) {
    for (const char* name : {"saved-game-bare-optionals.vnbackup", "saved-game-optional-records.vnbackup"}) {
        const auto game = nrbf::Read<SavedGame>(Sample(name));
        EXPECT_EQ(game.NumberOfPlayers, 4) << name;
        EXPECT_EQ(game.GameType, eGameType::MaxiForced) << name;
        // An optional can stand in the stream as a record with a hasValue member or as the bare
        // value. Whichever was read, the bare one is written.
        EXPECT_FALSE(nrbf::Write(game).contains("hasValue"));
        // Record type 8 is a primitive with its type, and primitive type 8 is a 32-bit integer;
        // the value 4 follows.
        EXPECT_TRUE(nrbf::Write(game).contains("\x08\x08" + Int32(4)));
    }
    const auto empty = nrbf::Read<SavedGame>(Sample("saved-game-empty-optional-records.vnbackup"));
    // Empty records must give no value, not 0 players and Yatzy, whose number is 0.
    EXPECT_FALSE(empty.NumberOfPlayers || empty.GameType);
}

TEST(Nrbf, IgnoresLibraryIdentities) {
    // Both names are 20 characters long, so the length prefix in front of them stays true.
    const QByteArray foreign = Sample("statistics.dat").replace("Velmorrin, Version=0", "Elsewhere, Version=7");
    EXPECT_EQ(nrbf::Read<Statistics>(foreign).size(), 4U);
}

TEST(Nrbf, WritesTheSameBytesAsAnotherWriter) {
    EXPECT_EQ(Rewrite<Marker>(Sample("loaded-game.dat")), Sample("loaded-game.dat"));
    EXPECT_EQ(Rewrite<Chunk>(Sample("chunk-0.bin")), Sample("chunk-0.bin"));
}

TEST(Nrbf, DeclaresMembersAsAnotherWriterDoes) {
    // Maps "class.member" to the declared type. Should a class have several layouts in one stream,
    // the last one visited stays.
    const auto declarationsOf = [](const QByteArray& stream) {
        std::map<std::string, nrbf::Declaration> declarations;
        const nrbf::Graph graph(stream);
        for (const auto& [id, layout] : graph.layouts)
            for (std::size_t member = 0; member < layout.memberNames.size(); ++member)
                declarations[layout.bareName + "." + layout.memberNames[member]] = layout.memberTypes[member];
        return declarations;
    };
    for (const Root& root : Roots) {
        // This column declares its optionals by the values they hold; we always declare them as optional.
        if (root.sample == std::string_view("column.dat"))
            continue;
        auto theirs = declarationsOf(Sample(root.sample));
        // Goes through our members alone, because some records declare just part of their class. A
        // member that the sample lacks would be compared with an empty declaration.
        for (const auto& [member, ours] : declarationsOf(root.rewrite(Sample(root.sample))))
            EXPECT_EQ(ours, theirs[member]) << member << " is declared as " << ours.className;
    }
}

TEST(Nrbf, SaysWhatIsWrongWithAHostileStream) {
    // errorOf picks the type that the stream is read as, and problem is a part of the message to
    // expect.
    const struct {
        const char* name;
        std::string (*errorOf)(const QByteArray&);
        const char* problem;
    } cases[] = {
        {"huge-array-length.bin", ErrorOf<Chunk>, "cut short"},
        {"negative-array-length.bin", ErrorOf<Chunk>, "negative length"},
        {"huge-null-run.bin", ErrorOf<Strings>, "no error"},  // well-formed, and the run is never expanded
        {"null-run-past-array-end.bin", ErrorOf<Strings>, "passes the end"},
        {"size-beyond-items.bin", ErrorOf<Strings>, "claims 6 of 1 items"},
        {"duplicate-object-id.bin", ErrorOf<Strings>, "two objects have the id 4"},
        {"huge-string-length.bin", ErrorOf<Marker>, "cut short"},
        {"overlong-length-prefix.bin", ErrorOf<Marker>, "length prefix"},
        {"dangling-reference.bin", ErrorOf<Marker>, "no object has the id"},
        {"unknown-record-type.bin", ErrorOf<Marker>, "unknown record type 99"},
        {"wrong-root-class.bin", ErrorOf<Marker>, "expected LoadedGameInfo, found ShoppingList"},
        {"deep-nesting.bin", ErrorOf<Marker>, "no error"},  // well-formed, and the parser does not recurse
        {"reference-cycle.bin", ErrorOf<Statistics>, "expected UserResult"},
        {"unknown-metadata-id.bin", ErrorOf<Statistics>, "no earlier class record"},
    };
    for (const auto& [name, errorOf, problem] : cases)
        EXPECT_PRED_FORMAT2(testing::IsSubstring, problem, errorOf(Sample(name, "/hostile"))) << name;
}

TEST(Nrbf, RefusesAListOfSomethingElse) {
    // The list is empty, so the refusal has to come from the element class it declares and not
    // from an item.
    EXPECT_THROW(nrbf::Read<Statistics>(nrbf::Write(Dice{})), nrbf::Error);
    const std::vector<std::optional<Result>> withNull{Result{}, std::nullopt};
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "found null", ErrorOf<Statistics>(nrbf::Write(withNull)));
}

TEST(Nrbf, RefusesSharedReferencesThatMultiply) {
    // Every result refers to the first one, which has as many opponents: a million from a small stream.
    constexpr int count = 1000;
    // The results are written as references in a row, which the test then redirects.
    Statistics results(count);
    results[0].Opponents.resize(count);
    QByteArray stream = nrbf::Write(results);
    constexpr std::int32_t firstResult = 4;
    // Type byte 9 marks a reference and four bytes of id follow, five in all. The first one found
    // opens the run of 1000, so count * 5 bytes cover the whole run.
    const qsizetype references = stream.indexOf('\x09' + Int32(firstResult));
    // Shows that the stream is good before the change, so that the error below comes from the
    // redirected references.
    ASSERT_EQ(ErrorOf<Statistics>(stream), "no error");

    // Now each of the 1000 items is the first result with its 1000 opponents, which would make
    // 1,000,000 of them.
    stream.replace(references, count * 5, ('\x09' + Int32(firstResult)).repeated(count));
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "out of proportion", ErrorOf<Statistics>(stream));
}

TEST(Nrbf, SurvivesEveryTruncationAndFlippedByte) {
    for (const Root& root : Roots) {
        const QByteArray stream = Sample(root.sample);
        for (qsizetype position = 0; position < stream.size(); ++position) {
            // Takes each length from empty to one byte short, so a stream missing just its last
            // byte must fail too.
            ASSERT_THROW(root.rewrite(stream.first(position)), nrbf::Error) << root.sample << " at " << position;
            QByteArray flipped = stream;
            // Turns over all eight bits of one byte, for example 00 to FF.
            flipped[position] = static_cast<char>(~stream[position]);
            try {
                root.rewrite(flipped);
            } catch (const nrbf::Error&) {
                // A flipped name or number is still a valid stream; anything but this error fails the test.
            }
        }
    }
}

}  // namespace
}  // namespace samples
