// The computer's turn in a shared game, seen at the router.

#include <gmock/gmock.h>

#include "dice/DiceRouter.h"
#include "pad/ComputerPad.h"

namespace {

/// Stands in front of the app's router and notes what the other devices would hear of the dice.
class Wiretap : public DiceRouter {
public:
    // Takes the app router's place for as long as the object lives; the destructor puts the former
    // one back.
    explicit Wiretap(bool isJoined) : isJoined(isJoined) { Provide(this); }
    ~Wiretap() override { Provide(&router); }

    QStringList heard;

    bool IsServer() const override { return false; }
    bool IsClientConnectedToHost() const override { return isJoined; }
    bool IsConnectedToSomeoneExceptMyself() const override { return isJoined; }
    void Button_Roll_Pressed(int rolls, const QString& name) override {
        Hear("throw").Button_Roll_Pressed(rolls, name);
    }
    void Button_Take_Pressed() override { Hear("take").Button_Take_Pressed(); }
    void Button_Register_Pressed() override { Hear("register").Button_Register_Pressed(); }
    void MoveDieToSaveArea(int idx, bool isAuto) override { Hear("save").MoveDieToSaveArea(idx, isAuto); }
    void MoveDieToPlayArea(int idx, bool isAuto) override { Hear("back").MoveDieToPlayArea(idx, isAuto); }
    void SendEndRoll() override { router.SendEndRoll(); }
    void Report_DiceSynced() override {}
    void ResetOwner() override {}
    quint32 Spawn(MyPhysicsDie& die) override { return router.Spawn(die); }
    void Unspawn(MyPhysicsDie&) override {}
    void ClearBuffers(MyPhysicsDie&) override {}
    void Teleport(MyPhysicsDie&) override {}

private:
    // Notes the word first and then hands back the real router, so the call still takes effect.
    // Overrides that do not go through here leave no trace in heard.
    DiceRouter& Hear(const QString& what) {
        heard << what;
        return router;
    }

    // Initialised before the constructor body runs, and so still the app's router. Read after
    // Provide(this), it would be the wiretap itself.
    DiceRouter& router = Current();
    bool isJoined;
};

}  // namespace

TEST(ComputerInSharedGame, SendsItsThrowsItsMovesAndItsTakeThroughTheRouter) {
    ComputerPad pad(eGameType::Yatzy, 2, 1);
    // The pad is made first, so the tap finds its router and is destroyed before the pad.
    Wiretap tap(false);
    pad.Set([](Yatzy_Settings& settings) { settings.SetAllowSavedThrows(true); });
    pad.Scores(1).SetSavedThrows(1);
    pad.Pass();
    pad.LetItRoll({2, 2, 1, 4, 6});
    pad.LetItRoll({2, 2, 6, 6, 6});
    pad.LetItRoll({1, 2, 6, 6, 6});
    pad.LetItFinish();
    // The twos are saved, then put back for three sixes. The take after the third throw shows that
    // the saved throw is not spent.
    EXPECT_EQ(tap.heard.join(' '), "throw save save throw back back save save save throw take");
}

// Neither the computer's turn nor the person's presses may reach the router, write an entry or
// open a popup.
TEST(ComputerInSharedGame, IsLeftToTheHostByAJoinedDeviceWhoseControlsWait) {
    ComputerPad pad(eGameType::Yatzy, 2, 1);
    Wiretap tap(true);
    pad.Pass();
    pad.Tap(pad.Strip().button_Throw);
    pad.Hold(1, eCellType::Chance);
    pad.Wait(10);
    EXPECT_THAT(tap.heard, testing::IsEmpty());
    EXPECT_EQ(pad.Entries(1), 0);
    EXPECT_FALSE(pad.Game().popupOpen);
}
