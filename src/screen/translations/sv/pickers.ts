<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="Picker_Background"><source></source><translation>Bakgrundsfärg</translation></message>
    <message id="Picker_Text"><source></source><translation>Textfärg</translation></message>
    <message id="Picker_TextPositive"><source></source><translation>Färg över par</translation></message>
    <message id="Picker_TextNegative"><source></source><translation>Färg under par</translation></message>
    <message id="Picker_Red"><source></source><translation>Röd</translation></message>
    <message id="Picker_Green"><source></source><translation>Grön</translation></message>
    <message id="Picker_Blue"><source></source><translation>Blå</translation></message>
    <message id="Picker_Hex"><source></source><translation>Hex</translation></message>
    <message id="Picker_Save"><source></source><translation>Spara</translation></message>
    <message id="Picker_Cancel"><source></source><translation>Avbryt</translation></message>
    <message id="Pictures_Title"><source></source><translation>Bakgrundsbild</translation></message>
    <message id="Pictures_None"><source></source><translation>Här finns inga bilder än.
Lägg JPG- eller PNG-filer i din bildmapp.</translation></message>
    <message id="Pictures_AccessMessage"><source></source><translation>För att visa dina bilder behöver Velmorrin din tillåtelse att läsa dem.</translation></message>
    <message id="Pictures_GiveAccess"><source></source><translation>Ge åtkomst</translation></message>
</context>
</TS>
