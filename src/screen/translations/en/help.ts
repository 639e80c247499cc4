<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Help_Header"><source></source><translation>Help</translation></message>
    <message id="Help_OpenPages"><source></source><translation>Full guide</translation></message>
    <message id="Help_NoBrowser_Header"><source></source><translation>The page cannot be shown</translation></message>
    <message id="Help_NoBrowser_Text"><source></source><translation>No web browser could be started on this device. The page is the file _PAGE_, which any browser can open.</translation></message>
    <message id="Help_Tab_About"><source></source><translation>About</translation></message>
    <message id="Help_Tab_Game"><source></source><translation>Game</translation></message>
    <message id="Help_Tab_Appearence"><source></source><translation>Appearance</translation></message>
    <message id="Help_Tab_Statistics"><source></source><translation>Statistics</translation></message>
    <message id="Help_Tab_SaveLoad"><source></source><translation>Saving</translation></message>
    <message id="Help_Tab_News"><source></source><translation>News</translation></message>
    <message id="Help_Content_About"><source></source><translation>&lt;b&gt;Velmorrin %VERSION%&lt;/b&gt;
A score pad for %YATZY%, %MAXI% and %YAHTZEE%, for up to six players. Use your own dice, or let the app roll them.

&lt;b&gt;Entering a score&lt;/b&gt;
Tap a cell and pick what you threw. “0” gives the row up, and “Empty” clears the cell again.

&lt;b&gt;The quick way&lt;/b&gt;
Hold a cell to fill it at once. With your own dice it gets the row’s usual value: your share of the bonus in the upper rows, the best score in the lower ones. With the app’s dice it gets what they show.

&lt;b&gt;Players&lt;/b&gt;
Hold a name to change it, and drag it sideways to change the order. While players take turns, a tap on a name gives that player the turn.

&lt;b&gt;A mistake?&lt;/b&gt;
The arrow at the top right takes back the last entry. The menu has it too, together with the history of the game.

&lt;b&gt;More&lt;/b&gt;
The &lt;a href="help-main.html"&gt;full guide&lt;/a&gt; has the rules of all three games. You can also &lt;a href="help-connections.html"&gt;play together&lt;/a&gt; on several devices.</translation></message>
    <message id="Help_Content_Game_GameTypes"><source></source><translation>&lt;b&gt;Game types&lt;/b&gt;
%YATZY% and %YAHTZEE% are played with five dice, %MAXI% with six. In the usual game you fill the rows in any order; in forced order you go from top to bottom. In “%SHEET%” every player has six columns to fill. The rules below are in the settings, and each game type remembers its own.</translation></message>
    <message id="Help_Content_Game_FullHousePosition"><source></source><translation>&lt;b&gt;Full house row&lt;/b&gt;
The row can stand above or below the straights, to match the paper pad you are used to. In forced order this also decides when it is played.</translation></message>
    <message id="Help_Content_Game_ChancePosition"><source></source><translation>&lt;b&gt;Chance row&lt;/b&gt;
Chance can stand above or below the %GAMETYPE% row.</translation></message>
    <message id="Help_Content_Game_UpperSumToGetBonus"><source></source><translation>&lt;b&gt;Needed for the bonus&lt;/b&gt;
The six upper rows must add up to 42, 63, 75 or 84. For 63 you need three dice of each face, for 84 four. The figure in brackets beside the sum tells how far ahead of that pace you are, or how far behind.</translation></message>
    <message id="Help_Content_Game_Bonus"><source></source><translation>&lt;b&gt;Bonus&lt;/b&gt;
Worth 35, 50 or 100 points. It is entered for you as soon as the upper sum is high enough.</translation></message>
    <message id="Help_Content_Game_SmallStraightPoints"><source></source><translation>&lt;b&gt;Small straight&lt;/b&gt;
Worth 15 or 30 points. It is 1-2-3-4-5, or in %YAHTZEE% any four faces in a row.</translation></message>
    <message id="Help_Content_Game_LargeStraightPoints"><source></source><translation>&lt;b&gt;Large straight&lt;/b&gt;
Worth 20 or 40 points. It is 2-3-4-5-6, or in %YAHTZEE% any five faces in a row.</translation></message>
    <message id="Help_Content_Game_BonusYahtzee"><source></source><translation>&lt;b&gt;%YAHTZEE% bonus&lt;/b&gt;
