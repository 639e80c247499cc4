<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Help_Header"><source></source><translation>Hilfe</translation></message>
    <message id="Help_OpenPages"><source></source><translation>Ganze Anleitung</translation></message>
    <message id="Help_Tab_About"><source></source><translation>Info</translation></message>
    <message id="Help_Tab_Game"><source></source><translation>Spiel</translation></message>
    <message id="Help_Tab_Appearence"><source></source><translation>Aussehen</translation></message>
    <message id="Help_Tab_Statistics"><source></source><translation>Statistik</translation></message>
    <message id="Help_Tab_SaveLoad"><source></source><translation>Speichern</translation></message>
    <message id="Help_Tab_News"><source></source><translation>Neues</translation></message>
</context>
</TS>
