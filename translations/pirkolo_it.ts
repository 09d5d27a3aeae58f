<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Info</source>
        <translation>Informazioni su Pirkolo</translation>
    </message>
    <message>
        <source>Produktname</source>
        <translation>Nome del prodotto</translation>
    </message>
    <message>
        <source>für WIN95 und NT 4.0</source>
        <translation>per WIN95 e NT 4.0</translation>
    </message>
    <message>
        <source>Alles klar</source>
        <translation>Tutto chiaro</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Spielfeld</source>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>Maus 1</source>
        <translation>Topo 1</translation>
    </message>
    <message>
        <source>Maus 2</source>
        <translation>Topo 2</translation>
    </message>
    <message>
        <source>Maus 3</source>
        <translation>Topo 3</translation>
    </message>
    <message>
        <source>Maus 4</source>
        <translation>Topo 4</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Bersaglio</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>1&amp;0 Versuche</source>
        <translation>1&amp;0 tentativi</translation>
    </message>
    <message>
        <source>1&amp;2 Versuche</source>
        <translation>1&amp;2 tentativi</translation>
    </message>
    <message>
        <source>1&amp;5 Versuche</source>
        <translation>1&amp;5 tentativi</translation>
    </message>
    <message>
        <source>&amp;Basic Code</source>
        <translation>Codice &amp;Basic</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Istruzioni</translation>
    </message>
    <message>
        <source>&amp;Info Software</source>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Hier geht es zu den gigantischen CD-ROM&apos;s</source>
        <translation>&amp;Di qua per i giganteschi CD-ROM</translation>
    </message>
</context>
<context>
    <name>HilfeDatei</name>
    <message>
        <source>Die Hilfedatei ist kein gültiger UTF-8-Text.</source>
        <translation>Il file della guida non è un testo UTF-8 valido.</translation>
    </message>
    <message>
        <source>Zeile %1: eine Seite beginnt mit „@page &lt;Nummer&gt; &lt;Titel&gt;“.</source>
        <translation>Riga %1: una pagina inizia con «@page &lt;numero&gt; &lt;titolo&gt;».</translation>
    </message>
    <message>
        <source>Zeile %1: die Seite %2 gibt es schon.</source>
        <translation>Riga %1: la pagina %2 esiste già.</translation>
    </message>
    <message>
        <source>Die Hilfedatei enthält keine Seite.</source>
        <translation>Il file della guida non contiene nessuna pagina.</translation>
    </message>
    <message>
        <source>„%1“ im Verzeichnis %2 ist keine Datei, die sich lesen lässt (sondern ein Verzeichnis, ein Gerät, eine Pipe oder ein Verweis ins Leere).</source>
        <translation>«%1» nella cartella %2 non è un file leggibile (è una cartella, un dispositivo, una pipe o un collegamento che non porta da nessuna parte).</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde im Verzeichnis %2 nicht gefunden.</source>
        <translation>Il file della guida «%1» non si trova nella cartella %2.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist zu groß (mehr als %2 MB).</source>
        <translation>Il file della guida %1 è troppo grande (più di %2 MB).</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist keine gewöhnliche Datei.</source>
        <translation>Il file della guida %1 non è un file regolare.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere il file della guida %1: %2</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist fehlerhaft. %2</source>
        <translation>Il file della guida %1 è danneggiato. %2</translation>
    </message>
    <message>
        <source>Sie ist länger als %1 Zeichen.</source>
        <translation>È più lunga di %1 caratteri.</translation>
    </message>
    <message>
        <source>Sie hat mehr als %1 Zeilen.</source>
        <translation>Ha più di %1 righe.</translation>
    </message>
    <message>
        <source>Sie ist tiefer als %1 Ebenen verschachtelt.</source>
        <translation>Ha più di %1 livelli di annidamento.</translation>
    </message>
    <message>
        <source>Sie enthält ein Wort von mehr als %1 Zeichen.</source>
        <translation>Contiene una parola di più di %1 caratteri.</translation>
    </message>
    <message>
        <source>Sie enthält mehr als %1 Auszeichnungen.</source>
        <translation>Contiene più di %1 marcatori.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
