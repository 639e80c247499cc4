/*
 * Turns test verbs into pointer and key events for the current scene's window, and reads back what
 * it shows. Taps, holds, drags and slides all come down to Down, MoveTo and Up, which store the
 * point, pass it through Send and run frames so that the scene can react. Items are found by name
 * or caption, then scrolled into view before their centre is pressed.
 */
#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <ranges>

#include "platform/scene/Stage.h"
#include "platform/ui/controls/UiScrollView.h"

namespace {

Stage& Window() {
    return Scene::Current().Screen();
}

std::vector<UiText*> ShownTexts(QQuickItem* root) {
    std::vector<UiText*> texts = FindAll<UiText>(root);
    std::erase_if(texts, [](UiText* text) { return !text->isVisible() || text->Text().isEmpty(); });
    return texts;
}

// Searches depth first, last child first, and tests an item only after its children, so the match
// that comes latest in child order wins. A hidden item rules out its whole subtree.
QQuickItem* LastShownNamed(QQuickItem* item, const QString& objectName) {
    if (!item->isVisible())
        return nullptr;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* found = LastShownNamed(child, objectName))
            return found;
    }
    return item->objectName() == objectName ? item : nullptr;
}

}  // namespace

QQuickItem* TestScreen::Root() const {
    return Window().Root();
}

void TestScreen::Resize(QSize pixels) {
    Window().resize(pixels);
    if (!Window().isVisible()) {
        Window().show();
        Window().requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }
    // The window system may apply a new size late, so this waits until the content has it before a
    // frame runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window().contentItem()->size() == QSizeF(pixels); }));
    Frame();
}

// Acts at the stored pointer, which is in the root's units and is mapped to window coordinates
// here.
void TestScreen::Send(QEventPoint::State state) {
    const QPointF local = Root()->mapToScene(pointer);
    if (usesTouch) {
        static QPointingDevice* const touchScreen = QTest::createTouchDevice();
        auto touch = QTest::touchEvent(&Window(), touchScreen);
        // The sequence sends its event when it is destroyed, which is at the return below.
        const auto act = state == QEventPoint::Pressed    ? &QTest::QTouchEventSequence::press
                         : state == QEventPoint::Released ? &QTest::QTouchEventSequence::release
                                                          : &QTest::QTouchEventSequence::move;
        (touch.*act)(0, local.toPoint(), nullptr);
        return;
    }
    // Straight to the window: going through the event loop would also draw a picture each time.
    const QEvent::Type type = state == QEventPoint::Pressed    ? QEvent::MouseButtonPress
                              : state == QEventPoint::Released ? QEvent::MouseButtonRelease
                                                               : QEvent::MouseMove;
    // A move has no button of its own but still reports the left one as held; a release reports
    // none held.
    QMouseEvent event(type, local, local, Window().mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Stamped in milliseconds of scene time, so the time between events matches the frames that
    // were run, not how fast the test runs.
    event.setTimestamp(quint64(Scene::Current().Time() * 1000));
    QCoreApplication::sendEvent(&Window(), &event);
}

void TestScreen::Down(QPointF point) {
    pointer = point;
    Send(QEventPoint::Pressed);
    Frame();
}

void TestScreen::MoveTo(QPointF point) {
    pointer = point;
    Send(QEventPoint::Updated);
    Frame();
}

void TestScreen::Up() {
    Send(QEventPoint::Released);
    Frame();
    Frame();
}

// With 0 seconds Wait runs no frame, so a tap takes three: one for Down and two for Up.
void TestScreen::Hold(QPointF point, double seconds) {
    Down(point);
    Wait(seconds);
    Up();
}

void TestScreen::Hold(QQuickItem* item, double seconds) {
    // A failed assertion leaves the function, so a null item never reaches Centre. Choose relies
    // on this when Named finds no such option.
    ASSERT_TRUE(item && item->isVisible()) << "there is nothing there to press";
    Hold(Centre(item), seconds);
}

void TestScreen::Drag(QPointF from, QPointF to) {
    constexpr int Steps = 4;
    Down(from);
    // Going from x = 0 to x = 100, the pointer stops at 25, 50, 75 and 100, with a frame after
    // each.
    for (int step = 1; step <= Steps; ++step)
        MoveTo(from + (to - from) * step / Steps);
    Up();
}

void TestScreen::Press(const QString& termOrText) {
    UiText* caption = FindText(termOrText);
    ASSERT_TRUE(caption) << "nothing on screen reads " << termOrText.toStdString();
    Tap(caption);
}

void TestScreen::Choose(UiDropdown* dropdown, int position) {
    Tap(dropdown);
    Tap(Named("option " + QString::number(position)));
}

void TestScreen::Slide(UiSlider* slider, double value) {
    ASSERT_TRUE(slider && slider->isVisible()) << "there is no slider";
    const QPointF centre = Centre(slider);
    const double fraction = (value - slider->from) / (slider->to - slider->from);
    // The track is the width less the inset at both ends. For value 75 on a 0 to 100 slider, 220
    // wide with inset 10, the tap lands 0.25 * 200 = 50 right of the centre.
    Tap(centre + QPointF((fraction - 0.5) * (slider->width() - 2 * slider->inset), 0));
}

void TestScreen::Type(const QString& text) {
    for (const QChar letter : text)
        Key(Qt::Key_unknown, letter);
}

void TestScreen::Key(Qt::Key key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&Window(), &event);
    }
    Frame();
}

