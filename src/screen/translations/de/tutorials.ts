<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Tutorial_Button_Next"><source></source><translation>Weiter</translation></message>
    <message id="Tutorial_EndTutorial_Button"><source></source><translation>Fertig</translation></message>
    <message id="Tutorial_Refused_Header"><source></source><translation>Die Einführung kann nicht starten</translation></message>
    <message id="Tutorial_Refused_Joined"><source></source><translation>Die Einführung beginnt mit einem neuen Spiel, und dieses gehört dem Gastgeber. Verlasse zuerst das gemeinsame Spiel.</translation></message>
    <message id="Tutorial_Refused_NotParked"><source></source><translation>Dein Spiel ließ sich nicht sicher beiseitelegen und bleibt deshalb, wie es ist. Prüfe, ob auf diesem Gerät noch Speicher frei ist.</translation></message>
    <message id="Tutorial_Welcome_Message"><source></source><translation>Spielen wir eine Runde
Keine Würfel zur Hand? Velmorrin hat eigene. Diese kurze Einführung zeigt dir einen ganzen Zug, vom ersten Wurf bis zum Eintrag.

Dein eigenes Spiel wird beiseitegelegt und kommt danach zurück. Mit der Zurück-Taste oder Esc kannst du jederzeit aufhören.</translation></message>
    <message id="Tutorial_PlayArea_Message"><source></source><translation>Die Spielfläche
Die Würfel rollen innerhalb des roten Rahmens, direkt über dem Block. Unsichtbare Wände sorgen dafür, dass keiner vom Tisch fällt.</translation></message>
    <message id="Tutorial_SaveArea_Message"><source></source><translation>Die Ablage
Würfel, die du behältst, warten hier, der Größe nach geordnet. Beim nächsten Wurf bleiben sie liegen.</translation></message>
    <message id="Tutorial_ThrowButton_Message"><source></source><translation>Dein erster Wurf
In jedem Zug hast du drei Würfe, und die Taste zählt für dich mit.

Tippe jetzt auf „Wurf 1“.</translation></message>
    <message id="Tutorial_Nudge_Message"><source></source><translation>Gut geworfen!
Die Würfel rollen wie echte. Bleibt einer schräg an der Wand oder an einem anderen liegen, bekommt er einen Schubs, bis er flach liegt.</translation></message>
    <message id="Tutorial_TapToSave_Message"><source></source><translation>Würfel behalten
Tippe auf einen Würfel, um ihn in die Ablage zu legen.</translation></message>
    <message id="Tutorial_TapToReenable_Message"><source></source><translation>Anders überlegt?
Tippe auf den Würfel in der Ablage, um ihn wieder ins Spiel zu bringen.</translation></message>
    <message id="Tutorial_RemoteRoll_Message"><source></source><translation>Wenn andere würfeln
Im gemeinsamen Spiel sehen alle dieselben Würfel. Ist ein anderes Gerät am Zug, sind deine Tasten wie jetzt gesperrt und zeigen, wer würfelt.</translation></message>
    <message id="Tutorial_SwipeToSkin_Message"><source></source><translation>Such dir Würfel aus
Wische auf der Ablage nach oben oder unten, um andere Würfel zu bekommen. Das Wischen lässt sich in den Einstellungen ein- und ausschalten.</translation></message>
    <message id="Tutorial_SwipeToSkin_Message_Portrait"><source></source><translation>Such dir Würfel aus
Wische auf der Ablage nach links oder rechts, um andere Würfel zu bekommen. Das Wischen lässt sich in den Einstellungen ein- und ausschalten.</translation></message>
    <message id="Tutorial_Take_Message"><source></source><translation>Schon zufrieden?
„Nehmen“ behält alle Würfel auf einmal und beendet das Würfeln vorzeitig. Diesmal lassen wir die Taste in Ruhe.</translation></message>
    <message id="Tutorial_MoveAllToSave_Message"><source></source><translation>Oder einzeln
Tippe die Würfel nacheinander an, bis alle in der Ablage liegen.</translation></message>
    <message id="Tutorial_RegisterEnabled_Message"><source></source><translation>Bereit zum Eintragen
Liegen alle Würfel in der Ablage, führt dich „Eintragen“ weiter zum Block. Du hast aber noch zwei Würfe, also nutzen wir sie.</translation></message>
    <message id="Tutorial_Make3Throws_Message"><source></source><translation>Spiel den Zug zu Ende
Tippe die Würfel an, die du neu werfen willst, und dann auf „Wurf 2“. Behalte, was dir gefällt, und mach auch den dritten Wurf.</translation></message>
    <message id="Tutorial_EndRound_Message"><source></source><translation>Das war der letzte Wurf
Nach dem dritten Wurf sammeln sich die Würfel von selbst in der Ablage. Jetzt fehlt nur noch die passende Zeile.</translation></message>
    <message id="Tutorial_Suggestion_Message"><source></source><translation>Wähle eine Zeile
