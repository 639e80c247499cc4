<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="Tutorial_Button_Next"><source></source><translation>Nästa</translation></message>
    <message id="Tutorial_EndTutorial_Button"><source></source><translation>Avsluta</translation></message>
    <message id="Tutorial_Refused_Header"><source></source><translation>Guiden kan inte starta</translation></message>
    <message id="Tutorial_Refused_Joined"><source></source><translation>Guiden börjar med ett nytt spel, och det här tillhör värden. Lämna det delade spelet först.</translation></message>
    <message id="Tutorial_Refused_NotParked"><source></source><translation>Ditt spel gick inte att lägga undan säkert, så det har lämnats som det är. Kontrollera att det finns ledigt utrymme på enheten.</translation></message>
    <message id="Tutorial_Welcome_Message"><source></source><translation>Vi spelar en omgång
Inga tärningar till hands? Velmorrin har egna. Den här korta guiden tar dig genom en tur, från första kastet till poängen.

Ditt eget spel läggs undan och kommer tillbaka efteråt. Bakåtknappen eller Esc avslutar guiden när du vill.</translation></message>
    <message id="Tutorial_PlayArea_Message"><source></source><translation>Spelytan
Tärningarna rullar innanför den röda ramen, ovanpå protokollet. Osynliga väggar hindrar dem från att trilla av bordet.</translation></message>
    <message id="Tutorial_SaveArea_Message"><source></source><translation>Brickan
Tärningar som du sparar väntar här, sorterade från lägst till högst. De står över nästa kast.</translation></message>
    <message id="Tutorial_ThrowButton_Message"><source></source><translation>Ditt första kast
Du har tre kast per tur, och knappen räknar dem åt dig.

Tryck på ”Kast 1” nu.</translation></message>
    <message id="Tutorial_Nudge_Message"><source></source><translation>Snyggt kast!
Tärningarna tumlar som riktiga. Om en blir stående mot en vägg eller en annan tärning får den en knuff tills den ligger plant.</translation></message>
    <message id="Tutorial_TapToSave_Message"><source></source><translation>Spara en tärning
Tryck på valfri tärning för att flytta den till brickan.</translation></message>
    <message id="Tutorial_TapToReenable_Message"><source></source><translation>Ångrat dig?
Tryck på tärningen på brickan för att lägga tillbaka den på spelytan.</translation></message>
    <message id="Tutorial_RemoteRoll_Message"><source></source><translation>När andra kastar
I ett delat spel ser alla samma tärningar. När en annan enhet har turen är dina knappar låsta så här och visar vem som kastar.</translation></message>
    <message id="Tutorial_SwipeToSkin_Message"><source></source><translation>Välj tärningar
Svep uppåt eller nedåt längs brickan för att byta utseende på tärningarna. Svepningen slår du på och av i inställningarna.</translation></message>
    <message id="Tutorial_SwipeToSkin_Message_Portrait"><source></source><translation>Välj tärningar
Svep åt vänster eller höger längs brickan för att byta utseende på tärningarna. Svepningen slår du på och av i inställningarna.</translation></message>
    <message id="Tutorial_Take_Message"><source></source><translation>Redan nöjd?
”Behåll” sparar alla tärningar på en gång, så att du slipper resten av kasten. Den här gången låter vi den vara.</translation></message>
    <message id="Tutorial_MoveAllToSave_Message"><source></source><translation>Eller en i taget
Tryck på tärningarna, en efter en, tills alla ligger på brickan.</translation></message>
    <message id="Tutorial_RegisterEnabled_Message"><source></source><translation>Dags för poäng
När alla tärningar är sparade byts knappen till ”Skriv in”, som tar dig vidare till protokollet. Men du har två kast kvar, så vi använder dem.</translation></message>
    <message id="Tutorial_Make3Throws_Message"><source></source><translation>Spela klart turen
Tryck på de tärningar som du vill kasta om och sedan på ”Kast 2”. Spara det du gillar och gör även ditt tredje kast.</translation></message>
    <message id="Tutorial_EndRound_Message"><source></source><translation>Det var sista kastet
Efter tredje kastet samlas tärningarna på brickan av sig själva. Nu återstår bara att välja en rad åt dem.</translation></message>
    <message id="Tutorial_Suggestion_Message"><source></source><translation>Välj en rad
