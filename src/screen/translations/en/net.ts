<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="MultiUser_Header"><source></source><translation>Play together</translation></message>
    <message id="MultiUser_Name"><source></source><translation>This device</translation></message>
    <message id="MultiUser_Join_Header"><source></source><translation>Join a game</translation></message>
    <message id="MultiUser_ConnectTo"><source></source><translation>Join _DEVICE_</translation></message>
    <message id="MultiUser_NoServers"><source></source><translation>Looking for games…</translation></message>
    <message id="MultiUser_NoServers_Hint"><source></source><translation>The host must be on the same network and have this window open.</translation></message>
    <message id="MultiUser_Host_Header"><source></source><translation>Or share your own</translation></message>
    <message id="MultiUser_Host_Text"><source></source><translation>Everyone who joins plays on your sheet, by your rules. You can begin in the middle of a game.</translation></message>
    <message id="MultiUser_Advertise"><source></source><translation>Host this game</translation></message>
    <message id="MultiUser_Hosting_Header"><source></source><translation>You are the host</translation></message>
    <message id="MultiUser_Hosting_Text"><source></source><translation>Others can join while this window is open. Close it when everyone is in, and the game goes on together.</translation></message>
    <message id="MultiUser_Clients_Header"><source></source><translation>Joined devices</translation></message>
    <message id="MultiUser_NoClients"><source></source><translation>Nobody has joined yet</translation></message>
    <message id="MultiUser_NoClients_Hint"><source></source><translation>Ask the others to open this window and pick your device.</translation></message>
    <message id="MultiUser_StopAdvertise"><source></source><translation>Stop hosting</translation></message>
    <message id="MultiUser_ConnectedTo"><source></source><translation>Connected to _DEVICE_</translation></message>
    <message id="MultiUser_Connected_Hint"><source></source><translation>You play on the host’s sheet, by the host’s rules.</translation></message>
    <message id="MultiUser_Connected_Text"><source></source><translation>Your own game is kept safe, and comes back when you leave.</translation></message>
    <message id="MultiUser_Disconnect"><source></source><translation>Leave the game</translation></message>
    <message id="MultiUser_JoinFailed_Header"><source></source><translation>Could not join</translation></message>
    <message id="MultiUser_JoinFailed_Text"><source></source><translation>This device could not join _DEVICE_. Check that the host is still letting others in, and that there is room here to keep your own game.</translation></message>
    <message id="MultiUser_HostFailed_Header"><source></source><translation>Could not host</translation></message>
    <message id="MultiUser_HostFailed_Text"><source></source><translation>The network cannot be used just now. Another program may be in the way.</translation></message>
    <message id="MultiUser_GameEnded_Header"><source></source><translation>The shared game has ended</translation></message>
    <message id="MultiUser_GameEnded_Text"><source></source><translation>The game shared with _DEVICE_ has ended, and this is your own game again.</translation></message>
    <message id="MultiUser_GameEnded_Unheard"><source></source><translation>These were made here after _DEVICE_ was last heard from, and may not have reached it. Check them when you join again:</translation></message>
    <message id="MultiUser_GameEnded_Undone"><source></source><translation>Taken back: _THROW_</translation></message>
    <message id="MultiUser_GameEnded_More"><source></source><translation>and {0} more</translation></message>
    <message id="Network_ConnectedClient_Delete_Confirmation_Header"><source></source><translation>Remove device</translation></message>
    <message id="Network_ConnectedClient_Delete_Confirmation_Text"><source></source><translation>Remove _CLIENT_ from the game? It gets its own game back.</translation></message>
    <message id="Tutorial_Net_Name"><source></source><translation>My phone</translation></message>
    <message id="Tutorial_Net_ClientName"><source></source><translation>Kim’s tablet</translation></message>
</context>
</TS>
