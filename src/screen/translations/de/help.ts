<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Help_Header"><source></source><translation>Hilfe</translation></message>
    <message id="Help_OpenPages"><source></source><translation>Ganze Anleitung</translation></message>
    <message id="Help_NoBrowser_Header"><source></source><translation>Die Seite kann nicht angezeigt werden</translation></message>
    <message id="Help_NoBrowser_Text"><source></source><translation>Auf diesem Gerät ließ sich kein Webbrowser starten. Die Seite ist die Datei _PAGE_, die jeder Browser öffnen kann.</translation></message>
    <message id="Help_Tab_About"><source></source><translation>Info</translation></message>
    <message id="Help_Tab_Game"><source></source><translation>Spiel</translation></message>
    <message id="Help_Tab_Appearence"><source></source><translation>Aussehen</translation></message>
    <message id="Help_Tab_Statistics"><source></source><translation>Statistik</translation></message>
    <message id="Help_Tab_SaveLoad"><source></source><translation>Speichern</translation></message>
    <message id="Help_Tab_News"><source></source><translation>Neues</translation></message>
    <message id="Help_Content_About"><source></source><translation>&lt;b&gt;Velmorrin %VERSION%&lt;/b&gt;
Ein Spielblock für %YATZY%, %MAXI% und %YAHTZEE%, für bis zu sechs Spieler. Nimm deine eigenen Würfel oder lass die App würfeln.

&lt;b&gt;Punkte eintragen&lt;/b&gt;
Tippe auf ein Feld und wähle, was du geworfen hast. „0“ streicht die Zeile, „Leer“ leert das Feld wieder.

&lt;b&gt;Die Abkürzung&lt;/b&gt;
Halte ein Feld gedrückt, um es sofort zu füllen. Mit eigenen Würfeln bekommt es den üblichen Wert der Zeile: oben dein Soll für den Bonus, unten die höchste Punktzahl. Mit den Würfeln der App bekommt es, was sie zeigen.

&lt;b&gt;Spieler&lt;/b&gt;
Halte einen Namen gedrückt, um ihn zu ändern, und ziehe ihn zur Seite, um die Reihenfolge zu ändern. Wenn reihum gespielt wird, kommt ein Spieler durch Tippen auf seinen Namen an die Reihe.

&lt;b&gt;Vertippt?&lt;/b&gt;
Der Pfeil oben rechts nimmt den letzten Eintrag zurück. Das geht auch im Menü, wo du außerdem den Verlauf des Spiels findest.

&lt;b&gt;Mehr&lt;/b&gt;
In der &lt;a href="help-main.html"&gt;ganzen Anleitung&lt;/a&gt; stehen die Regeln aller drei Spiele. Ihr könnt auch auf mehreren Geräten &lt;a href="help-connections.html"&gt;zusammen spielen&lt;/a&gt;.</translation></message>
    <message id="Help_Content_Game_GameTypes"><source></source><translation>&lt;b&gt;Spielarten&lt;/b&gt;
%YATZY% und %YAHTZEE% spielt man mit fünf Würfeln, %MAXI% mit sechs. Im normalen Spiel füllst du die Zeilen in beliebiger Folge, bei „der Reihe nach“ von oben nach unten. Bei „%SHEET%“ hat jeder Spieler sechs Spalten zu füllen. Die folgenden Regeln findest du in den Einstellungen; jede Spielart merkt sich ihre eigenen.</translation></message>
    <message id="Help_Content_Game_FullHousePosition"><source></source><translation>&lt;b&gt;Zeile Full House&lt;/b&gt;
Die Zeile kann über oder unter den Straßen stehen, wie auf dem Papierblock, den du kennst. Wird der Reihe nach gespielt, bestimmt das auch, wann sie dran ist.</translation></message>
    <message id="Help_Content_Game_ChancePosition"><source></source><translation>&lt;b&gt;Zeile Chance&lt;/b&gt;
Die Chance kann über oder unter der Zeile %GAMETYPE% stehen.</translation></message>
    <message id="Help_Content_Game_UpperSumToGetBonus"><source></source><translation>&lt;b&gt;Summe für den Bonus&lt;/b&gt;