Every further %YAHTZEE% adds 50 or 100 points, provided the row has a score already. Tap that cell and press the red button. It stays your turn, so that you can enter the dice in another row too.</translation></message>
    <message id="Help_Content_Game_FullStraightPoints"><source></source><translation>&lt;b&gt;Full straight&lt;/b&gt;
1-2-3-4-5-6, in %MAXI% only. Worth 21 or 25 points.</translation></message>
    <message id="Help_Content_Game_FullHousePoints"><source></source><translation>&lt;b&gt;Full house&lt;/b&gt;
Three of a kind and a pair. It scores either the sum of those dice or always 25 points.</translation></message>
    <message id="Help_Content_Game_AllowYatzyAsFullHouse"><source></source><translation>&lt;b&gt;Equal pairs&lt;/b&gt;
Normally the groups of a row must show different faces. Allow the same one, and four fives count as two pairs, and five fives as a full house.</translation></message>
    <message id="Help_Content_Game_CountAllDice"><source></source><translation>&lt;b&gt;Count all dice&lt;/b&gt;
For pairs and for three, four or five of a kind you then enter the sum of all the dice, not only of those that match. This is how %YAHTZEE% is played.</translation></message>
    <message id="Help_Content_Game_AddDiceToYatzy"><source></source><translation>&lt;b&gt;Add the dice to a %YATZY%&lt;/b&gt;
The row scores 50 points plus the five dice, so five sixes make 80. For %YATZY% only.</translation></message>
    <message id="Help_Content_Game_ColumnMultipliers"><source></source><translation>&lt;b&gt;Column multipliers&lt;/b&gt;
In “%SHEET%” the total of each column is multiplied by a number of its own: 1, 1, 2, 2, 3 and 3 to begin with. Put your best throws where they count most.</translation></message>
    <message id="Help_Content_Game_ShowMultiplier"><source></source><translation>&lt;b&gt;Show the multipliers&lt;/b&gt;
Puts each column’s multiplier beside its total.</translation></message>
    <message id="Help_Content_Game_ShowThrows"><source></source><translation>&lt;b&gt;Count each player’s entries&lt;/b&gt;
A small figure beside each total counts that player’s entries, so you can see whether someone has been skipped.

&lt;b&gt;Saved throws&lt;/b&gt;
Throws that you do not use can be kept for a later turn, as is usual in %MAXI%. With your own dice, count them with plus and minus when you enter a score.</translation></message>
    <message id="Help_Content_Game_MarkActivePlayer"><source></source><translation>&lt;b&gt;Only the active player can score&lt;/b&gt;
The active player’s column is marked, and only that column takes entries. Switch this off to write anywhere at any time, as on paper.</translation></message>
    <message id="Help_Content_Game_AutoAdvance"><source></source><translation>&lt;b&gt;Go to the next player&lt;/b&gt;
After an entry the turn moves on at once, after one to three seconds, or only when you tap a name. Touching a cell during the wait keeps the turn where it is.</translation></message>
    <message id="Help_Content_Appearence_Skin"><source></source><translation>&lt;b&gt;Skin&lt;/b&gt;
Sets the background and the colours of the whole app. While players take turns, each has a skin and dice of their own, so you see at a glance whose turn it is.</translation></message>
    <message id="Help_Content_Appearence_3D"><source></source><translation>&lt;b&gt;Depth of the cells&lt;/b&gt;
Makes the cells anything from flat to deeply bevelled.</translation></message>
    <message id="Help_Content_Appearence_SwipeFromEdge"><source></source><translation>&lt;b&gt;Swipe to change skin&lt;/b&gt;
Swipe inwards from the left or the right edge to try another skin. A swipe along the saved dice changes the dice.</translation></message>
    <message id="Help_Content_Appearence_BothSides"><source></source><translation>&lt;b&gt;Row names on both sides&lt;/b&gt;
Repeats the names at the right, which helps on a wide sheet. Without them the players get more room, and you undo from the menu.</translation></message>
    <message id="Help_Content_Appearence_HideSums"><source></source><translation>&lt;b&gt;Hide the totals&lt;/b&gt;
Keeps everybody guessing until the game is over.</translation></message>
    <message id="Help_Content_Appearence_LargeFont"><source></source><translation>&lt;b&gt;Large text&lt;/b&gt;
