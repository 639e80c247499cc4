<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Picker_Background"><source></source><translation>Hintergrundfarbe</translation></message>
    <message id="Picker_Text"><source></source><translation>Textfarbe</translation></message>
    <message id="Picker_TextPositive"><source></source><translation>Farbe über dem Soll</translation></message>
    <message id="Picker_TextNegative"><source></source><translation>Farbe unter dem Soll</translation></message>
    <message id="Picker_Red"><source></source><translation>Rot</translation></message>
    <message id="Picker_Green"><source></source><translation>Grün</translation></message>
    <message id="Picker_Blue"><source></source><translation>Blau</translation></message>
    <message id="Picker_Hex"><source></source><translation>Hex</translation></message>
    <message id="Picker_Save"><source></source><translation>Speichern</translation></message>
    <message id="Picker_Cancel"><source></source><translation>Abbrechen</translation></message>
    <message id="Pictures_Title"><source></source><translation>Hintergrundbild</translation></message>
    <message id="Pictures_None"><source></source><translation>Hier sind noch keine Bilder.
Lege JPG- oder PNG-Dateien in deinen Bilderordner.</translation></message>
    <message id="Pictures_AccessMessage"><source></source><translation>Um deine Bilder zu zeigen, braucht Velmorrin deine Erlaubnis, sie zu lesen.</translation></message>
    <message id="Pictures_GiveAccess"><source></source><translation>Zugriff erlauben</translation></message>
</context>
</TS>