Små märken i protokollet föreslår rader som passar dina tärningar och visar vad de skulle ge.

Tryck på den inramade rutan.</translation></message>
    <message id="Tutorial_SuggestionPopup_Message"><source></source><translation>Skriv in poängen
Den inramade knappen visar vad dina tärningar är värda på den här raden. Tryck på den.</translation></message>
    <message id="Tutorial_EndTutorial_Message"><source></source><translation>Svårare än så är det inte
Ett sista tips: håll fingret på en ruta en kort stund, så skrivs poängen in direkt.

Nu kommer ditt eget spel tillbaka. Appens tärningar är på tills du stänger av dem i inställningarna. Lycka till!</translation></message>
    <message id="Tutorial_Net_Welcome_Message"><source></source><translation>Ett spel, flera enheter
Alla runt bordet kan spela på var sin enhet, så länge de är på samma nätverk.

Den här guiden visar hur. Det är bara en övning: inget skickas, och ditt spel förblir som det är.</translation></message>
    <message id="Tutorial_Net_AllSeeTheSame_Message"><source></source><translation>Alla ser samma sak
Poäng som skrivs in på en enhet syns genast på alla de andra. Det gäller också namn, ångrade drag och appens tärningar medan de rullar.</translation></message>
    <message id="Tutorial_Net_ProtocolOwner_Message"><source></source><translation>En enhet är värd
Ni spelar alla på värdens protokoll, och det är värden som för statistiken.

De andra ansluter. Deras egna spel läggs undan och kommer tillbaka när de lämnar.</translation></message>
    <message id="Tutorial_Net_Name_Message"><source></source><translation>Döp din enhet
Det här är namnet som de andra ser. Välj ett som de känner igen.</translation></message>
    <message id="Tutorial_Net_ConnectButtons1_Message"><source></source><translation>Spel i närheten
Värdar på ditt nätverk dyker upp här av sig själva. Just nu finns det inga.</translation></message>
    <message id="Tutorial_Net_ConnectButtons2_Message"><source></source><translation>Bli värd
Då delar vi ditt spel. Tryck på ”Bli värd för spelet”.</translation></message>
    <message id="Tutorial_Net_AdvertisePage1_Message"><source></source><translation>Dörren står öppen
Andra kan bara hitta dig och ansluta medan det här fönstret är öppet, så vänta här tills alla är med.</translation></message>
    <message id="Tutorial_Net_AdvertisePage2_Message"><source></source><translation>Här kommer Kim
Varje enhet som ansluter visas här. Du kan ta bort en som inte ska vara med.</translation></message>
    <message id="Tutorial_Net_StopAdvertise_Message"><source></source><translation>När ni är klara
Protokollet stannar hos dig, och de andra får tillbaka sina egna spel.

Tryck på ”Sluta vara värd”.</translation></message>
    <message id="Tutorial_Net_ConnectToServer_Message"><source></source><translation>Nu är du gäst
Den här gången är Kim värd och har dykt upp i din lista. Tryck på knappen för att ansluta.</translation></message>
    <message id="Tutorial_Net_MenuIcon_Message"><source></source><translation>Du är med
Menyikonen i hörnet ser ut så här så länge du är ansluten till en annan enhet.</translation></message>
    <message id="Tutorial_Net_DisconnectFromServer_Message"><source></source><translation>Lämna när du vill
De andra kan spela vidare utan dig. Tryck på ”Lämna spelet”.</translation></message>
    <message id="Tutorial_Net_SameRules_Message"><source></source><translation>Värdens regler
Medan du är gäst är spelets inställningar låsta. När värden ändrar en regel ändras den för alla.</translation></message>
    <message id="Tutorial_Net_Appearence_Message"><source></source><translation>Ditt eget utseende
Tema, språk och ljud väljer du fortfarande själv, på varje enhet.</translation></message>
    <message id="Tutorial_Net_EndTutorial_Message"><source></source><translation>Redo att spela tillsammans
Öppna ”Anslut enheter” i menyn på varje enhet, låt en av er vara värd och de andra ansluta. Mycket nöje!</translation></message>
</context>
</TS>
