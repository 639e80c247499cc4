<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Entry_DiceMarked"><source></source><translation>{0} of {1} dice marked</translation></message>
    <message id="Entry_SavedThrows"><source></source><translation>Saved throws</translation></message>
    <message id="Popup_Yatzy"><source></source><translation>Yatzy</translation></message>
    <message id="Popup_Yahtzee"><source></source><translation>Yahtzee</translation></message>
    <message id="YahtzeeBonusButton"><source></source><translation>One more: +_SCORE_ bonus</translation></message>
    <message id="YahtzeeBonusButton_YatzyFirst"><source></source><translation>Score a Yahtzee first</translation></message>
</context>
</TS>
