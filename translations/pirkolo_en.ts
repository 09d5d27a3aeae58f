<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Info</source>
        <translation>About Pirkolo</translation>
    </message>
    <message>
        <source>Produktname</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>für WIN95 und NT 4.0</source>
        <translation>for WIN95 and NT 4.0</translation>
    </message>
    <message>
        <source>Alles klar</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Spielfeld</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Maus 1</source>
        <translation>Mouse 1</translation>
    </message>
    <message>
        <source>Maus 2</source>
        <translation>Mouse 2</translation>
    </message>
    <message>
        <source>Maus 3</source>
        <translation>Mouse 3</translation>
    </message>
    <message>
        <source>Maus 4</source>
        <translation>Mouse 4</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>1&amp;0 Versuche</source>
        <translation>1&amp;0 Tries</translation>
    </message>
    <message>
        <source>1&amp;2 Versuche</source>
        <translation>1&amp;2 Tries</translation>
    </message>
    <message>
        <source>1&amp;5 Versuche</source>
        <translation>1&amp;5 Tries</translation>
    </message>
    <message>
        <source>&amp;Basic Code</source>
        <translation>&amp;Basic Code</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>How to &amp;Play</translation>
    </message>
    <message>
        <source>&amp;Info Software</source>
        <translation>&amp;About Pirkolo</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Hier geht es zu den gigantischen CD-ROM&apos;s</source>
        <translation>&amp;This way to the gigantic CD-ROMs</translation>
    </message>
</context>
<context>
    <name>HilfeDatei</name>
    <message>
        <source>Die Hilfedatei ist kein gültiger UTF-8-Text.</source>
        <translation>The help file is not valid UTF-8 text.</translation>
    </message>
    <message>
        <source>Zeile %1: eine Seite beginnt mit „@page &lt;Nummer&gt; &lt;Titel&gt;“.</source>
        <translation>Line %1: a page begins with “@page &lt;number&gt; &lt;title&gt;”.</translation>
    </message>
    <message>
        <source>Zeile %1: die Seite %2 gibt es schon.</source>
        <translation>Line %1: there already is a page %2.</translation>
    </message>
    <message>
        <source>Die Hilfedatei enthält keine Seite.</source>
        <translation>The help file has no page in it.</translation>
    </message>
    <message>
        <source>„%1“ im Verzeichnis %2 ist keine Datei, die sich lesen lässt (sondern ein Verzeichnis, ein Gerät, eine Pipe oder ein Verweis ins Leere).</source>
        <translation>“%1” in the folder %2 is not a file that can be read (it is a folder, a device, a pipe or a link that leads nowhere).</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde im Verzeichnis %2 nicht gefunden.</source>
        <translation>The help file “%1” was not found in the folder %2.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist zu groß (mehr als %2 MB).</source>
        <translation>The help file %1 is too large (more than %2 MB).</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist keine gewöhnliche Datei.</source>
        <translation>The help file %1 is not a regular file.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 kann nicht gelesen werden: %2</source>
        <translation>The help file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist fehlerhaft. %2</source>
        <translation>The help file %1 is broken. %2</translation>
    </message>
    <message>
        <source>Sie ist länger als %1 Zeichen.</source>
        <translation>It is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Sie hat mehr als %1 Zeilen.</source>
        <translation>It has more than %1 lines.</translation>
    </message>
    <message>
        <source>Sie ist tiefer als %1 Ebenen verschachtelt.</source>
        <translation>It is nested more than %1 levels deep.</translation>
    </message>
    <message>
        <source>Sie enthält ein Wort von mehr als %1 Zeichen.</source>
        <translation>It has a word of more than %1 characters.</translation>
    </message>
    <message>
        <source>Sie enthält mehr als %1 Auszeichnungen.</source>
        <translation>It has more than %1 marks.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Spielregeln</name>
    <message>
        <source>Versuch Nr.%1 - selektiertes Feld = %2,%3 - Enfernung zu </source>
        <translation>Try no.%1 - selected cell = %2,%3 - distance to </translation>
    </message>
    <message>
        <source> Maus%1=%2</source>
        <translation> Mouse%1=%2</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 gefunden !</source>
        <translation>You found mouse no.%1!</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 bereits gefunden !</source>
        <translation>You already found mouse no.%1!</translation>
    </message>
    <message numerus="yes">
        <source>Über %n Versuche - was soll das !</source>
        <translation>
            <numerusform>More than %n try - oh, come on!</numerusform>
            <numerusform>More than %n tries - oh, come on!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gratulation - Sie haben alle Mäuse nach %n Versuchen gefunden - neues Spiel, neues Glück ?</source>
        <translation>
            <numerusform>Congratulations - you found all the mice in %n try - fancy another game?</numerusform>
            <numerusform>Congratulations - you found all the mice in %n tries - fancy another game?</numerusform>
        </translation>
    </message>
    <message>
        <source>Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !</source>
        <translation>Pirkolo - find the four mice hiding on the board before you run out of tries!</translation>
    </message>
    <message>
        <source>Drücken Sie bitte die Taste &quot;Neues Spiel&quot; um das Spiel zu starten !</source>
        <translation>Please press the &quot;New Game&quot; button to start the game!</translation>
    </message>
    <message>
        <source>Hier hatten sich die Mäuse versteckt !</source>
        <translation>This is where the mice were hiding!</translation>
    </message>
    <message>
        <source>Neues Spiel - neues Glück ?</source>
        <translation>New game - better luck this time?</translation>
    </message>
    <message>
        <source>StandartModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Standard mode - your try limit is now </translation>
    </message>
    <message>
        <source>ExpandModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Extended mode - your try limit is now </translation>
    </message>
    <message>
        <source>EasyModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Easy mode - your try limit is now </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source> - letzte Änderung am 13.11.1998.</source>
        <translation> - last changed on November 13, 1998.</translation>
    </message>
    <message>
        <source>Ein Spiel der Mäusewerkstatt</source>
        <translation>A game from the Mouse Workshop</translation>
    </message>
    <message>
        <source>Kellerweg 1 - 99999 Käsedorf</source>
        <translation>1 Cellar Lane - Cheeseville 99999</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <extracomment>The information dialog&apos;s icon, as a screen reader names it</extracomment>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>zeigt in der Titelzeile das Datum der letzten Änderung</source>
        <extracomment>What pressing the information dialog&apos;s icon does, as a screen reader describes it</extracomment>
        <translation>shows the date of the last change in the title bar</translation>
    </message>
