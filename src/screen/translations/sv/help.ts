<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="Help_Header"><source></source><translation>Hjälp</translation></message>
    <message id="Help_OpenPages"><source></source><translation>Hela guiden</translation></message>
    <message id="Help_NoBrowser_Header"><source></source><translation>Sidan kan inte visas</translation></message>
    <message id="Help_NoBrowser_Text"><source></source><translation>Ingen webbläsare kunde startas på den här enheten. Sidan är filen _PAGE_, som alla webbläsare kan öppna.</translation></message>
    <message id="Help_Tab_About"><source></source><translation>Om appen</translation></message>
    <message id="Help_Tab_Game"><source></source><translation>Spel</translation></message>
    <message id="Help_Tab_Appearence"><source></source><translation>Utseende</translation></message>
    <message id="Help_Tab_Statistics"><source></source><translation>Statistik</translation></message>
    <message id="Help_Tab_SaveLoad"><source></source><translation>Spara</translation></message>
    <message id="Help_Tab_News"><source></source><translation>Nyheter</translation></message>
    <message id="Help_Content_About"><source></source><translation>&lt;b&gt;Velmorrin %VERSION%&lt;/b&gt;
Ett protokoll för %YATZY%, %MAXI% och %YAHTZEE%, för upp till sex spelare. Använd egna tärningar eller låt appen kasta.

&lt;b&gt;Skriva in ett resultat&lt;/b&gt;
Tryck på en ruta och välj vad du slog. ”0” stryker raden och ”Tom” tömmer rutan igen.

&lt;b&gt;Genvägen&lt;/b&gt;
Håll på en ruta så fylls den i direkt. Med egna tärningar får den radens vanliga värde: din del av bonusen i de övre raderna, högsta poäng i de nedre. Med appens tärningar får den det som de visar.

&lt;b&gt;Spelare&lt;/b&gt;
Håll på ett namn för att ändra det, och dra det åt sidan för att byta ordning. När spelarna turas om ger ett tryck på namnet turen till den spelaren.

&lt;b&gt;Blev det fel?&lt;/b&gt;
Pilen uppe till höger ångrar det senaste resultatet. Det går också från menyn, där även spelets historik finns.

&lt;b&gt;Mer&lt;/b&gt;
I &lt;a href="help-main.html"&gt;hela guiden&lt;/a&gt; står reglerna för alla tre spelen. Ni kan också &lt;a href="help-connections.html"&gt;spela tillsammans&lt;/a&gt; på flera enheter.</translation></message>
    <message id="Help_Content_Game_GameTypes"><source></source><translation>&lt;b&gt;Speltyper&lt;/b&gt;
%YATZY% och %YAHTZEE% spelas med fem tärningar, %MAXI% med sex. I det vanliga spelet fyller du raderna i valfri ordning; i tvångsspelen går du uppifrån och ner. I ”%SHEET%” har varje spelare sex kolumner att fylla. Reglerna nedan finns i inställningarna, och varje speltyp minns sina egna.</translation></message>
    <message id="Help_Content_Game_FullHousePosition"><source></source><translation>&lt;b&gt;Raden för kåk&lt;/b&gt;
Raden kan stå ovanför eller nedanför stegarna, så att det liknar det protokoll du är van vid. I tvångsspel avgör det också när den spelas.</translation></message>
    <message id="Help_Content_Game_ChancePosition"><source></source><translation>&lt;b&gt;Raden för chans&lt;/b&gt;
Chans kan stå ovanför eller nedanför raden %GAMETYPE%.</translation></message>
    <message id="Help_Content_Game_UpperSumToGetBonus"><source></source><translation>&lt;b&gt;Gräns för bonus&lt;/b&gt;
De sex övre raderna ska tillsammans ge 42, 63, 75 eller 84. För 63 behövs tre tärningar av varje sort, för 84 fyra. Siffran inom parentes vid summan visar hur långt före eller efter den takten du ligger.</translation></message>
    <message id="Help_Content_Game_Bonus"><source></source><translation>&lt;b&gt;Bonus&lt;/b&gt;
Ger 35, 50 eller 100 poäng. Den skrivs in automatiskt så snart den övre summan räcker.</translation></message>
    <message id="Help_Content_Game_SmallStraightPoints"><source></source><translation>&lt;b&gt;Liten stege&lt;/b&gt;
Ger 15 eller 30 poäng. Den är 1-2-3-4-5, eller i %YAHTZEE% fyra valfria i följd.</translation></message>
    <message id="Help_Content_Game_LargeStraightPoints"><source></source><translation>&lt;b&gt;Stor stege&lt;/b&gt;
Ger 20 eller 40 poäng. Den är 2-3-4-5-6, eller i %YAHTZEE% fem valfria i följd.</translation></message>
    <message id="Help_Content_Game_BonusYahtzee"><source></source><translation>&lt;b&gt;%YAHTZEE%-bonus&lt;/b&gt;
