<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="Result_Ones"><source></source><translation>Ettor</translation></message>
    <message id="Result_Twos"><source></source><translation>Tvåor</translation></message>
    <message id="Result_Threes"><source></source><translation>Treor</translation></message>
    <message id="Result_Fourths"><source></source><translation>Fyror</translation></message>
    <message id="Result_Fifths"><source></source><translation>Femmor</translation></message>
    <message id="Result_Sixes"><source></source><translation>Sexor</translation></message>
    <message id="Result_UpperSummary"><source></source><translation>Summa</translation></message>
    <message id="Result_Bonus"><source></source><translation>Bonus</translation></message>
    <message id="Result_Pair"><source></source><translation>Ett par</translation></message>
    <message id="Result_TwoPairs"><source></source><translation>Två par</translation></message>
    <message id="Result_ThreePairs"><source></source><translation>Tre par</translation></message>
    <message id="Result_Triplet"><source></source><translation>Tretal</translation></message>
    <message id="Result_Quadruplet"><source></source><translation>Fyrtal</translation></message>
    <message id="Result_FiveOfAKind"><source></source><translation>Femtal</translation></message>
    <message id="Result_SmallStrike"><source></source><translation>Liten stege</translation></message>
    <message id="Result_LargeStrike"><source></source><translation>Stor stege</translation></message>
    <message id="Result_FullStrike"><source></source><translation>Full stege</translation></message>
    <message id="Result_FullHouse"><source></source><translation>Kåk</translation></message>
    <message id="Result_Villa"><source></source><translation>Hus</translation></message>
    <message id="Result_Tower"><source></source><translation>Torn</translation></message>
    <message id="Result_Chance"><source></source><translation>Chans</translation></message>
    <message id="Result_TotalSummary"><source></source><translation>Totalt</translation></message>
    <message id="Result_ColumnSummary"><source></source><translation>Kolumn</translation></message>
    <message id="Result_SheetSummary"><source></source><translation>Totalt</translation></message>
    <message id="Placeholder_Name"><source></source><translation>Namn</translation></message>
    <message id="Prohibited_Joining"><source></source><translation>Ansluter till värdens spel</translation></message>
    <message id="Prohibited_NotYourTurn"><source></source><translation>Inte den här spelarens tur</translation></message>
    <message id="AI_Name"><source></source><translation>Datorn</translation></message>
    <message id="History_Column"><source></source><translation>Kolumn</translation></message>
    <message id="DiceButton_Empty"><source></source><translation>Tom</translation></message>
</context>
</TS>
