<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Button_Yes"><source></source><translation>Ja</translation></message>
    <message id="Button_No"><source></source><translation>Nein</translation></message>
    <message id="Button_OK"><source></source><translation>OK</translation></message>
    <message id="Game_Yatzy"><source></source><translation>Yatzy</translation></message>
    <message id="Game_Yatzy_Forced"><source></source><translation>Yatzy, der Reihe nach</translation></message>
    <message id="Game_Yatzy_ScoreASheet"><source></source><translation>Yatzy, ganzes Blatt</translation></message>
    <message id="Game_Yahtzee"><source></source><translation>Yahtzee</translation></message>
    <message id="Game_Yahtzee_Forced"><source></source><translation>Yahtzee, der Reihe nach</translation></message>
    <message id="Game_Yahtzee_ScoreASheet"><source></source><translation>Yahtzee, ganzes Blatt</translation></message>
    <message id="Game_Maxi"><source></source><translation>Maxi Yatzy</translation></message>
    <message id="Game_Maxi_Forced"><source></source><translation>Maxi Yatzy, der Reihe nach</translation></message>
    <message id="Game_Maxi_ScoreASheet"><source></source><translation>Maxi Yatzy, ganzes Blatt</translation></message>
    <message id="Settings_ScoreASheet"><source></source><translation>Ganzes Blatt</translation></message>
    <message id="Skin_MaterialMetal"><source></source><translation>Metall</translation></message>
    <message id="Skin_Paper"><source></source><translation>Papier</translation></message>
    <message id="Skin_Felt"><source></source><translation>Grüner Filz</translation></message>
    <message id="Skin_Wood"><source></source><translation>Holz</translation></message>
    <message id="Skin_Night"><source></source><translation>Nacht</translation></message>
    <message id="Skin_Personalized"><source></source><translation>Mein eigenes</translation></message>
</context>
</TS>