Die sechs oberen Zeilen müssen zusammen 42, 63, 75 oder 84 ergeben. Für 63 brauchst du von jeder Augenzahl drei Würfel, für 84 vier. Die Zahl in Klammern neben der Summe zeigt, wie weit du über oder unter diesem Soll liegst.</translation></message>
    <message id="Help_Content_Game_Bonus"><source></source><translation>&lt;b&gt;Bonus&lt;/b&gt;
Bringt 35, 50 oder 100 Punkte. Er wird von selbst eingetragen, sobald die obere Summe reicht.</translation></message>
    <message id="Help_Content_Game_SmallStraightPoints"><source></source><translation>&lt;b&gt;Kleine Straße&lt;/b&gt;
Bringt 15 oder 30 Punkte. Sie besteht aus 1-2-3-4-5, bei %YAHTZEE% aus vier beliebigen Zahlen in Folge.</translation></message>
    <message id="Help_Content_Game_LargeStraightPoints"><source></source><translation>&lt;b&gt;Große Straße&lt;/b&gt;
Bringt 20 oder 40 Punkte. Sie besteht aus 2-3-4-5-6, bei %YAHTZEE% aus fünf beliebigen Zahlen in Folge.</translation></message>
    <message id="Help_Content_Game_BonusYahtzee"><source></source><translation>&lt;b&gt;%YAHTZEE%-Bonus&lt;/b&gt;
Jeder weitere %YAHTZEE% bringt 50 oder 100 Punkte dazu, sofern in der Zeile schon Punkte stehen. Tippe auf das Feld und dann auf den roten Knopf. Du bleibst dran und kannst den Wurf noch in eine andere Zeile eintragen.</translation></message>
    <message id="Help_Content_Game_FullStraightPoints"><source></source><translation>&lt;b&gt;Volle Straße&lt;/b&gt;
1-2-3-4-5-6, nur bei %MAXI%. Bringt 21 oder 25 Punkte.</translation></message>
    <message id="Help_Content_Game_FullHousePoints"><source></source><translation>&lt;b&gt;Full House&lt;/b&gt;
Drei Gleiche und ein Paar. Es zählt entweder die Summe dieser Würfel oder immer 25 Punkte.</translation></message>
    <message id="Help_Content_Game_AllowYatzyAsFullHouse"><source></source><translation>&lt;b&gt;Gleiche Paare&lt;/b&gt;
Normalerweise müssen die Gruppen einer Zeile verschiedene Zahlen zeigen. Erlaubst du dieselbe, gelten vier Fünfer als zwei Paare und fünf Fünfer als Full House.</translation></message>
    <message id="Help_Content_Game_CountAllDice"><source></source><translation>&lt;b&gt;Alle Würfel zählen&lt;/b&gt;
Bei Paaren und bei drei, vier oder fünf Gleichen trägst du dann die Summe aller Würfel ein, nicht nur die der gleichen. So wird %YAHTZEE% gespielt.</translation></message>
    <message id="Help_Content_Game_AddDiceToYatzy"><source></source><translation>&lt;b&gt;Augen zum %YATZY% zählen&lt;/b&gt;
Die Zeile bringt 50 Punkte plus die fünf Würfel; fünf Sechser ergeben also 80. Gilt nur für %YATZY%.</translation></message>
    <message id="Help_Content_Game_ColumnMultipliers"><source></source><translation>&lt;b&gt;Spaltenfaktoren&lt;/b&gt;
Bei „%SHEET%“ wird die Summe jeder Spalte mit einer eigenen Zahl malgenommen: anfangs 1, 1, 2, 2, 3 und 3. Trage deine besten Würfe dort ein, wo sie am meisten zählen.</translation></message>
    <message id="Help_Content_Game_ShowMultiplier"><source></source><translation>&lt;b&gt;Faktoren anzeigen&lt;/b&gt;
Zeigt den Faktor jeder Spalte neben ihrer Summe.</translation></message>
    <message id="Help_Content_Game_ShowThrows"><source></source><translation>&lt;b&gt;Anzahl der Einträge zeigen&lt;/b&gt;
Eine kleine Zahl neben jeder Gesamtsumme zählt die Einträge des Spielers. So siehst du, ob jemand übersprungen wurde.

