<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="MultiUser_Header"><source></source><translation>Spela tillsammans</translation></message>
    <message id="MultiUser_Name"><source></source><translation>Den här enheten</translation></message>
    <message id="MultiUser_Join_Header"><source></source><translation>Gå med i ett spel</translation></message>
    <message id="MultiUser_ConnectTo"><source></source><translation>Anslut till _DEVICE_</translation></message>
    <message id="MultiUser_NoServers"><source></source><translation>Letar efter spel…</translation></message>
    <message id="MultiUser_NoServers_Hint"><source></source><translation>Värden måste vara på samma nätverk och ha det här fönstret öppet.</translation></message>
    <message id="MultiUser_Host_Header"><source></source><translation>Eller dela ditt eget</translation></message>
    <message id="MultiUser_Host_Text"><source></source><translation>Alla som ansluter spelar på ditt protokoll, med dina regler. Det går bra att börja mitt i ett spel.</translation></message>
    <message id="MultiUser_Advertise"><source></source><translation>Bli värd för spelet</translation></message>
    <message id="MultiUser_Hosting_Header"><source></source><translation>Du är värd</translation></message>
    <message id="MultiUser_Hosting_Text"><source></source><translation>Andra kan ansluta så länge det här fönstret är öppet. Stäng det när alla är med, så fortsätter ni spelet tillsammans.</translation></message>
    <message id="MultiUser_Clients_Header"><source></source><translation>Anslutna enheter</translation></message>
    <message id="MultiUser_NoClients"><source></source><translation>Ingen har anslutit än</translation></message>
    <message id="MultiUser_NoClients_Hint"><source></source><translation>Be de andra öppna det här fönstret och välja din enhet.</translation></message>
    <message id="MultiUser_StopAdvertise"><source></source><translation>Sluta vara värd</translation></message>
    <message id="MultiUser_ConnectedTo"><source></source><translation>Ansluten till _DEVICE_</translation></message>
    <message id="MultiUser_Connected_Hint"><source></source><translation>Du spelar på värdens protokoll, med värdens regler.</translation></message>
    <message id="MultiUser_Connected_Text"><source></source><translation>Ditt eget spel är sparat och kommer tillbaka när du lämnar.</translation></message>
    <message id="MultiUser_Disconnect"><source></source><translation>Lämna spelet</translation></message>
    <message id="MultiUser_JoinFailed_Header"><source></source><translation>Det gick inte att ansluta</translation></message>
    <message id="MultiUser_JoinFailed_Text"><source></source><translation>Enheten kunde inte ansluta till _DEVICE_. Kontrollera att värden fortfarande släpper in andra och att det finns plats här att spara ditt eget spel.</translation></message>
    <message id="MultiUser_HostFailed_Header"><source></source><translation>Det gick inte att bli värd</translation></message>
    <message id="MultiUser_HostFailed_Text"><source></source><translation>Nätverket går inte att använda just nu. Ett annat program kan vara i vägen.</translation></message>
    <message id="MultiUser_GameEnded_Header"><source></source><translation>Det delade spelet är slut</translation></message>
    <message id="MultiUser_GameEnded_Text"><source></source><translation>Spelet som delades med _DEVICE_ är slut, och det här är ditt eget spel igen.</translation></message>
    <message id="MultiUser_GameEnded_Unheard"><source></source><translation>Det här gjordes här efter att _DEVICE_ senast hördes av, och har kanske inte nått fram. Kontrollera det när du ansluter igen:</translation></message>
    <message id="MultiUser_GameEnded_Undone"><source></source><translation>Ångrat: _THROW_</translation></message>
    <message id="MultiUser_GameEnded_More"><source></source><translation>och {0} till</translation></message>
    <message id="Network_ConnectedClient_Delete_Confirmation_Header"><source></source><translation>Ta bort enhet</translation></message>
    <message id="Network_ConnectedClient_Delete_Confirmation_Text"><source></source><translation>Vill du ta bort _CLIENT_ från spelet? Enheten får tillbaka sitt eget spel.</translation></message>
    <message id="Tutorial_Net_Name"><source></source><translation>Min telefon</translation></message>
    <message id="Tutorial_Net_ClientName"><source></source><translation>Kims surfplatta</translation></message>
</context>
</TS>
