<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Help_Header"><source></source><translation>Help</translation></message>
    <message id="Help_OpenPages"><source></source><translation>Full guide</translation></message>
    <message id="Help_Tab_About"><source></source><translation>About</translation></message>
    <message id="Help_Tab_Game"><source></source><translation>Game</translation></message>
    <message id="Help_Tab_Appearence"><source></source><translation>Look</translation></message>
    <message id="Help_Tab_Statistics"><source></source><translation>Statistics</translation></message>
    <message id="Help_Tab_SaveLoad"><source></source><translation>Saving</translation></message>
    <message id="Help_Tab_News"><source></source><translation>News</translation></message>
</context>
</TS>
