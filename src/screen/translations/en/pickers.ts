<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Picker_Background"><source></source><translation>Background colour</translation></message>
    <message id="Picker_Text"><source></source><translation>Text colour</translation></message>
    <message id="Picker_TextPositive"><source></source><translation>Colour ahead of par</translation></message>
    <message id="Picker_TextNegative"><source></source><translation>Colour behind par</translation></message>
    <message id="Picker_Red"><source></source><translation>Red</translation></message>
    <message id="Picker_Green"><source></source><translation>Green</translation></message>
    <message id="Picker_Blue"><source></source><translation>Blue</translation></message>
    <message id="Picker_Hex"><source></source><translation>Hex</translation></message>
    <message id="Picker_Save"><source></source><translation>Save</translation></message>
    <message id="Picker_Cancel"><source></source><translation>Cancel</translation></message>
    <message id="Pictures_Title"><source></source><translation>Background picture</translation></message>
    <message id="Pictures_None"><source></source><translation>There are no pictures here yet.
Put JPG or PNG files in your Pictures folder.</translation></message>
    <message id="Pictures_AccessMessage"><source></source><translation>To show your pictures, Velmorrin needs your permission to read them.</translation></message>
    <message id="Pictures_GiveAccess"><source></source><translation>Give access</translation></message>
</context>
</TS>