Kleine Marken auf dem Block schlagen passende Zeilen vor und zeigen, wie viele Punkte sie bringen.

Tippe auf das umrahmte Feld.</translation></message>
    <message id="Tutorial_SuggestionPopup_Message"><source></source><translation>Punkte eintragen
Die umrahmte Taste zeigt, was deine Würfel in dieser Zeile wert sind. Tippe darauf.</translation></message>
    <message id="Tutorial_EndTutorial_Message"><source></source><translation>Das ist schon alles
Ein letzter Tipp: Halte ein Feld kurz gedrückt, und die Punkte werden sofort eingetragen.

Jetzt kommt dein eigenes Spiel zurück. Die Würfel der App bleiben an, bis du sie in den Einstellungen ausschaltest. Viel Glück!</translation></message>
    <message id="Tutorial_Net_Welcome_Message"><source></source><translation>Ein Spiel, viele Geräte
Alle am Tisch können auf ihrem eigenen Gerät mitspielen, solange sie im selben Netzwerk sind.

Diese Einführung zeigt, wie das geht. Sie ist nur eine Probe: Nichts wird gesendet, und dein Spiel bleibt, wie es ist.</translation></message>
    <message id="Tutorial_Net_AllSeeTheSame_Message"><source></source><translation>Alle sehen dasselbe
Was auf einem Gerät eingetragen wird, erscheint sofort auf allen anderen. Das gilt auch für Namen, zurückgenommene Einträge und die rollenden Würfel der App.</translation></message>
    <message id="Tutorial_Net_ProtocolOwner_Message"><source></source><translation>Ein Gerät ist Gastgeber
Ihr spielt alle auf dem Block des Gastgebers, und er führt auch die Statistik.

Die anderen treten bei. Ihre eigenen Spiele werden beiseitegelegt und kommen zurück, sobald sie gehen.</translation></message>
    <message id="Tutorial_Net_Name_Message"><source></source><translation>Benenne dein Gerät
Diesen Namen sehen die anderen. Wähle einen, an dem sie dich erkennen.</translation></message>
    <message id="Tutorial_Net_ConnectButtons1_Message"><source></source><translation>Spiele in der Nähe
Gastgeber in deinem Netzwerk erscheinen hier von selbst. Im Moment gibt es keinen.</translation></message>
    <message id="Tutorial_Net_ConnectButtons2_Message"><source></source><translation>Sei Gastgeber
Dann teilen wir eben dein Spiel. Tippe auf „Gastgeber werden“.</translation></message>
    <message id="Tutorial_Net_AdvertisePage1_Message"><source></source><translation>Die Tür ist offen
Andere finden dich nur, solange dieses Fenster offen ist. Warte also hier, bis alle da sind.</translation></message>
    <message id="Tutorial_Net_AdvertisePage2_Message"><source></source><translation>Da kommt Kim
Jedes Gerät, das beitritt, steht in dieser Liste. Gehört eines nicht dazu, kannst du es entfernen.</translation></message>
    <message id="Tutorial_Net_StopAdvertise_Message"><source></source><translation>Wenn ihr fertig seid
Der Block bleibt bei dir, und die anderen bekommen ihre eigenen Spiele zurück.

Tippe auf „Teilen beenden“.</translation></message>
    <message id="Tutorial_Net_ConnectToServer_Message"><source></source><translation>Jetzt bist du Gast
Diesmal ist Kim Gastgeber und steht in deiner Liste. Tippe auf die Taste, um beizutreten.</translation></message>
    <message id="Tutorial_Net_MenuIcon_Message"><source></source><translation>Du bist dabei
Das Menüsymbol in der Ecke sieht so aus, solange du mit einem anderen Gerät verbunden bist.</translation></message>
    <message id="Tutorial_Net_DisconnectFromServer_Message"><source></source><translation>Geh, wann du willst
Die anderen können ohne dich weiterspielen. Tippe auf „Spiel verlassen“.</translation></message>
    <message id="Tutorial_Net_SameRules_Message"><source></source><translation>Gleiche Regeln
Solange du Gast bist, sind die Spielregeln gesperrt. Ändert der Gastgeber eine Regel, gilt sie für alle.</translation></message>
    <message id="Tutorial_Net_Appearence_Message"><source></source><translation>Dein eigener Stil
Design, Sprache und Töne wählst du weiterhin selbst, auf jedem Gerät.</translation></message>
    <message id="Tutorial_Net_EndTutorial_Message"><source></source><translation>Bereit fürs gemeinsame Spiel
Öffnet auf jedem Gerät „Geräte verbinden“ im Menü. Einer wird Gastgeber, die anderen treten bei. Viel Spaß!</translation></message>
</context>
</TS>
