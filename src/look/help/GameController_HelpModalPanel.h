#pragma once

#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiScrollView.h"
#include "platform/ui/controls/UiTab.h"

/// The help dialog: six tabs of prose, and a button to the full pages. The dice are hidden while it is open.
class GameController_HelpModalPanel : public ModalPanel, public Singleton<GameController_HelpModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList paragraphs MEMBER paragraphs NOTIFY paragraphsChanged)
    SCREEN_OBJECT(QQuickItem, tabsPanel)
    SCREEN_OBJECT(UiScrollView, scrollContent)
    SCREEN_OBJECT(UiButton, helpButton)

public:
    enum eTab { About, Game, Appearence, Statistics, SaveLoad, News };

    using ModalPanel::ModalPanel;
    void Awake() override;

    /// A number that is no tab gives the about tab.
    void OpenHelpPanel(int tab);
    void ClosePanel() override;

    /// Shows or hides the dice: at once, or when the dialog closes if it is open.
    static void SetDiceCameraActive(bool active);

signals:
    void paragraphsChanged();

private:
    void SetTabActive(int tabIndex);
    void Button_Help_Pressed();

    std::vector<UiTab*> tabs;
    QStringList paragraphs;  // rich texts; one item each, as a single tall one could outgrow a texture
    bool diceCameraActive = false;
};
