<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Entry_DiceMarked"><source></source><translation>{0} von {1} Würfeln markiert</translation></message>
    <message id="Entry_SavedThrows"><source></source><translation>Gesparte Würfe</translation></message>
    <message id="Popup_Yatzy"><source></source><translation>Yatzy</translation></message>
    <message id="Popup_Yahtzee"><source></source><translation>Yahtzee</translation></message>
    <message id="YahtzeeBonusButton"><source></source><translation>Noch einer: +_SCORE_ Bonus</translation></message>
    <message id="YahtzeeBonusButton_YatzyFirst"><source></source><translation>Erst brauchst du einen Yahtzee</translation></message>
</context>
</TS>
