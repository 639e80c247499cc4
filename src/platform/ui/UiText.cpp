/*
 * Fits a text into its box, works out the item's implicit size and paints the text with its
 * effects. Changes to the text or its typography go through `Reset`, which drops the cached fits
 * and measures again, while a change of colour or effect only asks for a new picture. `Block`
 * makes the fits when they are first needed and chooses between the text's own and the one at the
 * group's size. The group in turn reads `AloneSize` and calls `Regroup` when the shared size
 * changes.
 */
#include "platform/ui/UiText.h"

#include <QPainter>
#include <cmath>

#include "platform/scene/Scene.h"

namespace {

constexpr double Unbounded = 100000;
// Room around the lines for accents and descenders.
constexpr double Overhang = 4;

// The longer of the two axis offsets, as extra margin for the picture: a distance of (3, -5) needs
// 5.
double Reach(const TextEffect& effect) {
    return effect.Shows() ? std::max(std::abs(effect.distance.x()), std::abs(effect.distance.y())) : 0;
}

/// Draws the shape of `glyphs` at each of the offsets, in one even colour however they overlap.
void Stamp(QImage& target, const QImage& glyphs, const QColor& color, std::initializer_list<QPointF> offsets) {
    // The copies are first joined on a layer of their own. Drawn straight onto the target, a
    // translucent colour would grow denser where they overlap.
    QImage layer(glyphs.size(), glyphs.format());
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    for (const QPointF& offset : offsets)
        painter.drawImage(offset.toPoint(), glyphs);
    // Keeps the layer's coverage and replaces its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(layer.rect(), color);
    painter.end();
    QPainter(&target).drawImage(0, 0, layer);
}

}  // namespace

// The group holds plain pointers, so a member has to take itself out before it is gone.
UiText::~UiText() {
    if (group)
        group->Leave(this);
}

void UiText::SetText(const QString& value) {
    // Without this, the next change of language would replace the text with the old term's
    // translation.
    term.clear();
    Show(value);
}

void UiText::SetTerm(const QString& value) {
    term = value;
    // Connected once, at the first call, and kept from then on; the handler does nothing while
    // there is no term.
    if (!followsLanguage) {
        followsLanguage = connect(&Scene::Current().Texts(), &Translator::Changed, this, [this] {
            if (!term.isEmpty())
                Show(Translate(term));
        });
    }
    Show(term.isEmpty() ? QString() : Translate(term));
}

void UiText::Show(const QString& value) {
    if (!Change(text, value))
        return;
    Reset();
    emit TextChanged();
}

void UiText::SetColor(const QColor& value) {
    if (!Change(color, value))
        return;
    Invalidate();
    emit ColorChanged();
}

void UiText::SetOutline(const TextEffect& value) {
    if (Change(outline, value))
        Invalidate();
}

void UiText::SetShadow(const TextEffect& value) {
    if (Change(shadow, value))
        Invalidate();
}

void UiText::SetSizeGroup(UiSizeGroup* value) {
    if (group == value)
        return;
    if (group)
        group->Leave(this);
    group = value;
    if (group)
        group->Join(this);
    drawnSize = 0;
    Invalidate();
}

void UiText::Regroup() {
    // With 0 a new picture is due anyway. A text that fits alone at 18 keeps its picture when the
    // group goes from 24 to 20, as it is drawn at 18 both times. A hidden text is not fitted here,
    // just marked for painting when shown.
    if (drawnSize == 0 || (isVisible() && Block().Size() == drawnSize))
        return;
    drawnSize = 0;
    Invalidate();
}

void UiText::itemChange(ItemChange change, const ItemChangeData& data) {
    UiRaster::itemChange(change, data);
    if (group && change == ItemVisibleHasChanged)
        group->Restale();
}

void UiText::componentComplete() {
    UiRaster::componentComplete();
    Reset();
}

void UiText::geometryChange(const QRectF& now, const QRectF& before) {
    UiRaster::geometryChange(now, before);
    if (now.size() == before.size())
        return;
    Refit();
    // Only wrapped and rich texts have an implicit height that depends on the width.
    if (now.width() != before.width() && (Wraps() || IsRich()))
        Measure();
}

void UiText::Reset() {
    Refit();
    Measure();
}

