<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Result_Ones"><source></source><translation>Einser</translation></message>
    <message id="Result_Twos"><source></source><translation>Zweier</translation></message>
    <message id="Result_Threes"><source></source><translation>Dreier</translation></message>
    <message id="Result_Fourths"><source></source><translation>Vierer</translation></message>
    <message id="Result_Fifths"><source></source><translation>Fünfer</translation></message>
    <message id="Result_Sixes"><source></source><translation>Sechser</translation></message>
    <message id="Result_UpperSummary"><source></source><translation>Summe</translation></message>
    <message id="Result_Bonus"><source></source><translation>Bonus</translation></message>
    <message id="Result_Pair"><source></source><translation>Ein Paar</translation></message>
    <message id="Result_TwoPairs"><source></source><translation>Zwei Paare</translation></message>
    <message id="Result_ThreePairs"><source></source><translation>Drei Paare</translation></message>
    <message id="Result_Triplet"><source></source><translation>3 Gleiche</translation></message>
    <message id="Result_Quadruplet"><source></source><translation>4 Gleiche</translation></message>
    <message id="Result_FiveOfAKind"><source></source><translation>5 Gleiche</translation></message>
    <message id="Result_SmallStrike"><source></source><translation>Kleine Straße</translation></message>
    <message id="Result_LargeStrike"><source></source><translation>Große Straße</translation></message>
    <message id="Result_FullStrike"><source></source><translation>Volle Straße</translation></message>
    <message id="Result_FullHouse"><source></source><translation>Full House</translation></message>
    <message id="Result_Villa"><source></source><translation>Villa</translation></message>
    <message id="Result_Tower"><source></source><translation>Turm</translation></message>
    <message id="Result_Chance"><source></source><translation>Chance</translation></message>
    <message id="Result_TotalSummary"><source></source><translation>Gesamt</translation></message>
    <message id="Result_ColumnSummary"><source></source><translation>Spalte</translation></message>
    <message id="Result_SheetSummary"><source></source><translation>Gesamt</translation></message>
    <message id="Placeholder_Name"><source></source><translation>Name</translation></message>
    <message id="Prohibited_Joining"><source></source><translation>Tritt dem Spiel des Gastgebers bei</translation></message>
    <message id="Prohibited_NotYourTurn"><source></source><translation>Dieser Spieler ist nicht dran</translation></message>
    <message id="AI_Name"><source></source><translation>Computer</translation></message>
    <message id="History_Column"><source></source><translation>Spalte</translation></message>
    <message id="DiceButton_Empty"><source></source><translation>Leer</translation></message>
</context>
</TS>
