<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="LoadGame_Header"><source></source><translation>Load game</translation></message>
    <message id="LoadGame_NoSavedGames"><source></source><translation>No saved games yet.
Save a game from the menu to finish it later.</translation></message>
    <message id="SaveGame_Header"><source></source><translation>Save game</translation></message>
    <message id="SaveGame_Button_Save"><source></source><translation>Save</translation></message>
    <message id="SaveGame_Name_Placeholder"><source></source><translation>Name of the game</translation></message>
    <message id="SaveGame_IllegalCharacters"><source></source><translation>A name cannot contain any of these:
|  \  ?  *  &lt;  "  &gt;  +  [  ]  '  :  /</translation></message>
    <message id="SaveGame_ReservedName"><source></source><translation>That name is reserved for the app.</translation></message>
    <message id="SaveGame_Dropdown_NewFile"><source></source><translation>Save under a new name</translation></message>
    <message id="SaveGame_Dropdown_Replace"><source></source><translation>Replace “_GAME_”</translation></message>
    <message id="SaveGame_Dropdown_Update"><source></source><translation>Update “_GAME_”</translation></message>
    <message id="SavedGame_Load_Confirmation_Header"><source></source><translation>Load game?</translation></message>
    <message id="SavedGame_Load_Confirmation_Text"><source></source><translation>“_GAME_” will replace the game on the sheet.</translation></message>
    <message id="SavedGame_Revert_Confirmation_Text"><source></source><translation>Go back to “_GAME_” as it was saved? Entries made since then will be lost.</translation></message>
    <message id="SavedGame_Delete_Confirmation_Header"><source></source><translation>Delete saved game?</translation></message>
    <message id="SavedGame_Delete_Confirmation_Text"><source></source><translation>“_GAME_” will be deleted. This cannot be undone.</translation></message>
    <message id="SavedGame_Replace_Confirmation_Header"><source></source><translation>Replace saved game?</translation></message>
    <message id="SavedGame_Replace_Confirmation_Text"><source></source><translation>There is already a saved game named “_GAME_”. Replace it with this game?</translation></message>
    <message id="LoadedGame_Finished_RemoveQuery_WhenLoad_Text"><source></source><translation>Also delete the finished game “_GAME_”</translation></message>
    <message id="LoadedGame_Changed_SaveQuery_WhenLoad_Text"><source></source><translation>Save the changes to “_GAME_” first</translation></message>
    <message id="SavedGame_Save_Failed_Header"><source></source><translation>Not saved</translation></message>
    <message id="SavedGame_Save_Failed_Text"><source></source><translation>“_GAME_” could not be saved. The device may be out of space. Your game is still on the sheet.</translation></message>
    <message id="SavedGame_Load_Failed_Header"><source></source><translation>Not loaded</translation></message>
    <message id="SavedGame_Load_Failed_Text"><source></source><translation>“_GAME_” could not be loaded. Its file may be damaged, or the device out of space.</translation></message>
    <message id="SavedGame_Delete_Failed_Header"><source></source><translation>Not deleted</translation></message>
    <message id="SavedGame_Delete_Failed_Text"><source></source><translation>“_GAME_” could not be deleted.</translation></message>
    <message id="SavedGame_List_Failed_Header"><source></source><translation>Saved games</translation></message>
    <message id="SavedGame_List_Failed_Text"><source></source><translation>The folder with the saved games could not be read.</translation></message>
    <message id="ParkedGame_Kept_Header"><source></source><translation>Your game is kept</translation></message>
    <message id="ParkedGame_Kept_Text"><source></source><translation>Your own game could not be brought back just now. It is kept, and comes back the next time the app starts, in place of the game on the sheet. To keep that one too, save it under a name first.</translation></message>
    <message id="ParkedGame_SetAside_Header"><source></source><translation>Your game could not come back</translation></message>
    <message id="ParkedGame_SetAside_Text"><source></source><translation>The copy of your own game that was put aside is damaged and cannot be read. It is kept as a damaged file in the app’s folder, and nothing has been deleted.</translation></message>
    <message id="Statistics_Header"><source></source><translation>Statistics</translation></message>
    <message id="Statistics_AllTimeHigh_Text"><source></source><translation>All-time high</translation></message>
    <message id="Statistics_Table_Player"><source></source><translation>Player</translation></message>
    <message id="Statistics_Table_TotalGamesAndWins"><source></source><translation>Games /
wins</translation></message>
    <message id="Statistics_Table_TotalWins"><source></source><translation>Wins</translation></message>
    <message id="Statistics_Table_HighScoreAndAverage"><source></source><translation>High score /
average</translation></message>
    <message id="Statistics_Table_NewAllTimeHighScore"><source></source><translation>New all-time high!</translation></message>
    <message id="Statistics_Table_NewPersonalTimeHighScore"><source></source><translation>New personal best!</translation></message>
    <message id="Statistics_Table_VersusPlayers"><source></source><translation>Head to head</translation></message>
    <message id="Statistics_Table_VersusWins"><source></source><translation>Wins</translation></message>
    <message id="Statistics_Table_VersusTies"><source></source><translation>Ties</translation></message>
    <message id="Statistics_ClearStatistics_Confirmation_Header"><source></source><translation>Clear the statistics?</translation></message>
    <message id="Statistics_ClearStatistics_Confirmation_Text"><source></source><translation>All games played, wins, high scores, averages and head-to-head results will be deleted, for every player and in every game type.

Saved games and the game on the sheet are kept.

This cannot be undone.</translation></message>
    <message id="Migrate_Header"><source></source><translation>Bring your data along?</translation></message>
    <message id="Migrate_Text"><source></source><translation>An older version of Velmorrin has been used on this device. Its settings, statistics and game in progress can be copied here.

To read them, the app needs your permission to access the device's storage. The older version's files stay as they are.

You will be asked only this once.</translation></message>
    <message id="Statistics_NoName"><source></source><translation>No name</translation></message>
    <message id="Statistics_Unreadable"><source></source><translation>The statistics could not be read just now. Games that end meanwhile are kept, and are added to them as soon as they can be read.</translation></message>
    <message id="SaveFailed_Header"><source></source><translation>Not saved</translation></message>
    <message id="SaveFailed_Text"><source></source><translation>The app could not save _WHAT_.</translation></message>
    <message id="SaveFailed_Scores"><source></source><translation>the scores</translation></message>
    <message id="SaveFailed_Settings"><source></source><translation>the settings</translation></message>
    <message id="SaveFailed_Statistics"><source></source><translation>the statistics</translation></message>
    <message id="SaveFailed_LoadedGame"><source></source><translation>the name of the loaded game</translation></message>
    <message id="SaveFailed_And"><source></source><translation> and </translation></message>
    <message id="SaveFailed_Full"><source></source><translation>The disk is full. Once there is room, all of it is saved at the next change, or when the app is closed.</translation></message>
    <message id="SaveFailed_Denied"><source></source><translation>The app may not write to its folder. Once it may, all of it is saved at the next change, or when the app is closed.</translation></message>
    <message id="SaveFailed_Other"><source></source><translation>The system says: “_REASON_”. It is tried again at the next change, and when the app is closed.</translation></message>
    <message id="Statistics_Unsaved"><source></source><translation>These statistics are not saved yet.</translation></message>
</context>
</TS>