void UiText::Refit() {
    block.reset();
    shared.reset();
    sharedSize = 0;
    drawnSize = 0;
    Invalidate();
    if (group)
        group->Restale();
}

void UiText::Measure() {
    // Properties may still be arriving; `componentComplete` measures once they are all set.
    if (!isComponentComplete())
        return;
    if (text.isEmpty())
        return setImplicitSize(0, 0);
    if (IsRich())
        return setImplicitHeight(width() > 0 ? std::ceil(TextBlock(text, typography, width()).Bounds().height()) : 0);

    QSizeF needed = TextBlock(text, typography, Unbounded).Bounds().size();
    // Only a width set from outside can force wrapping, since otherwise the width follows the
    // implicit one. A text 300 wide in a box of 120 still asks for 300, but for the height of its
    // lines at 120.
    if (Wraps() && widthValid() && width() > 0 && width() < needed.width())
        needed.setHeight(TextBlock(text, typography, width()).Bounds().height());
    setImplicitSize(std::ceil(needed.width()), std::ceil(needed.height()));
}

const TextBlock& UiText::Alone() const {
    if (!block)
        block = TextBlock::Fitted(text, typography, std::min(minFontSize, typography.size), size());
    return *block;
}

const TextBlock& UiText::Block() const {
    const TextBlock& alone = Alone();
    const int groupSize = group ? group->Size() : INT_MAX;
    if (groupSize >= alone.Size())
        return alone;
    // Fitted again only when the group's size differs from the cached one. With a group size of 22
    // the fit starts at 22 and may shrink to `minFontSize`; a group size below that minimum
    // becomes the minimum itself.
    if (sharedSize != groupSize) {
        Typography smaller = typography;
        smaller.size = groupSize;
        shared = TextBlock::Fitted(text, smaller, std::min(minFontSize, groupSize), size());
        sharedSize = groupSize;
    }
    // Where the group's size leaves too little room, the text keeps its own.
    return shared->IsCut() && !alone.IsCut() ? alone : *shared;
}

double UiText::Top() const {
    // For a text 40 high in a box of 60, the top is 0, 20 or 10 for top, bottom or centre.
    const double spare = height() - Block().Bounds().height();
    return Alignment() & Qt::AlignTop ? 0 : Alignment() & Qt::AlignBottom ? spare : spare / 2;
}

UiRaster::Raster UiText::Paint(double pixelsPerUnit) {
    // Stays 0 when nothing is drawn, so that `Regroup` leaves an empty picture alone.
    drawnSize = 0;
    if (text.isEmpty() || color.alpha() == 0 || size().isEmpty())
        return {};
    drawnSize = Block().Size();
    const double margin = Overhang + std::max(Reach(outline), Reach(shadow));
    const QRectF covered = Block().Bounds().adjusted(-margin, -margin, margin, margin);

    QImage glyphs = Canvas((covered.size() * pixelsPerUnit).toSize());
    if (glyphs.isNull())
        return {};
    // Taken from the whole pixels of the image, not from `covered`, so that the picture is not
    // stretched: 30.3 units at 1.5 pixels each make 45 pixels, which cover 30 units.
    const QRectF area(covered.topLeft() + QPointF(0, Top()), QSizeF(glyphs.size()) / pixelsPerUnit);
    QPainter painter(&glyphs);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(-covered.topLeft());
    Block().Draw(painter, color);
    painter.end();
    if (!shadow.Shows() && !outline.Shows())
        return {glyphs, area};

    QImage image = Canvas(glyphs.size());
    // Image rows count downwards, so the upward distance changes sign: (2, 3) at 2 pixels per unit
    // moves the copy by (4, -6).
    if (const QPointF away = shadow.distance * pixelsPerUnit; shadow.Shows())
        Stamp(image, glyphs, shadow.color, {{away.x(), -away.y()}});
    // Four corners and four sides surround the glyphs. The outline comes after the shadow and
    // before the glyphs, so it lies between them.
    if (const auto [x, y] = outline.distance * pixelsPerUnit; outline.Shows())
        Stamp(image, glyphs, outline.color, {{x, y}, {x, -y}, {-x, y}, {-x, -y}, {x, 0}, {-x, 0}, {0, y}, {0, -y}});
    QPainter(&image).drawImage(0, 0, glyphs);
    return {image, area};
}
