#pragma once

#include <QImage>
#include <QPointingDevice>

#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiDropdown.h"
#include "platform/ui/controls/UiSlider.h"
#include "support/TestScene.h"

/// A test scene with its window, worked by real pointer and key events. Points are in design units.
/// A verb that is given a missing or hidden item fails the test.
class TestScreen : public TestScene {
public:
    using TestScene::TestScene;

    /// Opens the window at that size, or changes its size.
    void Resize(QSize pixels);
    /// Whether the verbs below act by finger instead of by mouse.
    bool usesTouch = false;

    void Down(QPointF point);
    void MoveTo(QPointF point);
    void Up();

    void Tap(QPointF point) { Hold(point, 0); }
    void Tap(QQuickItem* item) { Hold(item, 0); }
    void Hold(QPointF point, double seconds);
    void Hold(QQuickItem* item, double seconds);
    void Drag(QPointF from, QPointF to);
    /// Taps the topmost control whose caption is the term's translation, or the text itself.
    void Press(const QString& termOrText);
    void Choose(UiDropdown* dropdown, int position);
    void Slide(UiSlider* slider, double value);
    void Type(const QString& text);
    void Key(Qt::Key key, const QString& text = {});

    /// The middle of the item, after scrolling it into view.
    QPointF Centre(QQuickItem* item);
    QQuickItem* Root() const;

    /// The topmost shown item with that `objectName`, or null.
    template <class T = QQuickItem>
    T* Named(const QString& objectName) const {
        return qobject_cast<T*>(FindNamed(objectName));
    }
    /// Every text that is shown at or below `root`; by default, anywhere.
    QStringList Texts(QQuickItem* root = nullptr) const;
    bool Shows(const QString& termOrText) const;
    /// The shown texts that are cut short, lack a translation, or stick out of the window sideways.
    QStringList BadTexts() const;

    QImage Picture();
    /// Saves the picture as NAME.png in the folder that VELMORRIN_PICTURES names. Does nothing without it.
    void Photograph(const QString& name);

private:
    QQuickItem* FindNamed(const QString& objectName) const;
    UiText* FindText(const QString& termOrText) const;
    void Send(QEventPoint::State state);

    QPointF pointer;
};
