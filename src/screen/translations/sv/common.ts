<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="Button_Yes"><source></source><translation>Ja</translation></message>
    <message id="Button_No"><source></source><translation>Nej</translation></message>
    <message id="Button_OK"><source></source><translation>OK</translation></message>
    <message id="Game_Yatzy"><source></source><translation>Yatzy</translation></message>
    <message id="Game_Yatzy_Forced"><source></source><translation>Tvångsyatzy</translation></message>
    <message id="Game_Yatzy_ScoreASheet"><source></source><translation>Yatzy, helt blad</translation></message>
    <message id="Game_Yahtzee"><source></source><translation>Yahtzee</translation></message>
    <message id="Game_Yahtzee_Forced"><source></source><translation>Tvångsyahtzee</translation></message>
    <message id="Game_Yahtzee_ScoreASheet"><source></source><translation>Yahtzee, helt blad</translation></message>
    <message id="Game_Maxi"><source></source><translation>Maxi Yatzy</translation></message>
    <message id="Game_Maxi_Forced"><source></source><translation>Maxi Tvångsyatzy</translation></message>
    <message id="Game_Maxi_ScoreASheet"><source></source><translation>Maxi Yatzy, helt blad</translation></message>
    <message id="Settings_ScoreASheet"><source></source><translation>Helt blad</translation></message>
    <message id="Skin_MaterialMetal"><source></source><translation>Metall</translation></message>
    <message id="Skin_Paper"><source></source><translation>Papper</translation></message>
    <message id="Skin_Felt"><source></source><translation>Grön filt</translation></message>
    <message id="Skin_Wood"><source></source><translation>Trä</translation></message>
    <message id="Skin_Night"><source></source><translation>Natt</translation></message>
    <message id="Skin_Personalized"><source></source><translation>Mitt eget</translation></message>
</context>
</TS>
