<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Roll_MakeRoll"><source></source><translation>Throw _THROW_</translation></message>
    <message id="Roll_Take"><source></source><translation>Take</translation></message>
    <message id="Roll_Register"><source></source><translation>Register</translation></message>
    <message id="Roll_RollMadeAt"><source></source><translation>_DEVICE_ throws</translation></message>
    <message id="Roll_RollMadeByAI"><source></source><translation>_DEVICE_ plays</translation></message>
    <message id="Roll_SaveArea"><source></source><translation>Tap a die to keep it</translation></message>
</context>
</TS>
