/*
 * Checks how TextBlock::Fitted chooses between wrapping, shrinking and cutting when a text must
 * fit a box. Boxes are measured from the text in the font at hand, not given as fixed numbers, so
 * the expectations hold whichever font the machine supplies.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <ranges>

#include "platform/ui/TextBlock.h"

namespace {

constexpr int Size = 30;
constexpr int Smallest = 11;

// The typography of all cases; they differ in nothing but whether lines may wrap.
Typography Set(bool wraps) {
    return {.size = Size, .alignment = Qt::AlignHCenter, .wraps = wraps};
}

/// How wide the text is at the full size, and its widest word.
double Width(const QString& text) {
    return QFontMetricsF(Set(false).Font()).horizontalAdvance(text);
}

double WidestWord(const QString& text) {
    const QStringList words = text.split(' ');
    // The widest word is the narrowest a box can be before wrapping at spaces stops helping.
    return std::ranges::max(words | std::views::transform(Width));
}

TEST(TextBlock, ARowNameWrapsAtASpaceBeforeItShrinks) {
    struct Case {
        QString name;
        int lines;
    };
    // Each word fits across the box at the full size, but not the whole name, and the box has room for two lines set
    // close, though not for two lines at their usual spacing.
    for (const auto& [name, lines] :
         {Case{"Kleine Straße", 2}, {"Zwei Paare", 2}, {"Small straight", 2}, {"Liten stege", 2}, {"Full House", 2}}) {
        SCOPED_TRACE(name.toStdString());
        // At size 30 the box is 63 high, and just 6 wider than the widest word.
        const QSizeF box(WidestWord(name) + 6, 2.1 * Size);
        // Makes sure that the whole name is too wide for one line, or the case would prove
        // nothing.
        ASSERT_GT(Width(name), box.width());
        const TextBlock fitted = TextBlock::Fitted(name, Set(true), Smallest, box);
        EXPECT_EQ(fitted.Size(), Size);
        EXPECT_EQ(fitted.LineCount(), lines);
        EXPECT_LE(fitted.Bounds().height(), box.height());
        EXPECT_FALSE(fitted.IsCut());
    }
}

TEST(TextBlock, ATextShrinksOnlyWhereNoLayoutOfWholeWordsFitsAndIsCutOnlyBelowItsSmallestSize) {
    struct Case {
        const char* what;
        QString text;
        QSizeF box;
        bool wraps;
        bool isFullSize;
        int lines;  // 0 for either
        bool isCut;
    };
    const QString row = "Kleine Straße";
    const QString typed = "Wolfgang Amadeus";
    // Width shrinks roughly with size. The typed name at 0.6 of its width needs about size 18,
    // which is above the smallest, 11. At 0.2 it would need about 6, so it stops at 11 and is cut.
    // A single word has no space to wrap at and must shrink to about 24.
    const Case cases[]{
        {"room for one line", row, {Width(row) + 6, 1.1 * Size}, true, true, 1, false},
        {"room for two lines", row, {WidestWord(row) + 6, 2.5 * Size}, true, true, 2, false},
        {"a cell as short as one line", row, {WidestWord(row) + 6, 1.1 * Size}, true, false, 0, false},
        {"one word", "Sechser", {0.8 * Width("Sechser"), 2.5 * Size}, true, false, 1, false},
        {"a typed name", typed, {0.6 * Width(typed), 1.1 * Size}, false, false, 1, false},
        {"a typed name far too long", typed, {0.2 * Width(typed), 1.1 * Size}, false, false, 1, true},
    };
    for (const auto& [what, text, box, wraps, isFullSize, lines, isCut] : cases) {
        SCOPED_TRACE(what);
        const TextBlock fitted = TextBlock::Fitted(text, Set(wraps), Smallest, box);
        EXPECT_EQ(fitted.Size() == Size, isFullSize);
        // Where a smaller size may end in one line or two, depending on the font, the number is
        // left open.
        if (lines > 0) {
            EXPECT_EQ(fitted.LineCount(), lines);
        }
        // Leaves one unit for rounding in the measured widths.
        EXPECT_LE(fitted.Bounds().width(), box.width() + 1);
        EXPECT_EQ(fitted.IsCut(), isCut);
    }
}

}  // namespace
