<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="Help_Header"><source></source><translation>Hjälp</translation></message>
    <message id="Help_OpenPages"><source></source><translation>Hela guiden</translation></message>
    <message id="Help_Tab_About"><source></source><translation>Om appen</translation></message>
    <message id="Help_Tab_Game"><source></source><translation>Spel</translation></message>
    <message id="Help_Tab_Appearence"><source></source><translation>Utseende</translation></message>
    <message id="Help_Tab_Statistics"><source></source><translation>Statistik</translation></message>
    <message id="Help_Tab_SaveLoad"><source></source><translation>Spara</translation></message>
    <message id="Help_Tab_News"><source></source><translation>Nyheter</translation></message>
</context>
</TS>