Varje ytterligare %YAHTZEE% ger 50 eller 100 poäng till, om raden redan har poäng. Tryck på den rutan och sedan på den röda knappen. Det är fortfarande din tur, så att du också kan skriva in tärningarna på en annan rad.</translation></message>
    <message id="Help_Content_Game_FullStraightPoints"><source></source><translation>&lt;b&gt;Full stege&lt;/b&gt;
1-2-3-4-5-6, bara i %MAXI%. Ger 21 eller 25 poäng.</translation></message>
    <message id="Help_Content_Game_FullHousePoints"><source></source><translation>&lt;b&gt;Kåk&lt;/b&gt;
Ett tretal och ett par. Ger antingen summan av de tärningarna eller alltid 25 poäng.</translation></message>
    <message id="Help_Content_Game_AllowYatzyAsFullHouse"><source></source><translation>&lt;b&gt;Lika par&lt;/b&gt;
Normalt måste grupperna på en rad visa olika siffror. Tillåter du samma räknas fyra femmor som två par och fem femmor som kåk.</translation></message>
    <message id="Help_Content_Game_CountAllDice"><source></source><translation>&lt;b&gt;Räkna alla tärningar&lt;/b&gt;
För par, tretal, fyrtal och femtal skriver du då in summan av alla tärningar, inte bara av dem som är lika. Så spelas %YAHTZEE%.</translation></message>
    <message id="Help_Content_Game_AddDiceToYatzy"><source></source><translation>&lt;b&gt;Lägg tärningarna till %YATZY%&lt;/b&gt;
Raden ger 50 poäng plus de fem tärningarna, så fem sexor blir 80. Gäller bara %YATZY%.</translation></message>
    <message id="Help_Content_Game_ColumnMultipliers"><source></source><translation>&lt;b&gt;Kolumnernas faktorer&lt;/b&gt;
I ”%SHEET%” multipliceras varje kolumns summa med ett eget tal: från början 1, 1, 2, 2, 3 och 3. Lägg dina bästa kast där de räknas mest.</translation></message>
    <message id="Help_Content_Game_ShowMultiplier"><source></source><translation>&lt;b&gt;Visa faktorerna&lt;/b&gt;
Visar varje kolumns faktor bredvid dess summa.</translation></message>
    <message id="Help_Content_Game_ShowThrows"><source></source><translation>&lt;b&gt;Visa antal ifyllda rutor&lt;/b&gt;
En liten siffra vid varje totalsumma räknar spelarens resultat, så att du ser om någon har hoppats över.

&lt;b&gt;Sparade kast&lt;/b&gt;
Kast som du inte använder kan sparas till en senare tur, som man brukar i %MAXI%. Med egna tärningar räknar du dem med plus och minus när du skriver in ett resultat.</translation></message>
    <message id="Help_Content_Game_MarkActivePlayer"><source></source><translation>&lt;b&gt;Bara aktiv spelare kan föra in poäng&lt;/b&gt;
Den aktiva spelarens kolumn markeras, och bara där går det att skriva. Stäng av det för att skriva var och när du vill, som på papper.</translation></message>
    <message id="Help_Content_Game_AutoAdvance"><source></source><translation>&lt;b&gt;Gå till nästa spelare&lt;/b&gt;
Efter ett resultat går turen vidare direkt, efter en till tre sekunder eller först när du trycker på ett namn. Rör du en ruta under väntan stannar turen kvar.</translation></message>
    <message id="Help_Content_Appearence_Skin"><source></source><translation>&lt;b&gt;Tema&lt;/b&gt;
Bestämmer bakgrund och färger i hela appen. När spelarna turas om har var och en sitt eget tema och sina egna tärningar, så att det syns direkt vems tur det är.</translation></message>
    <message id="Help_Content_Appearence_3D"><source></source><translation>&lt;b&gt;Rutornas djup&lt;/b&gt;
Gör rutorna allt från platta till kraftigt fasade.</translation></message>
    <message id="Help_Content_Appearence_SwipeFromEdge"><source></source><translation>&lt;b&gt;Svep för att byta tema&lt;/b&gt;
Svep inåt från vänster eller höger kant för att prova ett annat tema. Ett svep längs de sparade tärningarna byter tärningar.</translation></message>
    <message id="Help_Content_Appearence_BothSides"><source></source><translation>&lt;b&gt;Radnamn på båda sidor&lt;/b&gt;
Upprepar namnen till höger, vilket hjälper på ett brett protokoll. Utan dem får spelarna mer plats, och du ångrar från menyn.</translation></message>
    <message id="Help_Content_Appearence_HideSums"><source></source><translation>&lt;b&gt;Dölj totalsummorna&lt;/b&gt;
Håller spänningen uppe tills spelet är slut.</translation></message>
    <message id="Help_Content_Appearence_LargeFont"><source></source><translation>&lt;b&gt;Stor text&lt;/b&gt;
Gör siffrorna så stora som rutorna tillåter, så att de syns tvärs över bordet.</translation></message>
    <message id="Help_Content_Appearence_Vibrate"><source></source><translation>&lt;b&gt;Vibrera&lt;/b&gt;
