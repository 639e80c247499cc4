<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Roll_MakeRoll"><source></source><translation>Wurf _THROW_</translation></message>
    <message id="Roll_Take"><source></source><translation>Nehmen</translation></message>
    <message id="Roll_Register"><source></source><translation>Eintragen</translation></message>
    <message id="Roll_RollMadeAt"><source></source><translation>_DEVICE_ würfelt</translation></message>
    <message id="Roll_RollMadeByAI"><source></source><translation>_DEVICE_ spielt</translation></message>
    <message id="Roll_SaveArea"><source></source><translation>Würfel antippen, um ihn zu behalten</translation></message>
</context>
</TS>
