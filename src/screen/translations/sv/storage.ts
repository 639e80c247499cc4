<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="LoadGame_Header"><source></source><translation>Öppna spel</translation></message>
    <message id="LoadGame_NoSavedGames"><source></source><translation>Inga sparade spel ännu.
Spara ett spel från menyn för att spela klart senare.</translation></message>
    <message id="SaveGame_Header"><source></source><translation>Spara spel</translation></message>
    <message id="SaveGame_Button_Save"><source></source><translation>Spara</translation></message>
    <message id="SaveGame_Name_Placeholder"><source></source><translation>Spelets namn</translation></message>
    <message id="SaveGame_IllegalCharacters"><source></source><translation>Ett namn får inte innehålla något av:
|  \  ?  *  &lt;  "  &gt;  +  [  ]  '  :  /</translation></message>
    <message id="SaveGame_ReservedName"><source></source><translation>Det namnet är reserverat för appen.</translation></message>
    <message id="SaveGame_Dropdown_NewFile"><source></source><translation>Spara med nytt namn</translation></message>
    <message id="SaveGame_Dropdown_Replace"><source></source><translation>Ersätt ”_GAME_”</translation></message>
    <message id="SaveGame_Dropdown_Update"><source></source><translation>Uppdatera ”_GAME_”</translation></message>
    <message id="SavedGame_Load_Confirmation_Header"><source></source><translation>Öppna spelet?</translation></message>
    <message id="SavedGame_Load_Confirmation_Text"><source></source><translation>”_GAME_” ersätter spelet i protokollet.</translation></message>
    <message id="SavedGame_Revert_Confirmation_Text"><source></source><translation>Gå tillbaka till ”_GAME_” som det sparades? Det som förts in sedan dess försvinner.</translation></message>
    <message id="SavedGame_Delete_Confirmation_Header"><source></source><translation>Ta bort sparat spel?</translation></message>
    <message id="SavedGame_Delete_Confirmation_Text"><source></source><translation>”_GAME_” tas bort. Det går inte att ångra.</translation></message>
    <message id="SavedGame_Replace_Confirmation_Header"><source></source><translation>Ersätta sparat spel?</translation></message>
    <message id="SavedGame_Replace_Confirmation_Text"><source></source><translation>Det finns redan ett sparat spel som heter ”_GAME_”. Vill du ersätta det med det här spelet?</translation></message>
    <message id="LoadedGame_Finished_RemoveQuery_WhenLoad_Text"><source></source><translation>Ta också bort det avslutade spelet ”_GAME_”</translation></message>
    <message id="LoadedGame_Changed_SaveQuery_WhenLoad_Text"><source></source><translation>Spara ändringarna i ”_GAME_” först</translation></message>
    <message id="SavedGame_Save_Failed_Header"><source></source><translation>Inte sparat</translation></message>
    <message id="SavedGame_Save_Failed_Text"><source></source><translation>”_GAME_” kunde inte sparas. Enhetens minne kan vara fullt. Ditt spel finns kvar i protokollet.</translation></message>
    <message id="SavedGame_Load_Failed_Header"><source></source><translation>Inte öppnat</translation></message>
    <message id="SavedGame_Load_Failed_Text"><source></source><translation>”_GAME_” kunde inte öppnas. Filen kan vara skadad eller enhetens minne fullt.</translation></message>
    <message id="SavedGame_Delete_Failed_Header"><source></source><translation>Inte borttaget</translation></message>
    <message id="SavedGame_Delete_Failed_Text"><source></source><translation>”_GAME_” kunde inte tas bort.</translation></message>
    <message id="SavedGame_List_Failed_Header"><source></source><translation>Sparade spel</translation></message>
    <message id="SavedGame_List_Failed_Text"><source></source><translation>Mappen med de sparade spelen kunde inte läsas.</translation></message>
    <message id="ParkedGame_Kept_Header"><source></source><translation>Ditt spel finns kvar</translation></message>
    <message id="ParkedGame_Kept_Text"><source></source><translation>Ditt eget spel kunde inte hämtas tillbaka just nu. Det finns kvar och kommer tillbaka nästa gång appen startar, i stället för spelet i protokollet. Vill du behålla även det, spara det först under ett namn.</translation></message>
    <message id="ParkedGame_SetAside_Header"><source></source><translation>Ditt spel kunde inte komma tillbaka</translation></message>
    <message id="ParkedGame_SetAside_Text"><source></source><translation>Kopian av ditt eget spel som lades undan är skadad och går inte att läsa. Den finns kvar som en skadad fil i appens mapp, och ingenting har raderats.</translation></message>
    <message id="Statistics_Header"><source></source><translation>Statistik</translation></message>
    <message id="Statistics_AllTimeHigh_Text"><source></source><translation>Rekord</translation></message>
    <message id="Statistics_Table_Player"><source></source><translation>Spelare</translation></message>
    <message id="Statistics_Table_TotalGamesAndWins"><source></source><translation>Spel /
