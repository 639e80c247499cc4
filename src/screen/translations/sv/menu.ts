<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="Menu_NewGame"><source></source><translation>Nytt spel</translation></message>
    <message id="Menu_Undo"><source></source><translation>Ångra</translation></message>
    <message id="Menu_History"><source></source><translation>Historik</translation></message>
    <message id="Menu_LoadGame"><source></source><translation>Öppna spel</translation></message>
    <message id="Menu_SaveGame"><source></source><translation>Spara spel</translation></message>
    <message id="Menu_Statistics"><source></source><translation>Statistik</translation></message>
    <message id="Menu_Connect"><source></source><translation>Anslut enheter</translation></message>
    <message id="Menu_Settings"><source></source><translation>Inställningar</translation></message>
    <message id="Menu_Help"><source></source><translation>Hjälp</translation></message>
    <message id="Confirmation_NewGame_Header"><source></source><translation>Nytt spel</translation></message>
    <message id="Confirmation_NewGame_Text"><source></source><translation>Vill du tömma protokollet och börja ett nytt spel? Spelarnas namn står kvar.</translation></message>
    <message id="Undo_Header"><source></source><translation>Ångra</translation></message>
    <message id="Undo_Confirmation"><source></source><translation>Vill du ångra det senaste resultatet?

_THROW_</translation></message>
    <message id="Undo_NothingToUndo"><source></source><translation>Det finns inget att ångra.</translation></message>
    <message id="History_Header"><source></source><translation>Historik</translation></message>
    <message id="History_NoRegisteredThrows"><source></source><translation>Inga resultat att visa ännu.</translation></message>
    <message id="History_Undo"><source></source><translation>Ångra det senaste</translation></message>
    <message id="Player_Unnamed"><source></source><translation>Spelare {0}</translation></message>
    <message id="EndGame_Header"><source></source><translation>Spelet är slut</translation></message>
    <message id="Winners_header_one"><source></source><translation>Vinnaren är</translation></message>
    <message id="Winners_header_multiple"><source></source><translation>Vinnarna är</translation></message>
    <message id="Winners_and"><source></source><translation> och </translation></message>
    <message id="Statistics_RemoteData"><source></source><translation>Den här statistiken förs på _DEVICE_.</translation></message>
    <message id="LoadedGame_Finished_RemoveQuery_Text"><source></source><translation>”_GAME_” är färdigspelat. Ta bort det bland de sparade spelen</translation></message>
    <message id="LoadedGame_Changed_SaveQuery_Text"><source></source><translation>”_GAME_” har ändrats. Spara det först</translation></message>
</context>
</TS>
