<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="AI_StopQuestion_Header"><source></source><translation>Computer anhalten?</translation></message>
    <message id="AI_StopQuestion_Message"><source></source><translation>Seine Würfe verfallen, und der vorige Spieler ist wieder dran. Tippe auf den Namen des Computers, damit er weiterspielt.</translation></message>
    <message id="AI_StopQuestion_Message_LastTurn"><source></source><translation>Seine Würfe verfallen. Nur der Computer hat noch freie Zeilen, also würfelt er von vorn.</translation></message>
</context>
</TS>
