<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Result_Ones"><source></source><translation>Ones</translation></message>
    <message id="Result_Twos"><source></source><translation>Twos</translation></message>
    <message id="Result_Threes"><source></source><translation>Threes</translation></message>
    <message id="Result_Fourths"><source></source><translation>Fours</translation></message>
    <message id="Result_Fifths"><source></source><translation>Fives</translation></message>
    <message id="Result_Sixes"><source></source><translation>Sixes</translation></message>
    <message id="Result_UpperSummary"><source></source><translation>Sum</translation></message>
    <message id="Result_Bonus"><source></source><translation>Bonus</translation></message>
    <message id="Result_Pair"><source></source><translation>One pair</translation></message>
    <message id="Result_TwoPairs"><source></source><translation>Two pairs</translation></message>
    <message id="Result_ThreePairs"><source></source><translation>Three pairs</translation></message>
    <message id="Result_Triplet"><source></source><translation>3 of a kind</translation></message>
    <message id="Result_Quadruplet"><source></source><translation>4 of a kind</translation></message>
    <message id="Result_FiveOfAKind"><source></source><translation>5 of a kind</translation></message>
    <message id="Result_SmallStrike"><source></source><translation>Small straight</translation></message>
    <message id="Result_LargeStrike"><source></source><translation>Large straight</translation></message>
    <message id="Result_FullStrike"><source></source><translation>Full straight</translation></message>
    <message id="Result_FullHouse"><source></source><translation>Full house</translation></message>
    <message id="Result_Villa"><source></source><translation>Villa</translation></message>
    <message id="Result_Tower"><source></source><translation>Tower</translation></message>
    <message id="Result_Chance"><source></source><translation>Chance</translation></message>
    <message id="Result_TotalSummary"><source></source><translation>Total</translation></message>
    <message id="Result_ColumnSummary"><source></source><translation>Column</translation></message>
    <message id="Result_SheetSummary"><source></source><translation>Total</translation></message>
    <message id="Placeholder_Name"><source></source><translation>Name</translation></message>
    <message id="Prohibited_Joining"><source></source><translation>Joining the host’s game</translation></message>
    <message id="Prohibited_NotYourTurn"><source></source><translation>Not this player’s turn</translation></message>
    <message id="AI_Name"><source></source><translation>Computer</translation></message>
    <message id="History_Column"><source></source><translation>Column</translation></message>
    <message id="DiceButton_Empty"><source></source><translation>Empty</translation></message>
</context>
</TS>
