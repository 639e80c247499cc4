<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Menu_NewGame"><source></source><translation>New game</translation></message>
    <message id="Menu_Undo"><source></source><translation>Undo</translation></message>
    <message id="Menu_History"><source></source><translation>History</translation></message>
    <message id="Menu_LoadGame"><source></source><translation>Load game</translation></message>
    <message id="Menu_SaveGame"><source></source><translation>Save game</translation></message>
    <message id="Menu_Statistics"><source></source><translation>Statistics</translation></message>
    <message id="Menu_Connect"><source></source><translation>Connect devices</translation></message>
    <message id="Menu_Settings"><source></source><translation>Settings</translation></message>
    <message id="Menu_Help"><source></source><translation>Help</translation></message>
    <message id="Confirmation_NewGame_Header"><source></source><translation>New game</translation></message>
    <message id="Confirmation_NewGame_Text"><source></source><translation>Clear the sheet and start a new game? The players’ names stay.</translation></message>
    <message id="Undo_Header"><source></source><translation>Undo</translation></message>
    <message id="Undo_Confirmation"><source></source><translation>Take back the last entry?

_THROW_</translation></message>
    <message id="Undo_NothingToUndo"><source></source><translation>There is nothing to undo.</translation></message>
    <message id="History_Header"><source></source><translation>History</translation></message>
    <message id="History_NoRegisteredThrows"><source></source><translation>No entries to show yet.</translation></message>
    <message id="History_Undo"><source></source><translation>Undo the last entry</translation></message>
    <message id="Player_Unnamed"><source></source><translation>Player {0}</translation></message>
    <message id="EndGame_Header"><source></source><translation>Game over</translation></message>
    <message id="Winners_header_one"><source></source><translation>The winner is</translation></message>
    <message id="Winners_header_multiple"><source></source><translation>The winners are</translation></message>
    <message id="Winners_and"><source></source><translation> and </translation></message>
    <message id="Statistics_RemoteData"><source></source><translation>These statistics are kept on _DEVICE_.</translation></message>
    <message id="LoadedGame_Finished_RemoveQuery_Text"><source></source><translation>“_GAME_” is finished. Remove it from the saved games</translation></message>
    <message id="LoadedGame_Changed_SaveQuery_Text"><source></source><translation>“_GAME_” has changed. Save it first</translation></message>
</context>
</TS>
