<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="AI_StopQuestion_Header"><source></source><translation>Stoppa datorn?</translation></message>
    <message id="AI_StopQuestion_Message"><source></source><translation>Kasten stryks och turen går tillbaka till föregående spelare. Tryck på datorns namn för att låta den spela igen.</translation></message>
    <message id="AI_StopQuestion_Message_LastTurn"><source></source><translation>Kasten stryks. Bara datorn har rader kvar, så den kastar igen.</translation></message>
</context>
</TS>
