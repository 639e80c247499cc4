#pragma once

#include <QFont>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>

/// How a text is set.
struct Typography {
    int size = 26;
    int weight = QFont::Medium;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wraps = false;
    bool isRich = false;

    QFont Font() const;
    bool operator==(const Typography&) const = default;
};

/// A text broken into lines for a given width, in design units.
class TextBlock {
public:
    TextBlock(const QString& text, const Typography& typography, double width);

    /// The largest setting from `typography.size` down to `smallest` that fits `box`; else the smallest, cut short.
    /// A text that wraps breaks at word boundaries before it is set smaller, and two lines may stand closer for it.
    static TextBlock Fitted(const QString& text, Typography typography, int smallest, QSizeF box);

    /// What the lines cover, with the top of the first at 0.
    QRectF Bounds() const { return bounds; }
    /// Whether some of the text had to be left out.
    bool IsCut() const { return isCut; }
    /// The font size that it is set in, and on how many lines.
    int Size() const { return size; }
    int LineCount() const { return plain ? plain->lineCount() : rich->lineCount(); }
    void Draw(QPainter& painter, const QColor& color) const;
    /// The address of the link at that point, or an empty text.
    QString LinkAt(QPointF point) const;

private:
    /// Lines of text stand 1.2 em apart, or 1 em where they are set close.
    TextBlock(const QString& text, const Typography& typography, double width, double lineSpacing);
    void SetPlain(QString text, const Typography& typography, double width);
    void SetRich(const QString& text, const Typography& typography, double width);
    bool Fits(QSizeF box) const;

    std::unique_ptr<QTextLayout> plain;
    std::unique_ptr<QTextDocument> rich;
    QRectF bounds;
    int size = 0;
    double lineHeight = 0;
    bool breaksWord = false;
    bool isCut = false;
};
