#pragma once

#include "settings-dialog/tutorials/Tutorial.h"

/// A practice round on the real dice board, in a new game. The user's own game is parked meanwhile.
class GameController_DiceTutorial : public Tutorial, public Singleton<GameController_DiceTutorial> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Tutorial::Tutorial;

    /// Says why not, on a joined device and when the user's game cannot be parked, and then changes nothing. Switches
    /// the app's dice on for the tour, and they stay on.
    void StartTutorial();
    void StopTutorial() override;

private:
    void Stage_Welcome();
    void Stage_PlayArea();
    void Stage_SaveArea();
    void Stage_Throwbutton();
    void Stage_Throwbutton_HidePopup();
    void Stage_Movements();
    void Stage_TapDiceInPlayArea();
    void Stage_TapDiceInSaveArea();
    void Stage_RemoteRoll();
    void Stage_SwipeToSkin();
    void Stage_Take();
    void Stage_MoveAllToSave();
    void Stage_RegisterEnabled();
    void Stage_Make3Throws();
    void Stage_EndRound();
    void Stage_Suggestion();
    void Stage_PopupOpen();
    void Stage_EndTutorial();

    /// Leaves the dice and the strip in sight and within reach. What a press there does is up to the board's locks.
    void ShowBoard();

    int parkedActivePlayer = 0;
};
