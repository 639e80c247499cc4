<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="LoadGame_Header"><source></source><translation>Spiel laden</translation></message>
    <message id="LoadGame_NoSavedGames"><source></source><translation>Noch keine gespeicherten Spiele.
Speichere ein Spiel über das Menü, um es später zu beenden.</translation></message>
    <message id="SaveGame_Header"><source></source><translation>Spiel speichern</translation></message>
    <message id="SaveGame_Button_Save"><source></source><translation>Speichern</translation></message>
    <message id="SaveGame_Name_Placeholder"><source></source><translation>Name des Spiels</translation></message>
    <message id="SaveGame_IllegalCharacters"><source></source><translation>Ein Name darf keines dieser Zeichen enthalten:
|  \  ?  *  &lt;  "  &gt;  +  [  ]  '  :  /</translation></message>
    <message id="SaveGame_ReservedName"><source></source><translation>Dieser Name ist für die App reserviert.</translation></message>
    <message id="SaveGame_Dropdown_NewFile"><source></source><translation>Unter neuem Namen speichern</translation></message>
    <message id="SaveGame_Dropdown_Replace"><source></source><translation>„_GAME_“ ersetzen</translation></message>
    <message id="SaveGame_Dropdown_Update"><source></source><translation>„_GAME_“ aktualisieren</translation></message>
    <message id="SavedGame_Load_Confirmation_Header"><source></source><translation>Spiel laden?</translation></message>
    <message id="SavedGame_Load_Confirmation_Text"><source></source><translation>„_GAME_“ ersetzt das Spiel auf dem Block.</translation></message>
    <message id="SavedGame_Revert_Confirmation_Text"><source></source><translation>Zum gespeicherten Stand von „_GAME_“ zurückkehren? Spätere Einträge gehen verloren.</translation></message>
    <message id="SavedGame_Delete_Confirmation_Header"><source></source><translation>Spiel löschen?</translation></message>
    <message id="SavedGame_Delete_Confirmation_Text"><source></source><translation>„_GAME_“ wird gelöscht. Das lässt sich nicht rückgängig machen.</translation></message>
    <message id="SavedGame_Replace_Confirmation_Header"><source></source><translation>Spiel ersetzen?</translation></message>
    <message id="SavedGame_Replace_Confirmation_Text"><source></source><translation>Es gibt schon ein gespeichertes Spiel namens „_GAME_“. Soll dieses Spiel es ersetzen?</translation></message>
    <message id="LoadedGame_Finished_RemoveQuery_WhenLoad_Text"><source></source><translation>Das beendete Spiel „_GAME_“ dabei löschen</translation></message>
    <message id="LoadedGame_Changed_SaveQuery_WhenLoad_Text"><source></source><translation>Änderungen an „_GAME_“ vorher speichern</translation></message>
    <message id="SavedGame_Save_Failed_Header"><source></source><translation>Nicht gespeichert</translation></message>
    <message id="SavedGame_Save_Failed_Text"><source></source><translation>„_GAME_“ konnte nicht gespeichert werden. Vielleicht ist der Speicher voll. Dein Spiel steht weiter auf dem Block.</translation></message>
    <message id="SavedGame_Load_Failed_Header"><source></source><translation>Nicht geladen</translation></message>
    <message id="SavedGame_Load_Failed_Text"><source></source><translation>„_GAME_“ konnte nicht geladen werden. Vielleicht ist die Datei beschädigt oder der Speicher voll.</translation></message>
    <message id="SavedGame_Delete_Failed_Header"><source></source><translation>Nicht gelöscht</translation></message>
    <message id="SavedGame_Delete_Failed_Text"><source></source><translation>„_GAME_“ konnte nicht gelöscht werden.</translation></message>
    <message id="SavedGame_List_Failed_Header"><source></source><translation>Gespeicherte Spiele</translation></message>
    <message id="SavedGame_List_Failed_Text"><source></source><translation>Der Ordner mit den gespeicherten Spielen konnte nicht gelesen werden.</translation></message>
    <message id="ParkedGame_Kept_Header"><source></source><translation>Dein Spiel bleibt erhalten</translation></message>
    <message id="ParkedGame_Kept_Text"><source></source><translation>Dein eigenes Spiel konnte gerade nicht zurückgeholt werden. Es bleibt erhalten und kommt beim nächsten Start der App zurück, anstelle des Spiels auf dem Block. Wenn du auch dieses behalten möchtest, speichere es vorher unter einem Namen.</translation></message>
    <message id="ParkedGame_SetAside_Header"><source></source><translation>Dein Spiel kam nicht zurück</translation></message>
    <message id="ParkedGame_SetAside_Text"><source></source><translation>Die beiseitegelegte Kopie deines eigenen Spiels ist beschädigt und lässt sich nicht lesen. Sie bleibt als beschädigte Datei im Ordner der App erhalten, und gelöscht wurde nichts.</translation></message>
    <message id="Statistics_Header"><source></source><translation>Statistik</translation></message>
    <message id="Statistics_AllTimeHigh_Text"><source></source><translation>Rekord</translation></message>
    <message id="Statistics_Table_Player"><source></source><translation>Spieler</translation></message>
    <message id="Statistics_Table_TotalGamesAndWins"><source></source><translation>Spiele /
