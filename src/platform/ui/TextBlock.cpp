/*
 * Breaks a text into lines, measures it and draws it. Plain text goes through QTextLayout, with
 * its lines placed on a grid of lineHeight; rich text goes through QTextDocument, and a block
 * holds just one of the two. The constructor does all the layout, so Fitted finds the right size
 * by building block after block and asking Fits.
 */
#include "platform/ui/TextBlock.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

namespace {
constexpr double LineSpacing = 1.2;
constexpr double CloseLineSpacing = 1;
// Glyphs leave the top of the first line and the bottom of the last free: what they cover of one line, in em.
constexpr double Ink = 0.85 * LineSpacing;
// How far a text may overshoot, in design units, so that rounding does not wrap or reject one that
// just fits.
constexpr double Slack = 0.5;
}  // namespace

QFont Typography::Font() const {
    QFont font("Inter");
    font.setPixelSize(std::max(1, size));
    font.setWeight(QFont::Weight(weight));
    // Unhinted glyphs keep their proportions at every scale of the window.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

TextBlock::TextBlock(const QString& text, const Typography& typography, double width)
    : TextBlock(text, typography, width, LineSpacing) {}

TextBlock::TextBlock(const QString& text, const Typography& typography, double width, double lineSpacing)
    : size(typography.size), lineHeight(typography.size * lineSpacing) {
    if (typography.isRich)
        SetRich(text, typography, width);
    else
        SetPlain(text, typography, width);
}

void TextBlock::SetPlain(QString text, const Typography& typography, double width) {
    // QTextLayout breaks at a line separator but not at a newline.
    text.replace('\n', typography.wraps ? QChar::LineSeparator : QChar::Space);
    QTextOption option(typography.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(typography.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    plain = std::make_unique<QTextLayout>(text, typography.Font());
    plain->setTextOption(option);
    plain->setCacheEnabled(true);

    double top = 0;
    plain->beginLayout();
    for (QTextLine line = plain->createLine(); line.isValid(); line = plain->createLine(), top += lineHeight) {
        line.setLineWidth(width + Slack);
        line.setPosition({0, top + (lineHeight - line.height()) / 2});
        const QRectF covered = line.naturalTextRect();
        bounds |= QRectF(covered.left(), top, covered.width(), lineHeight);
        const int start = line.textStart();
        // A line that starts right after a letter or digit has split a word; a break after a space
        // or hyphen does not count.
        breaksWord |= start > 0 && text[start - 1].isLetterOrNumber();
    }
    plain->endLayout();
    bounds.setTop(0);
    bounds.setBottom(top);
}

void TextBlock::SetRich(const QString& text, const Typography& typography, double width) {
    rich = std::make_unique<QTextDocument>();
    rich->setDefaultFont(typography.Font());
    rich->setDefaultTextOption(QTextOption(typography.alignment & Qt::AlignHorizontal_Mask));
    rich->setUseDesignMetrics(true);
    rich->setDocumentMargin(0);
    rich->setHtml("<div style='white-space: pre-wrap; line-height: 112%'>" + text + "</div>");
    rich->setTextWidth(width);
    bounds = QRectF({}, rich->size());
}

// Counts full spacing between lines but only the inked part of the last one: two lines at size 20
// take 24 + 20.4 = 44.4, so a box 44 high still holds them.
bool TextBlock::Fits(QSizeF box) const {
    const double covered = (LineCount() - 1) * lineHeight + Ink * size;
    return bounds.width() <= box.width() + 2 * Slack && covered <= box.height() + Slack;
}

TextBlock TextBlock::Fitted(const QString& text, Typography typography, int smallest, QSizeF box) {
    // Steps grow with the size, 48 to 45 but 20 to 19, and the last one stops exactly at smallest.
    for (;; typography.size = std::max(smallest, typography.size - 1 - typography.size / 24)) {
        const bool isLastTry = typography.size <= smallest;
        const auto suits = [&](const TextBlock& block) { return block.Fits(box) && (isLastTry || !block.breaksWord); };
        TextBlock block(text, typography, box.width());
        // Rich text is taken at its first size, without a check.
        if (typography.isRich || suits(block))
            return block;
        // Two lines set closer keep a name that has to wrap near the size of its neighbours.
        if (block.LineCount() == 2) {
            if (TextBlock close(text, typography, box.width(), CloseLineSpacing); suits(close))
                return close;
        }
        if (isLastTry)
            break;
    }
    // The longest beginning that fits.
    qsizetype fitting = 0;
    // Binary search: the whole text is known not to fit. From there tooLong stays on a length that
    // failed, and fitting on one that passed, or 0. Ten characters are probed at 5, then at 7 or
    // 2.
    for (qsizetype tooLong = text.size(); tooLong - fitting > 1;) {
        const qsizetype length = (fitting + tooLong) / 2;
        (TextBlock(text.left(length) + "…", typography, box.width()).Fits(box) ? fitting : tooLong) = length;
    }
    TextBlock block(text.left(fitting).trimmed() + "…", typography, box.width());
    block.isCut = true;
    return block;
}

void TextBlock::Draw(QPainter& painter, const QColor& color) const {
    painter.setPen(color);
    if (plain)
        return plain->draw(&painter, {});
    // The document layout takes its default text colour from this palette, not from the painter's
    // pen.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color);
    rich->documentLayout()->draw(&painter, context);
}

QString TextBlock::LinkAt(QPointF point) const {
    return rich ? rich->documentLayout()->anchorAt(point) : QString();
}