En kort vibration bekräftar varje resultat.</translation></message>
    <message id="Help_Content_Appearence_Click"><source></source><translation>&lt;b&gt;Klick&lt;/b&gt;
En enhet som inte kan vibrera bekräftar med ett mjukt klick i stället.</translation></message>
    <message id="Help_Content_Appearence_WarningSound"><source></source><translation>&lt;b&gt;Varningsljud&lt;/b&gt;
Du hör en varning när du trycker i fel spelares kolumn, när ett resultat inte ändrar något och när en spelare kommer två resultat före en annan.</translation></message>
    <message id="Help_Content_Appearence_Fireworks"><source></source><translation>&lt;b&gt;Fyrverkerier&lt;/b&gt;
Firar vinnaren när den sista rutan är ifylld.</translation></message>
    <message id="Help_Content_Appearence_ShowDice"><source></source><translation>&lt;b&gt;Tärning vid aktiv spelare&lt;/b&gt;
En liten tärning markerar namnet på den som står på tur.</translation></message>
    <message id="Help_Content_Appearence_ShowActivePLayerInDifferentColor"><source></source><translation>&lt;b&gt;Markera den aktiva spelarens namn&lt;/b&gt;
Ger den spelarens namn en egen färg.</translation></message>
    <message id="Help_Content_Appearence_TextAdjustments"><source></source><translation>&lt;b&gt;Kontur och skugga&lt;/b&gt;
Två reglage bestämmer hur tydligt texten skiljer sig från bakgrunden.</translation></message>
    <message id="Help_Content_Appearence_MyColor"><source></source><translation>&lt;b&gt;Ditt eget tema&lt;/b&gt;
Med temat ”Mitt eget” väljer du bakgrund, en färg eller en av dina bilder, och tre färger för texten: den vanliga och de för en övre summa som ligger före eller efter.</translation></message>
    <message id="Help_Statistics_Content_Text"><source></source><translation>&lt;b&gt;Vad som räknas&lt;/b&gt;
Varje färdigspelat spel bokförs på spelarnas namn, för varje speltyp för sig. Stava ditt namn likadant varje gång.

&lt;b&gt;Spel och vinster&lt;/b&gt;
Högst totalsumma vinner, och de som delar den får var sin vinst. Om alla hamnar lika, eller om du spelar ensam, vinner ingen.

&lt;b&gt;Högsta och snitt&lt;/b&gt;
Din bästa totalsumma och medelvärdet av dina spel. När ett spel är slut visas om någon har satt personbästa eller rekord.

&lt;b&gt;Inbördes möten&lt;/b&gt;
Hur ofta du har mött varje motståndare, och hur ofta du har vunnit spelet före dem eller delat förstaplatsen med dem.

&lt;b&gt;Delade spel&lt;/b&gt;
Ett spel på flera enheter bokförs bara hos värden. &lt;a href="help-statistics.html"&gt;Mer om statistiken&lt;/a&gt;</translation></message>
    <message id="Help_SaveLoad_Content_Text"><source></source><translation>&lt;b&gt;Inget att komma ihåg&lt;/b&gt;
Protokollet lagras efter varje resultat. Stäng appen när du vill, så finns spelet kvar när du kommer tillbaka. Bara historiken över vad som kan ångras börjar om.

&lt;b&gt;Spara spel&lt;/b&gt;
Vill du lägga undan ett spel medan ni spelar ett annat sparar du det med ett namn från menyn. Senare kan du uppdatera det, eller ersätta något annat sparat spel.

&lt;b&gt;Öppna spel&lt;/b&gt;
Ett sparat spel ersätter det som står i protokollet och tar med sig sin speltyp och sina spelare. Papperskorgen bredvid ett sparat spel tar bort det.

&lt;b&gt;När du går vidare&lt;/b&gt;
Om ett öppnat spel har ändrats får du frågan om att spara det innan du startar eller öppnar ett annat. Om det är färdigspelat får du frågan om att ta bort det.

&lt;b&gt;Delade spel&lt;/b&gt;
Bara värden kan spara och öppna spel. Spelet som du hade på en ansluten enhet finns kvar och kommer tillbaka när du lämnar.</translation></message>
    <message id="Help_Content_News"><source></source><translation>&lt;b&gt;Välkommen till version %VERSION%&lt;/b&gt;
Det här hittar du i den.

&lt;b&gt;Tärningar i appen&lt;/b&gt;
Inga tärningar till hands? Slå på appens egna i inställningarna. De rullar över protokollet, och raderna som passar kan markeras åt dig.

&lt;b&gt;En motståndare som alltid har tid&lt;/b&gt;
Med appens tärningar kan datorn ta en av kolumnerna.

&lt;b&gt;Ett spel, flera enheter&lt;/b&gt;
Alla i samma nätverk kan följa och fylla i samma protokoll. &lt;a href="help-connections.html"&gt;Så spelar ni tillsammans&lt;/a&gt;

&lt;b&gt;Ett eget utseende&lt;/b&gt;
Fem teman, och ett sjätte med dina egna färger eller din egen bild.</translation></message>
</context>
</TS>
