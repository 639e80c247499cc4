<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Menu_NewGame"><source></source><translation>Neues Spiel</translation></message>
    <message id="Menu_Undo"><source></source><translation>Rückgängig</translation></message>
    <message id="Menu_History"><source></source><translation>Verlauf</translation></message>
    <message id="Menu_LoadGame"><source></source><translation>Spiel laden</translation></message>
    <message id="Menu_SaveGame"><source></source><translation>Spiel speichern</translation></message>
    <message id="Menu_Statistics"><source></source><translation>Statistik</translation></message>
    <message id="Menu_Connect"><source></source><translation>Geräte verbinden</translation></message>
    <message id="Menu_Settings"><source></source><translation>Einstellungen</translation></message>
    <message id="Menu_Help"><source></source><translation>Hilfe</translation></message>
    <message id="Confirmation_NewGame_Header"><source></source><translation>Neues Spiel</translation></message>
    <message id="Confirmation_NewGame_Text"><source></source><translation>Möchtest du den Block leeren und ein neues Spiel beginnen? Die Namen bleiben stehen.</translation></message>
    <message id="Undo_Header"><source></source><translation>Rückgängig</translation></message>
    <message id="Undo_Confirmation"><source></source><translation>Möchtest du den letzten Eintrag zurücknehmen?

_THROW_</translation></message>
    <message id="Undo_NothingToUndo"><source></source><translation>Es gibt nichts zurückzunehmen.</translation></message>
    <message id="History_Header"><source></source><translation>Verlauf</translation></message>
    <message id="History_NoRegisteredThrows"><source></source><translation>Noch keine Einträge.</translation></message>
    <message id="History_Undo"><source></source><translation>Letzten Eintrag zurücknehmen</translation></message>
    <message id="Player_Unnamed"><source></source><translation>Spieler {0}</translation></message>
    <message id="EndGame_Header"><source></source><translation>Das Spiel ist aus</translation></message>
    <message id="Winners_header_one"><source></source><translation>Gewonnen hat</translation></message>
    <message id="Winners_header_multiple"><source></source><translation>Gewonnen haben</translation></message>
    <message id="Winners_and"><source></source><translation> und </translation></message>
    <message id="Statistics_RemoteData"><source></source><translation>Diese Statistik wird auf _DEVICE_ geführt.</translation></message>
    <message id="LoadedGame_Finished_RemoveQuery_Text"><source></source><translation>„_GAME_“ ist zu Ende. Aus den gespeicherten Spielen löschen</translation></message>
    <message id="LoadedGame_Changed_SaveQuery_Text"><source></source><translation>„_GAME_“ hat sich geändert. Zuerst speichern</translation></message>
</context>
</TS>
