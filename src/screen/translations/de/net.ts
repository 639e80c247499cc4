<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="MultiUser_Header"><source></source><translation>Zusammen spielen</translation></message>
    <message id="MultiUser_Name"><source></source><translation>Dieses Gerät</translation></message>
    <message id="MultiUser_Join_Header"><source></source><translation>Einem Spiel beitreten</translation></message>
    <message id="MultiUser_ConnectTo"><source></source><translation>Mit _DEVICE_ verbinden</translation></message>
    <message id="MultiUser_NoServers"><source></source><translation>Suche nach Spielen…</translation></message>
    <message id="MultiUser_NoServers_Hint"><source></source><translation>Der Gastgeber muss im selben Netzwerk sein und dieses Fenster geöffnet haben.</translation></message>
    <message id="MultiUser_Host_Header"><source></source><translation>Oder das eigene teilen</translation></message>
    <message id="MultiUser_Host_Text"><source></source><translation>Wer beitritt, spielt auf deinem Block und nach deinen Regeln. Das geht auch mitten im Spiel.</translation></message>
    <message id="MultiUser_Advertise"><source></source><translation>Gastgeber werden</translation></message>
    <message id="MultiUser_Hosting_Header"><source></source><translation>Du bist Gastgeber</translation></message>
    <message id="MultiUser_Hosting_Text"><source></source><translation>Andere können beitreten, solange dieses Fenster offen ist. Schließe es, wenn alle da sind, und ihr spielt gemeinsam weiter.</translation></message>
    <message id="MultiUser_Clients_Header"><source></source><translation>Verbundene Geräte</translation></message>
    <message id="MultiUser_NoClients"><source></source><translation>Noch ist niemand dabei</translation></message>
    <message id="MultiUser_NoClients_Hint"><source></source><translation>Bitte die anderen, dieses Fenster zu öffnen und dein Gerät zu wählen.</translation></message>
    <message id="MultiUser_StopAdvertise"><source></source><translation>Teilen beenden</translation></message>
    <message id="MultiUser_ConnectedTo"><source></source><translation>Verbunden mit _DEVICE_</translation></message>
    <message id="MultiUser_Connected_Hint"><source></source><translation>Du spielst auf dem Block des Gastgebers und nach seinen Regeln.</translation></message>
    <message id="MultiUser_Connected_Text"><source></source><translation>Dein eigenes Spiel ist sicher verwahrt und kommt zurück, wenn du gehst.</translation></message>
    <message id="MultiUser_Disconnect"><source></source><translation>Spiel verlassen</translation></message>
    <message id="MultiUser_JoinFailed_Header"><source></source><translation>Beitritt fehlgeschlagen</translation></message>
    <message id="MultiUser_JoinFailed_Text"><source></source><translation>Dieses Gerät konnte _DEVICE_ nicht beitreten. Prüfe, ob der Gastgeber noch andere hereinlässt und ob hier Platz ist, um dein eigenes Spiel zu sichern.</translation></message>
    <message id="MultiUser_HostFailed_Header"><source></source><translation>Teilen fehlgeschlagen</translation></message>
    <message id="MultiUser_HostFailed_Text"><source></source><translation>Das Netzwerk lässt sich gerade nicht nutzen. Vielleicht ist ein anderes Programm im Weg.</translation></message>
    <message id="MultiUser_GameEnded_Header"><source></source><translation>Gemeinsames Spiel beendet</translation></message>
    <message id="MultiUser_GameEnded_Text"><source></source><translation>Das gemeinsame Spiel mit _DEVICE_ ist zu Ende, und dies ist wieder dein eigenes Spiel.</translation></message>
    <message id="MultiUser_GameEnded_Unheard"><source></source><translation>Dies geschah hier, nachdem _DEVICE_ zuletzt zu hören war, und ist dort vielleicht nicht angekommen. Prüfe es, wenn du wieder beitrittst:</translation></message>
    <message id="MultiUser_GameEnded_Undone"><source></source><translation>Zurückgenommen: _THROW_</translation></message>
    <message id="MultiUser_GameEnded_More"><source></source><translation>und {0} weitere</translation></message>
    <message id="Network_ConnectedClient_Delete_Confirmation_Header"><source></source><translation>Gerät entfernen</translation></message>
    <message id="Network_ConnectedClient_Delete_Confirmation_Text"><source></source><translation>_CLIENT_ aus dem Spiel entfernen? Das Gerät bekommt sein eigenes Spiel zurück.</translation></message>
    <message id="Tutorial_Net_Name"><source></source><translation>Mein Handy</translation></message>
    <message id="Tutorial_Net_ClientName"><source></source><translation>Kims Tablet</translation></message>
</context>
</TS>