</context>
<context>
    <name>Spielregeln</name>
    <message>
        <source>Versuch Nr.%1 - selektiertes Feld = %2,%3 - Enfernung zu </source>
        <translation>Tentativo n.%1 - casella scelta = %2,%3 - distanza da </translation>
    </message>
    <message>
        <source> Maus%1=%2</source>
        <translation> Topo%1=%2</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 gefunden !</source>
        <translation>Hai trovato il topo n.%1!</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 bereits gefunden !</source>
        <translation>Il topo n.%1 l&apos;hai già trovato!</translation>
    </message>
    <message numerus="yes">
        <source>Gratulation - Sie haben alle Mäuse nach %n Versuchen gefunden - neues Spiel, neues Glück ?</source>
        <translation>
            <numerusform>Complimenti - hai trovato tutti i topi in %n tentativo - ci riprovi?</numerusform>
            <numerusform>Complimenti - hai trovato tutti i topi in %n tentativi - ci riprovi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !</source>
        <translation>Pirkolo - trova i quattro topi nascosti nel campo di gioco prima di esaurire i tentativi!</translation>
    </message>
    <message>
        <source>Drücken Sie bitte die Taste &quot;Neues Spiel&quot; um das Spiel zu starten !</source>
        <translation>Premere il pulsante «Nuova partita» per cominciare a giocare!</translation>
    </message>
    <message>
        <source>Hier hatten sich die Mäuse versteckt !</source>
        <translation>Ecco dove si nascondevano i topi!</translation>
    </message>
    <message>
        <source>Neues Spiel - neues Glück ?</source>
        <translation>Nuova partita - sarà la volta buona?</translation>
    </message>
    <message>
        <source>StandartModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Modalità standard - ora il numero massimo di tentativi è </translation>
    </message>
    <message>
        <source>ExpandModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Modalità estesa - ora il numero massimo di tentativi è </translation>
    </message>
    <message>
        <source>EasyModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Modalità facile - ora il numero massimo di tentativi è </translation>
    </message>
    <message numerus="yes">
        <source>Über %n Versuche - was soll das !</source>
        <translation>
            <numerusform>Oltre %n tentativo - ma insomma!</numerusform>
            <numerusform>Oltre %n tentativi - ma insomma!</numerusform>
        </translation>
    </message>
    <message>
        <source>Spalte %1, Zeile %2</source>
        <extracomment>A cell of the board as a screen reader names it: %1 is its column (1 to 10 from the left), %2 its row (1 to 10 from the bottom). Spoken, never shown; the spoken reports name their cell the same way</extracomment>
        <translation>Colonna %1, riga %2</translation>
    </message>
    <message>
        <source>Maus %1: %2</source>
        <extracomment>One hidden mouse in the spoken report: %1 is the mouse&apos;s number (1 to 4), %2 its distance from the pressed cell with one decimal, written with this language&apos;s decimal separator (&quot;2,8&quot;). Spoken, never shown; the mice are joined by &quot;; &quot;</extracomment>
        <translation>dal topo %1: %2</translation>
    </message>
    <message>
        <source>Versuch %1: %2. Entfernung zu %3.</source>
        <extracomment>The report after a press as a screen reader says it: %1 is the try&apos;s number, %2 the pressed cell as the board names it (&quot;Spalte 4, Zeile 7&quot;), %3 the hidden mice with their distances (&quot;Maus 1: 2,8; Maus 3: 5,0&quot;). Spoken, never shown: the screen shows the report as it always did</extracomment>
        <translation>Tentativo %1: %2. Distanza %3.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 gefunden!</source>
        <extracomment>A screen reader&apos;s words for the find of the last hidden mouse: %1 is its number (1 to 4). Spoken, never shown; the congratulation follows</extracomment>
        <translation>Hai trovato il topo %1!</translation>
    </message>
    <message numerus="yes">
        <source>Du hast Maus %1 gefunden! Noch %n versteckt.</source>
        <extracomment>A screen reader&apos;s words for a mouse found by this press: %1 is its number (1 to 4), %n the count of mice still hidden (1 to 3). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Hai trovato il topo %1! Ne resta %n nascosto.</numerusform>
            <numerusform>Hai trovato il topo %1! Ne restano %n nascosti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hast du Maus %1 gefunden. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a found mouse&apos;s picture after the game was won: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown: the screen says the mouse was found</extracomment>
        <translation>La partita è finita: qui hai trovato il topo %1. Alt+N inizia una nuova partita.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hatte sich Maus %1 versteckt. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a mouse&apos;s picture after the game was lost, where the pictures show the hiding places: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>La partita è finita: qui si nascondeva il topo %1. Alt+N inizia una nuova partita.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 bereits gefunden!</source>
        <extracomment>A press on a mouse found before in the running game: %1 is its number (1 to 4). Spoken, never shown</extracomment>
        <translation>Il topo %1 l&apos;hai già trovato!</translation>
    </message>
    <message numerus="yes">
        <source>Verloren: über %n Versuche. Was soll das!</source>
        <extracomment>The message of a lost game as a screen reader reads it: %n is the game&apos;s try limit (10, 12 or 15). Spoken, never shown: the message shows &quot;Über ... Versuche - was soll das !&quot;</extracomment>
        <translation>
            <numerusform>Hai perso: oltre %n tentativo. Ma insomma!</numerusform>
            <numerusform>Hai perso: oltre %n tentativi. Ma insomma!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gewonnen! Sie haben alle Mäuse nach %n Versuchen gefunden. Neues Spiel, neues Glück?</source>
        <extracomment>The congratulation as a screen reader says it: %n is the count of tries the won game took. Spoken, never shown: the status line shows the congratulation as it always did</extracomment>
        <translation>
            <numerusform>Vittoria! Hai trovato tutti i topi in %n tentativo. Ci riprovi?</numerusform>
            <numerusform>Vittoria! Hai trovato tutti i topi in %n tentativi. Ci riprovi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neues Spiel mit %n Versuchen: finde die vier versteckten Mäuse.</source>
        <extracomment>Said to a screen reader as a new game begins: %n is its try limit (10, 12 or 15). Spoken, never shown: the status line shows the banner</extracomment>
        <translation>
            <numerusform>Nuova partita da %n tentativo: trova i quattro topi nascosti.</numerusform>
            <numerusform>Nuova partita da %n tentativi: trova i quattro topi nascosti.</numerusform>
        </translation>
    </message>
    <message>
        <source>schon versucht</source>
        <extracomment>Said to a screen reader when Space or Return presses the cell of the target marker, which does nothing; it follows the cell&apos;s name (&quot;Spalte 5, Zeile 5, Ziel: schon versucht&quot;). Spoken, never shown</extracomment>
        <translation>già provata</translation>
    </message>
    <message>
        <source>schon versucht. Das Spiel ist aus, Alt+N beginnt ein neues Spiel.</source>
        <extracomment>The same after the game ended, where the target marker still shows the last miss; Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>già provata. La partita è finita, Alt+N inizia una nuova partita.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!</source>
        <extracomment>The message after a press on the board when a game has ended, as a screen reader reads it. Spoken, never shown: the message shows &quot;Drücken Sie bitte die Taste &quot;Neues Spiel&quot; ...&quot;</extracomment>
        <translation>La partita è finita. Premere il pulsante Nuova partita per cominciarne un&apos;altra!</translation>
    </message>
    <message numerus="yes">
        <source>das nächste hat %n Versuche</source>
        <extracomment>The limit of the next game, after what a screen reader says of the last one: %n is the limit (10, 12 or 15). Spoken, never shown</extracomment>
        <translation>
            <numerusform>la prossima sarà da %n tentativo</numerusform>
            <numerusform>la prossima sarà da %n tentativi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel gewonnen nach %n Versuchen; %1</source>
        <extracomment>The board and status line after a won game, as a screen reader describes them: %n is the count of tries it took, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Partita vinta in %n tentativo; %1</numerusform>
            <numerusform>Partita vinta in %n tentativi; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen verloren; %1</source>
        <extracomment>The board and status line after a lost game, as a screen reader describes them: %n is the lost game&apos;s limit, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Partita da %n tentativo persa; %1</numerusform>
            <numerusform>Partita da %n tentativi persa; %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Spiel läuft; %1</source>
        <extracomment>No game has been played yet, as a screen reader describes the board and status line: %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>Nessuna partita in corso; %1</translation>
    </message>
    <message numerus="yes">
        <source>%n davon gemacht</source>
        <extracomment>The tries made in the running game, within its description for a screen reader (&quot;Spiel mit 12 Versuchen, 3 davon gemacht&quot;): %n is their count. Spoken, never shown</extracomment>
        <translation>
            <numerusform>%n già usato</numerusform>
            <numerusform>%n già usati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen, %1</source>
        <extracomment>The running game as a screen reader describes the board and status line: %n is its limit (10, 12 or 15), %1 the tries made (&quot;3 davon gemacht&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Partita da %n tentativo, %1</numerusform>
            <numerusform>Partita da %n tentativi, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source> - letzte Änderung am 13.11.1998.</source>
        <translation> - ultima modifica il 13/11/1998.</translation>
    </message>
    <message>
        <source>Ein Spiel der Mäusewerkstatt</source>
        <translation>Un gioco della Bottega dei Topi</translation>
    </message>
    <message>
        <source>Kellerweg 1 - 99999 Käsedorf</source>
        <translation>Via Cantina 1 - 99999 Formaggiano</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <extracomment>The information dialog&apos;s icon, as a screen reader names it</extracomment>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>zeigt in der Titelzeile das Datum der letzten Änderung</source>
        <extracomment>What pressing the information dialog&apos;s icon does, as a screen reader describes it</extracomment>
        <translation>mostra nella barra del titolo la data dell&apos;ultima modifica</translation>
    </message>
    <message>
        <source>%1: letzte Änderung am dreizehnten November neunzehnhundertachtundneunzig.</source>
        <extracomment>The title with the date of the last change, as a screen reader says it when the icon is pressed; %1 is the program&apos;s name. The date in words, as a voice reads &quot;13.11.1998&quot; as a row of figures. Spoken, never shown: the title shows &quot; - letzte Änderung am 13.11.1998.&quot;</extracomment>
        <translation>%1: ultima modifica il tredici novembre millenovecentonovantotto.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A line of the information dialog as a screen reader reads it, as a sentence of its own: %1 is the line as shown. Spoken, never shown</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>TBitBtn</name>
    <message>
        <source>gewählt</source>
        <extracomment>The description a screen reader reads for the button of the chosen choice (the try limit)</extracomment>
        <translation>selezionato</translation>
    </message>
    <message>
        <source>%1: nicht verfügbar</source>
        <extracomment>Said to a screen reader for the Alt key of a button that cannot be pressed now</extracomment>
        <translation>%1: non disponibile</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Maus %1: %2</source>
        <translation>Topo %1: %2</translation>
    </message>
    <message>
        <source>Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, Alt+A öffnet die Anleitung.</source>
        <translation>Il campo di gioco ha 10 per 10 caselle. Invio inizia una partita, Maiusc+Tab porta al campo di gioco, i tasti freccia scelgono una casella e la barra spaziatrice la prova. F5 ripete l&apos;ultimo messaggio, Alt+I apre le istruzioni.</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht angezeigt werden: das Hilfefenster startet nicht.</source>
        <extracomment>The status line when the help window cannot be started (its program missing or failing)</extracomment>
        <translation>Impossibile mostrare la guida: la finestra della guida non si avvia.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Rand, %1</source>
        <extracomment>Said to a screen reader when the cursor cannot go further; %1 names the cell it stays on</extracomment>
        <translation>Bordo, %1</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Pirkolo-Hilfe</source>
        <translation>Guida di Pirkolo</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ hat keine Seite mit der Nummer %2.</source>
        <translation>Il file della guida «%1» non ha nessuna pagina numero %2.</translation>
    </message>
    <message>
        <source>Die Seite %1 der Hilfedatei „%2“ ist zu umfangreich, um sie anzuzeigen. %3</source>
        <translation>La pagina %1 del file della guida «%2» è troppo grande per essere mostrata. %3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Diese Seite kann nicht gezeigt werden</source>
        <translation>Impossibile mostrare questa pagina</translation>
    </message>
    <message>
        <source>Die Hilfe wird aus dem Spiel heraus geöffnet.</source>
        <translation>La guida si apre dai pulsanti del gioco.</translation>
    </message>
    <message>
        <source>Zurück zur Seite %1</source>
        <extracomment>Said to a screen reader after &quot;Zurück&quot;; %1 is the title of the page shown again</extracomment>
        <translation>Ritorno alla pagina %1</translation>
    </message>
    <message>
        <source>Verweis: %1</source>
        <extracomment>Said to a screen reader when Tab reaches a link of the page; %1 is the link&apos;s text</extracomment>
        <translation>Collegamento: %1</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <extracomment>Said to a screen reader when a link has been followed; %1 is the title of the page it shows</extracomment>
        <translation>Pagina %1</translation>
    </message>
</context>
</TS>
