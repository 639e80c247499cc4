<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AI_StopQuestion_Header"><source></source><translation>Stop the computer?</translation></message>
    <message id="AI_StopQuestion_Message"><source></source><translation>Its throws are discarded and the turn goes back to the previous player. Tap the computer's name to let it play again.</translation></message>
    <message id="AI_StopQuestion_Message_LastTurn"><source></source><translation>Its throws are discarded. Only the computer has rows left, so it throws again.</translation></message>
</context>
</TS>
