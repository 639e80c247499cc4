#pragma once

#include <QColor>
#include <optional>

#include "platform/ui/TextBlock.h"
#include "platform/ui/UiRaster.h"

/// An outline or a shadow: copies of the text in one colour behind it. Positive distances are right and up.
struct TextEffect {
    QColor color = Qt::transparent;
    QPointF distance;
    bool enabled = false;

    bool Shows() const { return enabled && color.alpha() > 0 && !distance.isNull(); }
    bool operator==(const TextEffect&) const = default;
};

/// A text with an outline and a shadow. It is plain unless marked `rich`, never leaves its box, and shrinks as far as
/// `minFontSize` before it is cut short. With a `term` it shows that term's translation and follows the language.
class UiText : public UiRaster {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY TextChanged)
    Q_PROPERTY(QString term READ Term WRITE SetTerm)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY ColorChanged)
    Q_PROPERTY(int fontSize READ FontSize WRITE SetFontSize NOTIFY TypographyChanged)
    Q_PROPERTY(int minFontSize READ MinFontSize WRITE SetMinFontSize)
    Q_PROPERTY(int weight READ Weight WRITE SetWeight)
    Q_PROPERTY(Qt::Alignment alignment READ Alignment WRITE SetAlignment NOTIFY TypographyChanged)
    Q_PROPERTY(bool wrap READ Wraps WRITE SetWraps)
    Q_PROPERTY(bool rich READ IsRich WRITE SetRich)

public:
    using UiRaster::UiRaster;

    QString Text() const { return text; }
    /// Also forgets the term.
    void SetText(const QString& value);
    QString Term() const { return term; }
    void SetTerm(const QString& value);

    QColor Color() const { return color; }
    void SetColor(const QColor& value);
    const TextEffect& Outline() const { return outline; }
    void SetOutline(const TextEffect& value);
    const TextEffect& Shadow() const { return shadow; }
    void SetShadow(const TextEffect& value);

    int FontSize() const { return typography.size; }
    void SetFontSize(int value) { Set(typography.size, value); }
    int MinFontSize() const { return minFontSize; }
    void SetMinFontSize(int value) { Set(minFontSize, value); }
    int Weight() const { return typography.weight; }
    void SetWeight(int value) { Set(typography.weight, value); }
    /// Centred vertically unless it says top or bottom.
    Qt::Alignment Alignment() const { return typography.alignment; }
    void SetAlignment(Qt::Alignment value) { Set(typography.alignment, value); }
    bool Wraps() const { return typography.wraps; }
    void SetWraps(bool value) { Set(typography.wraps, value); }
    /// A rich text is simple HTML that keeps its line ends. It wraps, and never shrinks.
    bool IsRich() const { return typography.isRich; }
    void SetRich(bool value) { Set(typography.isRich, value); }

    bool IsCut() const { return !text.isEmpty() && Block().IsCut(); }
    QString LinkAt(QPointF point) const { return Block().LinkAt(point - QPointF(0, Top())); }

signals:
    void TextChanged();
    void ColorChanged();
    void TypographyChanged();

protected:
    Raster Paint(double pixelsPerUnit) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void componentComplete() override;

private:
    template <class T>
    void Set(T& member, const T& value) {
        if (!Change(member, value))
            return;
        Reset();
        emit TypographyChanged();
    }

    void Show(const QString& value);
    void Reset();
    void Measure();
    const TextBlock& Block() const;
    double Top() const;

    QString text;
    QString term;
    QMetaObject::Connection followsLanguage;
    QColor color = Qt::white;
    TextEffect outline;
    TextEffect shadow;
    Typography typography;
    int minFontSize = 14;
    mutable std::optional<TextBlock> block;
};