</context>
<context>
    <name>TBitBtn</name>
    <message>
        <source>gewählt</source>
        <extracomment>The description a screen reader reads for the button of the chosen choice (the try limit)</extracomment>
        <translation>chosen</translation>
    </message>
    <message>
        <source>%1: nicht verfügbar</source>
        <extracomment>Said to a screen reader for the Alt key of a button that cannot be pressed now</extracomment>
        <translation>%1: not available</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Spalte %1, Zeile %2</source>
        <extracomment>A cell of the board as a screen reader names it: column, then row counted from the bottom</extracomment>
        <translation>Column %1, row %2</translation>
    </message>
    <message>
        <source>Maus %1: %2</source>
        <translation>Mouse %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen, %1 davon gemacht</source>
        <extracomment>The running game&apos;s limit (%n) and tries (%1), as a screen reader describes the board and status line</extracomment>
        <translation>
            <numerusform>Game of %n try, %1 of them used</numerusform>
            <numerusform>Game of %n tries, %1 of them used</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kein Spiel läuft; das nächste hat %n Versuche</source>
        <extracomment>No game runs; %n is the limit the next game is played with</extracomment>
        <translation>
            <numerusform>No game running; the next one has %n try</numerusform>
            <numerusform>No game running; the next one has %n tries</numerusform>
        </translation>
    </message>
    <message>
        <source>schon versucht</source>
        <extracomment>Said to a screen reader when Space or Return presses the cell of the target marker, which does nothing</extracomment>
        <translation>already tried</translation>
    </message>
    <message>
        <source>Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, Alt+A öffnet die Anleitung.</source>
        <translation>The board has 10 by 10 cells. Return starts a game, Shift+Tab goes to the board, the arrow keys pick a cell and Space tries it. F5 repeats the last message, Alt+P opens How to Play.</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht angezeigt werden: das Hilfefenster startet nicht.</source>
        <extracomment>The status line when the help window cannot be started (its program missing or failing)</extracomment>
        <translation>Help cannot be shown: the help window does not start.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Rand, %1</source>
        <extracomment>Said to a screen reader when the cursor cannot go further; %1 names the cell it stays on</extracomment>
        <translation>Edge, %1</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Pirkolo-Hilfe</source>
        <translation>Pirkolo Help</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ hat keine Seite mit der Nummer %2.</source>
        <translation>The help file “%1” has no page number %2.</translation>
    </message>
    <message>
        <source>Die Seite %1 der Hilfedatei „%2“ ist zu umfangreich, um sie anzuzeigen. %3</source>
        <translation>Page %1 of the help file “%2” is too big to show. %3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Diese Seite kann nicht gezeigt werden</source>
        <translation>This page cannot be shown</translation>
    </message>
    <message>
        <source>Die Hilfe wird aus dem Spiel heraus geöffnet.</source>
        <translation>The help opens from the buttons of the game.</translation>
    </message>
    <message>
        <source>Zurück zur Seite %1</source>
        <extracomment>Said to a screen reader after &quot;Zurück&quot;; %1 is the title of the page shown again</extracomment>
        <translation>Back to page %1</translation>
    </message>
    <message>
        <source>Verweis: %1</source>
        <extracomment>Said to a screen reader when Tab reaches a link of the page; %1 is the link&apos;s text</extracomment>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <extracomment>Said to a screen reader when a link has been followed; %1 is the title of the page it shows</extracomment>
        <translation>Page %1</translation>
    </message>
</context>
</TS>
