#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/controls/UiButton.h"

/// The floating window in which a tutorial speaks. It is as tall as its text, and gives way to what the text is about.
class Tutorial_Popup : public Component, public Singleton<Tutorial_Popup> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(QQuickItem, popupWindowObject)
    SCREEN_OBJECT(QQuickItem, popupContentObject)
    SCREEN_OBJECT(UiText, headerText)
    SCREEN_OBJECT(UiText, messageText)
    SCREEN_OBJECT(UiButton, nextButton)

public:
    enum class ePosition { Center, Left, Top, Right, Bottom };

    struct Page {
        /// Its first line is the heading.
        QString message;
        QString button;
        /// Without one there is no button.
        std::function<void()> nextAction;
        ePosition position = ePosition::Center;
        /// Where `position` would cover one of these, the window takes the position that covers least.
        std::vector<QRectF> keepClear;
    };

    using Component::Component;
    void Awake() override;

    bool IsShown() const { return popupWindowObject->isVisible(); }
    void OpenPanel(Page next);
    /// Glides to the page's place, while the text fades out and the new one in.
    void MorfPanel(Page next);
    void Hide();

private:
    void Button_Click();
    void TurnTo(Page next);
    QRectF ChooseArea();
    QRectF AreaAt(ePosition position);
    /// Gives the height of the window that holds it.
    double LayOut(const QString& message, double width);

    Page page;
    QString shownMessage;
    double shownWidth = 0;
    Task moving;
    Task fading;
};