&lt;b&gt;Gesparte Würfe&lt;/b&gt;
Würfe, die du nicht brauchst, kannst du für später aufheben, wie es bei %MAXI% üblich ist. Mit eigenen Würfeln zählst du sie beim Eintragen mit Plus und Minus.</translation></message>
    <message id="Help_Content_Game_MarkActivePlayer"><source></source><translation>&lt;b&gt;Nur wer am Zug ist, darf eintragen&lt;/b&gt;
Die Spalte des aktiven Spielers ist markiert, und nur sie nimmt Einträge an. Schalte das aus, um wie auf Papier jederzeit überall einzutragen.</translation></message>
    <message id="Help_Content_Game_AutoAdvance"><source></source><translation>&lt;b&gt;Zum nächsten Spieler&lt;/b&gt;
Nach einem Eintrag ist der Nächste sofort dran, nach ein bis drei Sekunden oder erst, wenn du auf einen Namen tippst. Berührst du während der Wartezeit ein Feld, bleibt derselbe Spieler dran.</translation></message>
    <message id="Help_Content_Appearence_Skin"><source></source><translation>&lt;b&gt;Design&lt;/b&gt;
Bestimmt Hintergrund und Farben der ganzen App. Wenn reihum gespielt wird, hat jeder sein eigenes Design und eigene Würfel. So siehst du auf einen Blick, wer dran ist.</translation></message>
    <message id="Help_Content_Appearence_3D"><source></source><translation>&lt;b&gt;Tiefe der Felder&lt;/b&gt;
Macht die Felder flach, stark gewölbt oder alles dazwischen.</translation></message>
    <message id="Help_Content_Appearence_SwipeFromEdge"><source></source><translation>&lt;b&gt;Wischen wechselt das Design&lt;/b&gt;
Wische vom linken oder rechten Rand nach innen, um ein anderes Design zu probieren. Wischen entlang der abgelegten Würfel wechselt die Würfel.</translation></message>
    <message id="Help_Content_Appearence_BothSides"><source></source><translation>&lt;b&gt;Zeilennamen auf beiden Seiten&lt;/b&gt;
Wiederholt die Namen rechts, was bei einem breiten Block hilft. Ohne sie haben die Spieler mehr Platz, und Einträge nimmst du im Menü zurück.</translation></message>
    <message id="Help_Content_Appearence_HideSums"><source></source><translation>&lt;b&gt;Endsummen verbergen&lt;/b&gt;
Hält die Spannung, bis das Spiel aus ist.</translation></message>
    <message id="Help_Content_Appearence_LargeFont"><source></source><translation>&lt;b&gt;Große Schrift&lt;/b&gt;
Macht die Zahlen so groß, wie die Felder es erlauben, damit man sie über den Tisch hinweg lesen kann.</translation></message>
    <message id="Help_Content_Appearence_Vibrate"><source></source><translation>&lt;b&gt;Vibrieren&lt;/b&gt;
Ein kurzes Brummen bestätigt jeden Eintrag.</translation></message>
    <message id="Help_Content_Appearence_Click"><source></source><translation>&lt;b&gt;Klick&lt;/b&gt;
Ein Gerät, das nicht vibrieren kann, bestätigt stattdessen mit einem leisen Klick.</translation></message>
    <message id="Help_Content_Appearence_WarningSound"><source></source><translation>&lt;b&gt;Warntöne&lt;/b&gt;
Du hörst eine Warnung, wenn du in die Spalte des falschen Spielers tippst, wenn ein Eintrag nichts ändert und wenn ein Spieler einem anderen zwei Einträge voraus ist.</translation></message>
    <message id="Help_Content_Appearence_Fireworks"><source></source><translation>&lt;b&gt;Feuerwerk&lt;/b&gt;
Feiert den Sieger, wenn das letzte Feld gefüllt ist.</translation></message>
    <message id="Help_Content_Appearence_ShowDice"><source></source><translation>&lt;b&gt;Würfel beim aktiven Spieler&lt;/b&gt;
Ein kleiner Würfel markiert den Namen des Spielers, der dran ist.</translation></message>
    <message id="Help_Content_Appearence_ShowActivePLayerInDifferentColor"><source></source><translation>&lt;b&gt;Namen des aktiven Spielers hervorheben&lt;/b&gt;
Hebt den Namen dieses Spielers farbig hervor.</translation></message>
    <message id="Help_Content_Appearence_TextAdjustments"><source></source><translation>&lt;b&gt;Kontur und Schatten&lt;/b&gt;
