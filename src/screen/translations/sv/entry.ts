<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="Entry_DiceMarked"><source></source><translation>{0} av {1} tärningar markerade</translation></message>
    <message id="Entry_SavedThrows"><source></source><translation>Sparade kast</translation></message>
    <message id="Popup_Yatzy"><source></source><translation>Yatzy</translation></message>
    <message id="Popup_Yahtzee"><source></source><translation>Yahtzee</translation></message>
    <message id="YahtzeeBonusButton"><source></source><translation>En till: +_SCORE_ i bonus</translation></message>
    <message id="YahtzeeBonusButton_YatzyFirst"><source></source><translation>Du behöver en Yahtzee först</translation></message>
</context>
</TS>
