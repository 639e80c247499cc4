#pragma once

#include <QColor>
#include <QPointer>
#include <optional>

#include "platform/ui/TextBlock.h"
#include "platform/ui/UiRaster.h"
#include "platform/ui/UiSizeGroup.h"

/// An outline or a shadow: copies of the text in one colour behind it. Positive distances are right and up.
struct TextEffect {
    QColor color = Qt::transparent;
    QPointF distance;
    bool enabled = false;

    bool Shows() const { return enabled && color.alpha() > 0 && !distance.isNull(); }
    bool operator==(const TextEffect&) const = default;
};

/// A text with an outline and a shadow. It is plain unless marked `rich`, never leaves its box, and shrinks as far as
/// `minFontSize` before it is cut short. With a `term` it shows that term's translation and follows the language. In a
/// `sizeGroup` it is drawn no larger than the group's size.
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
    Q_PROPERTY(UiSizeGroup* sizeGroup READ SizeGroup WRITE SetSizeGroup)

public:
    using UiRaster::UiRaster;
    ~UiText() override;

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

    UiSizeGroup* SizeGroup() const { return group; }
    void SetSizeGroup(UiSizeGroup* value);

    bool IsCut() const { return !text.isEmpty() && Block().IsCut(); }
    /// The font size that the text is drawn in, after fitting it into the box.
    int ShownSize() const { return Block().Size(); }
    QString LinkAt(QPointF point) const { return Block().LinkAt(point - QPointF(0, Top())); }

signals:
    void TextChanged();
    void ColorChanged();
    void TypographyChanged();

protected:
    Raster Paint(double pixelsPerUnit) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class UiSizeGroup;

    template <class T>
    void Set(T& member, const T& value) {
        if (!Change(member, value))
            return;
        Reset();
        emit TypographyChanged();
    }

    void Show(const QString& value);
    void Reset();
    void Refit();
    /// For the size group: whether the text counts, at what size it fits alone, and that the group's size changed.
    bool IsFitted() const { return isComponentComplete() && isVisible() && !text.isEmpty() && !size().isEmpty(); }
    int AloneSize() const { return Alone().Size(); }
    void Regroup();
    void Measure();
    const TextBlock& Alone() const;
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
    QPointer<UiSizeGroup> group;
    mutable std::optional<TextBlock> block;  // as fitted alone
    mutable std::optional<TextBlock> shared;
    mutable int sharedSize = 0;  // the group's size that `shared` is fitted from
    int drawnSize = 0;           // 0 while a new picture is due
};