Siege</translation></message>
    <message id="Statistics_Table_TotalWins"><source></source><translation>Siege</translation></message>
    <message id="Statistics_Table_HighScoreAndAverage"><source></source><translation>Bestwert /
Schnitt</translation></message>
    <message id="Statistics_Table_NewAllTimeHighScore"><source></source><translation>Neuer Rekord!</translation></message>
    <message id="Statistics_Table_NewPersonalTimeHighScore"><source></source><translation>Neue Bestleistung!</translation></message>
    <message id="Statistics_Table_VersusPlayers"><source></source><translation>Direkter Vergleich</translation></message>
    <message id="Statistics_Table_VersusWins"><source></source><translation>Siege</translation></message>
    <message id="Statistics_Table_VersusTies"><source></source><translation>Remis</translation></message>
    <message id="Statistics_ClearStatistics_Confirmation_Header"><source></source><translation>Statistik löschen?</translation></message>
    <message id="Statistics_ClearStatistics_Confirmation_Text"><source></source><translation>Alle Spiele, Siege, Bestwerte, Durchschnitte und direkten Vergleiche werden gelöscht, für alle Spieler und in allen Spielarten.

Gespeicherte Spiele und das Spiel auf dem Block bleiben erhalten.

Das lässt sich nicht rückgängig machen.</translation></message>
    <message id="Migrate_Header"><source></source><translation>Daten übernehmen?</translation></message>
    <message id="Migrate_Text"><source></source><translation>Auf diesem Gerät wurde eine ältere Version von Velmorrin benutzt. Ihre Einstellungen, die Statistik und das laufende Spiel können hierher kopiert werden.

Dazu braucht die App deine Erlaubnis, auf den Speicher des Geräts zuzugreifen. Die Dateien der älteren Version bleiben unverändert.

Diese Frage erscheint nur dieses eine Mal.</translation></message>
    <message id="Statistics_NoName"><source></source><translation>Ohne Namen</translation></message>
    <message id="Statistics_Unreadable"><source></source><translation>Die Statistik konnte gerade nicht gelesen werden. Spiele, die inzwischen enden, bleiben erhalten und werden hinzugefügt, sobald sie sich wieder lesen lässt.</translation></message>
    <message id="SaveFailed_Header"><source></source><translation>Nicht gespeichert</translation></message>
    <message id="SaveFailed_Text"><source></source><translation>Die App konnte _WHAT_ nicht speichern.</translation></message>
    <message id="SaveFailed_Scores"><source></source><translation>die Punkte</translation></message>
    <message id="SaveFailed_Settings"><source></source><translation>die Einstellungen</translation></message>
    <message id="SaveFailed_Statistics"><source></source><translation>die Statistik</translation></message>
    <message id="SaveFailed_LoadedGame"><source></source><translation>den Namen des geladenen Spiels</translation></message>
    <message id="SaveFailed_And"><source></source><translation> und </translation></message>
    <message id="SaveFailed_Full"><source></source><translation>Der Datenträger ist voll. Sobald wieder Platz ist, wird alles bei der nächsten Änderung gespeichert oder wenn die App geschlossen wird.</translation></message>
    <message id="SaveFailed_Denied"><source></source><translation>Die App darf nicht in ihren Ordner schreiben. Sobald sie es darf, wird alles bei der nächsten Änderung gespeichert oder wenn die App geschlossen wird.</translation></message>
    <message id="SaveFailed_Other"><source></source><translation>Das System meldet: „_REASON_“. Bei der nächsten Änderung und beim Schließen der App wird es erneut versucht.</translation></message>
    <message id="Statistics_Unsaved"><source></source><translation>Diese Statistik ist noch nicht gespeichert.</translation></message>
</context>
</TS>