Zwei Regler bestimmen, wie stark sich die Schrift vom Hintergrund abhebt.</translation></message>
    <message id="Help_Content_Appearence_MyColor"><source></source><translation>&lt;b&gt;Dein eigenes Design&lt;/b&gt;
Im Design „Mein eigenes“ wählst du den Hintergrund, eine Farbe oder eines deiner Bilder, und drei Farben für die Schrift: die normale und die für eine obere Summe über oder unter dem Soll.</translation></message>
    <message id="Help_Statistics_Content_Text"><source></source><translation>&lt;b&gt;Was gezählt wird&lt;/b&gt;
Jedes beendete Spiel wird unter den Namen der Spieler erfasst, für jede Spielart getrennt. Schreibe deinen Namen immer gleich.

&lt;b&gt;Spiele und Siege&lt;/b&gt;
Die höchste Summe gewinnt; wer sie sich teilt, bekommt je einen Sieg. Liegen alle gleichauf oder spielst du allein, gewinnt niemand.

&lt;b&gt;Bestwert und Schnitt&lt;/b&gt;
Deine höchste Summe und der Mittelwert deiner Spiele. Am Ende eines Spiels wird auf neue Bestleistungen und Rekorde hingewiesen.

&lt;b&gt;Direkter Vergleich&lt;/b&gt;
Wie oft du gegen jeden Gegner gespielt hast und wie oft du das Spiel vor ihm gewonnen oder den ersten Platz mit ihm geteilt hast.

&lt;b&gt;Gemeinsame Spiele&lt;/b&gt;
Ein Spiel auf mehreren Geräten erfasst nur der Gastgeber. &lt;a href="help-statistics.html"&gt;Mehr zur Statistik&lt;/a&gt;</translation></message>
    <message id="Help_SaveLoad_Content_Text"><source></source><translation>&lt;b&gt;Nichts zu merken&lt;/b&gt;
Der Block wird nach jedem Eintrag gesichert. Schließe die App, wann du willst: Das Spiel ist noch da, wenn du wiederkommst. Nur der Verlauf zum Zurücknehmen beginnt von vorn.

&lt;b&gt;Spiel speichern&lt;/b&gt;
Um ein Spiel beiseitezulegen, während ihr ein anderes spielt, speicherst du es im Menü unter einem Namen. Später kannst du es aktualisieren oder ein anderes gespeichertes Spiel ersetzen.

&lt;b&gt;Spiel laden&lt;/b&gt;
Ein gespeichertes Spiel ersetzt das auf dem Block und bringt seine Spielart und seine Spieler mit. Der Papierkorb neben einem Spiel löscht es.

&lt;b&gt;Wenn du weiterziehst&lt;/b&gt;
Hat sich ein geladenes Spiel geändert, kannst du es speichern, bevor du ein anderes beginnst oder lädst. Ist es zu Ende, kannst du es dabei löschen.

&lt;b&gt;Gemeinsame Spiele&lt;/b&gt;
Nur der Gastgeber kann speichern und laden. Dein eigenes Spiel bleibt auf einem verbundenen Gerät erhalten und kommt zurück, wenn du gehst.</translation></message>
    <message id="Help_Content_News"><source></source><translation>&lt;b&gt;Willkommen bei Version %VERSION%&lt;/b&gt;
Das findest du darin.

&lt;b&gt;Würfel in der App&lt;/b&gt;
Keine Würfel zur Hand? Schalte in den Einstellungen die der App ein. Sie rollen über den Block, und passende Zeilen können für dich markiert werden.

&lt;b&gt;Ein Gegner, der immer Zeit hat&lt;/b&gt;
Mit den Würfeln der App kann der Computer eine der Spalten übernehmen.

&lt;b&gt;Ein Spiel, mehrere Geräte&lt;/b&gt;
Alle im selben Netzwerk können denselben Block verfolgen und ausfüllen. &lt;a href="help-connections.html"&gt;So spielt ihr zusammen&lt;/a&gt;

&lt;b&gt;Dein eigenes Aussehen&lt;/b&gt;
Fünf Designs und ein sechstes mit deinen Farben oder deinem Bild.</translation></message>
</context>
</TS>