QPointF TestScreen::Centre(QQuickItem* item) {
    Window().SettleLayouts();
    // Goes through all ancestors, since scroll views can be nested. The area is measured only
    // afterwards, because revealing may move the item.
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (auto* view = qobject_cast<UiScrollView*>(above))
            view->Reveal(item);
    }
    return AreaIn(Root(), item).center();
}

QQuickItem* TestScreen::FindNamed(const QString& objectName) const {
    return LastShownNamed(Root(), objectName);
}

UiText* TestScreen::FindText(const QString& termOrText) const {
    const QString wanted = Translate(termOrText);
    const std::vector<UiText*> texts = ShownTexts(Root());
    // Searches from the back, so the last of several equal captions is taken.
    const auto found = std::ranges::find(texts.rbegin(), texts.rend(), wanted, &UiText::Text);
    return found == texts.rend() ? nullptr : *found;
}

bool TestScreen::Shows(const QString& termOrText) const {
    return FindText(termOrText) != nullptr;
}

QStringList TestScreen::Texts(QQuickItem* root) const {
    QStringList texts;
    for (const UiText* text : ShownTexts(root ? root : Root()))
        texts << text->Text();
    return texts;
}

QStringList TestScreen::BadTexts() const {
    // Matches texts such as "Menu_Start", "x_ABC_y" and "%NAME%".
    static const QRegularExpression untranslated(R"(^[A-Z]\w*_\w+$|_[A-Z]{3,}_|%[A-Z]+%)");
    Window().SettleLayouts();
    QStringList bad;
    for (const UiText* text : ShownTexts(Root())) {
        const QRectF area = AreaIn(Root(), text);
        // One unit of overhang is tolerated on either side: with a root 1280 wide, a right edge at
        // 1280.5 passes and 1282 does not.
        const bool sticksOut = area.left() < -1 || area.right() > Root()->width() + 1;
        if (text->IsCut() || sticksOut || text->Text().contains(untranslated))
            bad << text->Text();
    }
    return bad;
}

QImage TestScreen::Picture() {
    Window().SettleLayouts();
    return Window().grabWindow();
}

void TestScreen::Photograph(const QString& name) {
    if (const QString folder = qEnvironmentVariable("VELMORRIN_PICTURES"); !folder.isEmpty())
        Picture().save(folder + '/' + name + ".png");
}
