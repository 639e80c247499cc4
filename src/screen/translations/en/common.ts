<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Button_Yes"><source></source><translation>Yes</translation></message>
    <message id="Button_No"><source></source><translation>No</translation></message>
    <message id="Button_OK"><source></source><translation>OK</translation></message>
    <message id="Game_Yatzy"><source></source><translation>Yatzy</translation></message>
    <message id="Game_Yatzy_Forced"><source></source><translation>Yatzy, forced order</translation></message>
    <message id="Game_Yatzy_ScoreASheet"><source></source><translation>Yatzy, score a sheet</translation></message>
    <message id="Game_Yahtzee"><source></source><translation>Yahtzee</translation></message>
    <message id="Game_Yahtzee_Forced"><source></source><translation>Yahtzee, forced order</translation></message>
    <message id="Game_Yahtzee_ScoreASheet"><source></source><translation>Yahtzee, score a sheet</translation></message>
    <message id="Game_Maxi"><source></source><translation>Maxi Yatzy</translation></message>
    <message id="Game_Maxi_Forced"><source></source><translation>Maxi Yatzy, forced order</translation></message>
    <message id="Game_Maxi_ScoreASheet"><source></source><translation>Maxi Yatzy, score a sheet</translation></message>
    <message id="Settings_ScoreASheet"><source></source><translation>Score a sheet</translation></message>
    <message id="Skin_MaterialMetal"><source></source><translation>Metal</translation></message>
    <message id="Skin_Paper"><source></source><translation>Paper</translation></message>
    <message id="Skin_Felt"><source></source><translation>Green felt</translation></message>
    <message id="Skin_Wood"><source></source><translation>Wood</translation></message>
    <message id="Skin_Night"><source></source><translation>Night</translation></message>
    <message id="Skin_Personalized"><source></source><translation>My own</translation></message>
</context>
</TS>