Makes the figures as large as the cells allow, to be read from across the table.</translation></message>
    <message id="Help_Content_Appearence_Vibrate"><source></source><translation>&lt;b&gt;Vibrate&lt;/b&gt;
A short buzz confirms each entry.</translation></message>
    <message id="Help_Content_Appearence_Click"><source></source><translation>&lt;b&gt;Click&lt;/b&gt;
A device that cannot vibrate confirms with a soft click instead.</translation></message>
    <message id="Help_Content_Appearence_WarningSound"><source></source><translation>&lt;b&gt;Warning sounds&lt;/b&gt;
You hear a warning when you press in the wrong player’s column, when an entry changes nothing, and when one player gets two entries ahead of another.</translation></message>
    <message id="Help_Content_Appearence_Fireworks"><source></source><translation>&lt;b&gt;Fireworks&lt;/b&gt;
Celebrates the winner when the last cell is filled.</translation></message>
    <message id="Help_Content_Appearence_ShowDice"><source></source><translation>&lt;b&gt;Die at the active player&lt;/b&gt;
A small die marks the name of the player whose turn it is.</translation></message>
    <message id="Help_Content_Appearence_ShowActivePLayerInDifferentColor"><source></source><translation>&lt;b&gt;Highlight the active player’s name&lt;/b&gt;
Gives that player’s name a colour of its own.</translation></message>
    <message id="Help_Content_Appearence_TextAdjustments"><source></source><translation>&lt;b&gt;Outline and shadow&lt;/b&gt;
Two sliders set how strongly the texts stand out from their background.</translation></message>
    <message id="Help_Content_Appearence_MyColor"><source></source><translation>&lt;b&gt;Your own skin&lt;/b&gt;
With the skin “My own” you choose the background, a colour or one of your pictures, and three colours for the text: the ordinary one, and those of an upper sum that is ahead or behind.</translation></message>
    <message id="Help_Statistics_Content_Text"><source></source><translation>&lt;b&gt;What is counted&lt;/b&gt;
Every finished game is recorded under the players’ names, separately for each game type. Spell your name the same way each time.

&lt;b&gt;Games and wins&lt;/b&gt;
The highest total wins, and players who share it each get a win. When everybody ties, or you play alone, nobody wins.

&lt;b&gt;High score and average&lt;/b&gt;
Your best total, and the mean of your games. At the end of a game, a new personal best or all-time high is pointed out.

&lt;b&gt;Head to head&lt;/b&gt;
How often you have met each opponent, and how often you won the game ahead of them or shared first place with them.

&lt;b&gt;Shared games&lt;/b&gt;
A game on several devices is recorded by the host alone. &lt;a href="help-statistics.html"&gt;More about the statistics&lt;/a&gt;</translation></message>
    <message id="Help_SaveLoad_Content_Text"><source></source><translation>&lt;b&gt;Nothing to remember&lt;/b&gt;
The sheet is stored after every entry. Close the app whenever you like, and the game is there when you return. Only the history of what can be undone starts afresh.

&lt;b&gt;Save game&lt;/b&gt;
To put a game aside while you play another, save it under a name from the menu. Later you can update it, or replace any other saved game.

&lt;b&gt;Load game&lt;/b&gt;
A saved game takes the place of the one on the sheet, and brings its game type and its players along. The bin beside a saved game deletes it.

&lt;b&gt;When you move on&lt;/b&gt;
If a loaded game has changed, you are offered to save it before you start or load another. If it is finished, you are offered to delete it.

&lt;b&gt;Shared games&lt;/b&gt;
Only the host can save and load. The game that you had on a joined device is kept, and comes back when you leave.</translation></message>
    <message id="Help_Content_News"><source></source><translation>&lt;b&gt;Welcome to version %VERSION%&lt;/b&gt;
Here is what you will find in it.

&lt;b&gt;Dice in the app&lt;/b&gt;
No dice at hand? Switch on the app’s own in the settings. They roll across the sheet, and the rows that suit them can be marked for you.

&lt;b&gt;An opponent that always has time&lt;/b&gt;
With the app’s dice, the computer can take one of the columns.

&lt;b&gt;One game, several devices&lt;/b&gt;
Everybody on the same network can follow and fill in the same sheet. &lt;a href="help-connections.html"&gt;How to play together&lt;/a&gt;

&lt;b&gt;A look of your own&lt;/b&gt;
Five skins, and a sixth with your own colours or picture.</translation></message>
</context>
</TS>
