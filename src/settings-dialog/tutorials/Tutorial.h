#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "settings-dialog/tutorials/Tutorial_Popup.h"
#include "settings-dialog/tutorials/Tutorial_Shield.h"

/// A guided tour over the live screen. A stage is a member function that prepares the screen, names what it is about,
/// and last of all speaks. It runs again when the window changes shape, so it must bear repeating.
class Tutorial : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCREEN_OBJECT(Tutorial_Shield, shield)

public:
    /// Where the popup stands in each orientation.
    struct Place {
        Tutorial_Popup::ePosition landscape;
        Tutorial_Popup::ePosition portrait;
    };

    using Component::Component;
    ~Tutorial() override;
    void Awake() override;

    bool IsRunning() const { return stage != nullptr; }
    /// An override calls this first.
    virtual void StopTutorial();

protected:
    /// One of the tour's own member functions.
    struct Step {
        template <class Tour>
        Step(void (Tour::*function)()) : run(static_cast<void (Tutorial::*)()>(function)) {}

        void (Tutorial::*run)();
    };

    static constexpr Place Middle{Tutorial_Popup::ePosition::Center, Tutorial_Popup::ePosition::Center};

    /// Raises the shield, and makes the back key stop the tour.
    void Begin(Step first);
    /// Drops all that the present stage has set up through the functions below, and runs the next.
    void GoTo(Step next);

    void Highlight(QQuickItem* element, double padding = 0);
    void Highlight(QSizeF inTheMiddle);
    /// Keeps the popup off that part of the screen.
    void KeepClear(const QRectF& area) { keepClear.push_back(area); }
    /// Highlights the element, and lets presses reach it.
    void Offer(QQuickItem* element);

    /// Speaks, with a button that leads on.
    void Tell(const QString& term, Place place, Step next, const QString& buttonTerm = "Tutorial_Button_Next");
    /// Speaks without a button, since the user is to do something.
    void Ask(const QString& term, Place place) { Speak(place, term, {}, {}); }
    void Hush();

    /// Listens for as long as the stage lasts.
    template <class Sender, class Signal, class Handler>
    void Listen(const Sender* sender, Signal event, Handler handler) {
        listeners.push_back(On(sender, event, handler));
    }
    template <class Sender, class Signal>
    void Await(const Sender* sender, Signal event, Step next) {
        Listen(sender, event, [this, next] { GoTo(next); });
    }

private:
    void LeaveStage();
    void Speak(Place place, const QString& term, const QString& button, std::function<void()> nextAction);

    void (Tutorial::*stage)() = nullptr;
    std::vector<QMetaObject::Connection> listeners;
    std::vector<QRectF> keepClear;
    bool highlights = false;
    Task repeat;
};