vinster</translation></message>
    <message id="Statistics_Table_TotalWins"><source></source><translation>Vinster</translation></message>
    <message id="Statistics_Table_HighScoreAndAverage"><source></source><translation>Högsta /
snitt</translation></message>
    <message id="Statistics_Table_NewAllTimeHighScore"><source></source><translation>Nytt rekord!</translation></message>
    <message id="Statistics_Table_NewPersonalTimeHighScore"><source></source><translation>Nytt personbästa!</translation></message>
    <message id="Statistics_Table_VersusPlayers"><source></source><translation>Inbördes möten</translation></message>
    <message id="Statistics_Table_VersusWins"><source></source><translation>Vinster</translation></message>
    <message id="Statistics_Table_VersusTies"><source></source><translation>Oavgjort</translation></message>
    <message id="Statistics_ClearStatistics_Confirmation_Header"><source></source><translation>Rensa statistiken?</translation></message>
    <message id="Statistics_ClearStatistics_Confirmation_Text"><source></source><translation>Alla spelade spel, vinster, rekord, snitt och inbördes resultat tas bort, för alla spelare och i alla speltyper.

Sparade spel och spelet i protokollet finns kvar.

Det går inte att ångra.</translation></message>
    <message id="Migrate_Header"><source></source><translation>Ta med dina data?</translation></message>
    <message id="Migrate_Text"><source></source><translation>En äldre version av Velmorrin har använts på den här enheten. Dess inställningar, statistik och pågående spel kan kopieras hit.

För att läsa dem behöver appen din tillåtelse att komma åt enhetens lagring. Den äldre versionens filer ändras inte.

Frågan ställs bara den här gången.</translation></message>
    <message id="Statistics_NoName"><source></source><translation>Namnlös</translation></message>
    <message id="Statistics_Unreadable"><source></source><translation>Statistiken kunde inte läsas just nu. Spel som avslutas under tiden sparas och läggs till så snart den går att läsa.</translation></message>
    <message id="SaveFailed_Header"><source></source><translation>Inte sparat</translation></message>
    <message id="SaveFailed_Text"><source></source><translation>Appen kunde inte spara _WHAT_.</translation></message>
    <message id="SaveFailed_Scores"><source></source><translation>poängen</translation></message>
    <message id="SaveFailed_Settings"><source></source><translation>inställningarna</translation></message>
    <message id="SaveFailed_Statistics"><source></source><translation>statistiken</translation></message>
    <message id="SaveFailed_LoadedGame"><source></source><translation>namnet på det öppnade spelet</translation></message>
    <message id="SaveFailed_And"><source></source><translation> och </translation></message>
    <message id="SaveFailed_Full"><source></source><translation>Disken är full. När det finns plats sparas allt vid nästa ändring, eller när appen stängs.</translation></message>
    <message id="SaveFailed_Denied"><source></source><translation>Appen får inte skriva i sin mapp. När den får det sparas allt vid nästa ändring, eller när appen stängs.</translation></message>
    <message id="SaveFailed_Other"><source></source><translation>Systemet säger: ”_REASON_”. Ett nytt försök görs vid nästa ändring och när appen stängs.</translation></message>
    <message id="Statistics_Unsaved"><source></source><translation>Den här statistiken är inte sparad än.</translation></message>
</context>
</TS>
