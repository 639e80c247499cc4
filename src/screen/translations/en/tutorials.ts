<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Tutorial_Button_Next"><source></source><translation>Next</translation></message>
    <message id="Tutorial_EndTutorial_Button"><source></source><translation>Finish</translation></message>
    <message id="Tutorial_Refused_Header"><source></source><translation>The tutorial cannot start</translation></message>
    <message id="Tutorial_Refused_Joined"><source></source><translation>The tutorial begins with a new game, and this one belongs to the host. Leave the shared game first.</translation></message>
    <message id="Tutorial_Refused_NotParked"><source></source><translation>Your game could not be put aside safely, so it has been left as it is. Check that there is free space on this device.</translation></message>
    <message id="Tutorial_Welcome_Message"><source></source><translation>Let’s play a round
No dice at hand? Velmorrin has its own. This short tour takes you through one turn, from the first throw to the score.

Your own game is put aside and comes back afterwards. The back key or Esc ends the tour at any time.</translation></message>
    <message id="Tutorial_PlayArea_Message"><source></source><translation>The play area
The dice roll inside the red frame, right on top of the score sheet. Invisible walls keep them from falling off the table.</translation></message>
    <message id="Tutorial_SaveArea_Message"><source></source><translation>The tray
Dice that you keep wait here, sorted from low to high. They sit out the next throw.</translation></message>
    <message id="Tutorial_ThrowButton_Message"><source></source><translation>Your first throw
You have three throws in a turn, and the button counts them for you.

Press “Throw 1” now.</translation></message>
    <message id="Tutorial_Nudge_Message"><source></source><translation>Well thrown!
The dice tumble as real ones do. If one ends up leaning on a wall or on another die, it gets a nudge until it lies flat.</translation></message>
    <message id="Tutorial_TapToSave_Message"><source></source><translation>Keep a die
Tap any die to move it to the tray.</translation></message>
    <message id="Tutorial_TapToReenable_Message"><source></source><translation>Changed your mind?
Tap the die in the tray to put it back into play.</translation></message>
    <message id="Tutorial_RemoteRoll_Message"><source></source><translation>When others throw
In a shared game everyone sees the same dice. While another device has the turn, your buttons are locked like this and say who is throwing.</translation></message>
    <message id="Tutorial_SwipeToSkin_Message"><source></source><translation>Pick your dice
Swipe up or down along the tray for dice of another look. You can switch swiping on and off in the settings.</translation></message>
    <message id="Tutorial_SwipeToSkin_Message_Portrait"><source></source><translation>Pick your dice
Swipe left or right along the tray for dice of another look. You can switch swiping on and off in the settings.</translation></message>
    <message id="Tutorial_Take_Message"><source></source><translation>Happy already?
“Take” keeps all the dice at once and ends your throwing early. We will leave it alone this time.</translation></message>
    <message id="Tutorial_MoveAllToSave_Message"><source></source><translation>Or one by one
Tap each of the dice until they are all in the tray.</translation></message>
    <message id="Tutorial_RegisterEnabled_Message"><source></source><translation>Ready to score
With every die kept, the button turns into “Register”, which takes you on to the sheet. But you still have two throws left, so let’s use them.</translation></message>
    <message id="Tutorial_Make3Throws_Message"><source></source><translation>Finish the turn
Tap the dice that you want to throw again, then press “Throw 2”. Keep what you like, and make your third throw too.</translation></message>
    <message id="Tutorial_EndRound_Message"><source></source><translation>That was the last throw
After the third throw the dice gather in the tray by themselves. All that is left is to choose a row for them.</translation></message>
    <message id="Tutorial_Suggestion_Message"><source></source><translation>Choose a row
Small marks on the sheet suggest rows that suit your dice, and show what they would score.

Tap the framed cell.</translation></message>
    <message id="Tutorial_SuggestionPopup_Message"><source></source><translation>Enter the score
The framed button holds what your dice are worth in this row. Press it.</translation></message>
    <message id="Tutorial_EndTutorial_Message"><source></source><translation>That’s all there is to it
One last tip: hold a cell for a moment, and the score goes straight in.

Your own game comes back now. The app’s dice stay on until you switch them off in the settings. Good luck!</translation></message>
    <message id="Tutorial_Net_Welcome_Message"><source></source><translation>One game, many devices
Everyone at the table can play on a device of their own, as long as all are on the same network.

This tour shows how. It is only a rehearsal: nothing is sent, and your game stays as it is.</translation></message>
    <message id="Tutorial_Net_AllSeeTheSame_Message"><source></source><translation>Everyone sees the same
A score entered on one device shows on all the others at once. So do names, undo and the app’s dice as they roll.</translation></message>
    <message id="Tutorial_Net_ProtocolOwner_Message"><source></source><translation>One device is the host
You all play on the host’s score sheet, and the host keeps the statistics.

The others join. Their own games are put aside, and come back when they leave.</translation></message>
    <message id="Tutorial_Net_Name_Message"><source></source><translation>Name your device
This is the name that the others see. Choose one that they will recognise.</translation></message>
    <message id="Tutorial_Net_ConnectButtons1_Message"><source></source><translation>Games nearby
Hosts on your network show up here by themselves. Just now there are none.</translation></message>
    <message id="Tutorial_Net_ConnectButtons2_Message"><source></source><translation>Be the host
So let’s share your game. Press “Host this game”.</translation></message>
    <message id="Tutorial_Net_AdvertisePage1_Message"><source></source><translation>The door is open
Others can find and join you only while this window is open, so wait here until everyone is in.</translation></message>
    <message id="Tutorial_Net_AdvertisePage2_Message"><source></source><translation>Here comes Kim
Every device that joins is listed here. You can remove one that does not belong.</translation></message>
    <message id="Tutorial_Net_StopAdvertise_Message"><source></source><translation>When you are done
The sheet stays with you, and the others get their own games back.

Press “Stop hosting”.</translation></message>
    <message id="Tutorial_Net_ConnectToServer_Message"><source></source><translation>Now be the guest
This time Kim is the host, and has turned up in your list. Press the button to join.</translation></message>
    <message id="Tutorial_Net_MenuIcon_Message"><source></source><translation>You are in
The menu icon in the corner looks like this for as long as you are connected to another device.</translation></message>
    <message id="Tutorial_Net_DisconnectFromServer_Message"><source></source><translation>Leave when you like
The others can play on without you. Press “Leave the game”.</translation></message>
    <message id="Tutorial_Net_SameRules_Message"><source></source><translation>The host’s rules
While you are a guest, the game settings are locked. When the host changes a rule, it changes for everyone.</translation></message>
    <message id="Tutorial_Net_Appearence_Message"><source></source><translation>Your own look
Skin, language and sounds are still yours to choose, on each device.</translation></message>
    <message id="Tutorial_Net_EndTutorial_Message"><source></source><translation>Ready to play together
Open “Connect devices” in the menu on every device, let one of you host, and have the others join. Enjoy the game!</translation></message>
</context>
</TS>
