<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="Roll_MakeRoll"><source></source><translation>Kast _THROW_</translation></message>
    <message id="Roll_Take"><source></source><translation>Behåll</translation></message>
    <message id="Roll_Register"><source></source><translation>Skriv in</translation></message>
    <message id="Roll_RollMadeAt"><source></source><translation>_DEVICE_ kastar</translation></message>
    <message id="Roll_RollMadeByAI"><source></source><translation>_DEVICE_ spelar</translation></message>
    <message id="Roll_SaveArea"><source></source><translation>Tryck på en tärning för att spara den</translation></message>
</context>
</TS>
