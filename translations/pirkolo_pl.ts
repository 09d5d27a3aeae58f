<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Info</source>
        <translation>O programie Pirkolo</translation>
    </message>
    <message>
        <source>Produktname</source>
        <translation>Nazwa produktu</translation>
    </message>
    <message>
        <source>für WIN95 und NT 4.0</source>
        <translation>dla WIN95 i NT 4.0</translation>
    </message>
    <message>
        <source>Alles klar</source>
        <translation>Rozumiem</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Spielfeld</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Maus 1</source>
        <translation>Mysz 1</translation>
    </message>
    <message>
        <source>Maus 2</source>
        <translation>Mysz 2</translation>
    </message>
    <message>
        <source>Maus 3</source>
        <translation>Mysz 3</translation>
    </message>
    <message>
        <source>Maus 4</source>
        <translation>Mysz 4</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>1&amp;0 Versuche</source>
        <translation>1&amp;0 prób</translation>
    </message>
    <message>
        <source>1&amp;2 Versuche</source>
        <translation>1&amp;2 prób</translation>
    </message>
    <message>
        <source>1&amp;5 Versuche</source>
        <translation>1&amp;5 prób</translation>
    </message>
    <message>
        <source>&amp;Basic Code</source>
        <translation>Kod &amp;Basic</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Instrukcja</translation>
    </message>
    <message>
        <source>&amp;Info Software</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Hier geht es zu den gigantischen CD-ROM&apos;s</source>
        <translation>&amp;Tędy do gigantycznych płyt CD-ROM</translation>
    </message>
</context>
<context>
    <name>HilfeDatei</name>
    <message>
        <source>Die Hilfedatei ist kein gültiger UTF-8-Text.</source>
        <translation>Plik pomocy nie jest poprawnym tekstem UTF-8.</translation>
    </message>
    <message>
        <source>Zeile %1: eine Seite beginnt mit „@page &lt;Nummer&gt; &lt;Titel&gt;“.</source>
        <translation>Wiersz %1: strona zaczyna się od „@page &lt;numer&gt; &lt;tytuł&gt;”.</translation>
    </message>
    <message>
        <source>Zeile %1: die Seite %2 gibt es schon.</source>
        <translation>Wiersz %1: strona %2 już istnieje.</translation>
    </message>
    <message>
        <source>Die Hilfedatei enthält keine Seite.</source>
        <translation>Plik pomocy nie zawiera żadnej strony.</translation>
    </message>
    <message>
        <source>„%1“ im Verzeichnis %2 ist keine Datei, die sich lesen lässt (sondern ein Verzeichnis, ein Gerät, eine Pipe oder ein Verweis ins Leere).</source>
        <translation>„%1” w katalogu %2 nie jest plikiem, który da się odczytać (to katalog, urządzenie, potok albo dowiązanie prowadzące donikąd).</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde im Verzeichnis %2 nicht gefunden.</source>
        <translation>Nie znaleziono pliku pomocy „%1” w katalogu %2.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist zu groß (mehr als %2 MB).</source>
        <translation>Plik pomocy %1 jest za duży (ponad %2 MB).</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist keine gewöhnliche Datei.</source>
        <translation>Plik pomocy %1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać pliku pomocy %1: %2</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist fehlerhaft. %2</source>
        <translation>Plik pomocy %1 jest uszkodzony. %2</translation>
    </message>
    <message>
        <source>Sie ist länger als %1 Zeichen.</source>
        <translation>Jest dłuższa niż %1 znaków.</translation>
    </message>
    <message>
        <source>Sie hat mehr als %1 Zeilen.</source>
        <translation>Ma ponad %1 wierszy.</translation>
    </message>
    <message>
        <source>Sie ist tiefer als %1 Ebenen verschachtelt.</source>
        <translation>Ma ponad %1 poziomów zagnieżdżenia.</translation>
    </message>
    <message>
        <source>Sie enthält ein Wort von mehr als %1 Zeichen.</source>
        <translation>Zawiera słowo dłuższe niż %1 znaków.</translation>
    </message>
    <message>
        <source>Sie enthält mehr als %1 Auszeichnungen.</source>
        <translation>Zawiera ponad %1 znaczników.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>Spielregeln</name>
    <message>
        <source>Versuch Nr.%1 - selektiertes Feld = %2,%3 - Enfernung zu </source>
        <translation>Próba nr %1 - wybrane pole = %2,%3 - odległości: </translation>
    </message>
    <message>
        <source> Maus%1=%2</source>
        <translation> Mysz%1=%2</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 gefunden !</source>
        <translation>Znaleziono mysz nr %1!</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 bereits gefunden !</source>
        <translation>Mysz nr %1 została już znaleziona!</translation>
    </message>
    <message numerus="yes">
        <source>Gratulation - Sie haben alle Mäuse nach %n Versuchen gefunden - neues Spiel, neues Glück ?</source>
        <translation>
            <numerusform>Gratulacje - wszystkie myszy znalezione, wystarczyła %n próba - gramy jeszcze raz?</numerusform>
            <numerusform>Gratulacje - wszystkie myszy znalezione, wystarczyły %n próby - gramy jeszcze raz?</numerusform>
            <numerusform>Gratulacje - wszystkie myszy znalezione, wystarczyło %n prób - gramy jeszcze raz?</numerusform>
        </translation>
    </message>
    <message>
        <source>Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !</source>
        <translation>Pirkolo - znajdź cztery myszy ukryte na planszy, zanim skończą ci się próby!</translation>
    </message>
    <message>
        <source>Drücken Sie bitte die Taste &quot;Neues Spiel&quot; um das Spiel zu starten !</source>
        <translation>Proszę nacisnąć przycisk „Nowa gra”, aby rozpocząć grę!</translation>
    </message>
    <message>
        <source>Hier hatten sich die Mäuse versteckt !</source>
        <translation>Tu ukrywały się myszy!</translation>
    </message>
    <message>
        <source>Neues Spiel - neues Glück ?</source>
        <translation>Nowa gra - może tym razem się uda?</translation>
    </message>
    <message>
        <source>StandartModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Tryb standardowy - maksymalna liczba prób wynosi teraz </translation>
    </message>
    <message>
        <source>ExpandModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Tryb rozszerzony - maksymalna liczba prób wynosi teraz </translation>
    </message>
    <message>
        <source>EasyModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Tryb łatwy - maksymalna liczba prób wynosi teraz </translation>
    </message>
    <message numerus="yes">
        <source>Über %n Versuche - was soll das !</source>
        <translation>
            <numerusform>Ponad %n próba - no wiesz co!</numerusform>
            <numerusform>Ponad %n próby - no wiesz co!</numerusform>
            <numerusform>Ponad %n prób - no wiesz co!</numerusform>
        </translation>
    </message>
    <message>
        <source>Spalte %1, Zeile %2</source>
        <extracomment>A cell of the board as a screen reader names it: %1 is its column (1 to 10 from the left), %2 its row (1 to 10 from the bottom). Spoken, never shown; the spoken reports name their cell the same way</extracomment>
        <translation>Kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>Maus %1: %2</source>
        <extracomment>One hidden mouse in the spoken report: %1 is the mouse&apos;s number (1 to 4), %2 its distance from the pressed cell with one decimal, written with this language&apos;s decimal separator (&quot;2,8&quot;). Spoken, never shown; the mice are joined by &quot;; &quot;</extracomment>
        <translation>od myszy %1: %2</translation>
    </message>
    <message>
        <source>Versuch %1: %2. Entfernung zu %3.</source>
        <extracomment>The report after a press as a screen reader says it: %1 is the try&apos;s number, %2 the pressed cell as the board names it (&quot;Spalte 4, Zeile 7&quot;), %3 the hidden mice with their distances (&quot;Maus 1: 2,8; Maus 3: 5,0&quot;). Spoken, never shown: the screen shows the report as it always did</extracomment>
        <translation>Próba %1: %2. Odległość %3.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 gefunden!</source>
        <extracomment>A screen reader&apos;s words for the find of the last hidden mouse: %1 is its number (1 to 4). Spoken, never shown; the congratulation follows</extracomment>
        <translation>Znaleziono mysz %1!</translation>
    </message>
    <message numerus="yes">
        <source>Du hast Maus %1 gefunden! Noch %n versteckt.</source>
        <extracomment>A screen reader&apos;s words for a mouse found by this press: %1 is its number (1 to 4), %n the count of mice still hidden (1 to 3). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Znaleziono mysz %1! Pozostało ukrytych: %n.</numerusform>
            <numerusform>Znaleziono mysz %1! Pozostało ukrytych: %n.</numerusform>
            <numerusform>Znaleziono mysz %1! Pozostało ukrytych: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hast du Maus %1 gefunden. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a found mouse&apos;s picture after the game was won: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown: the screen says the mouse was found</extracomment>
        <translation>Koniec gry: tu znaleziono mysz %1. Alt+N rozpoczyna nową grę.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hatte sich Maus %1 versteckt. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a mouse&apos;s picture after the game was lost, where the pictures show the hiding places: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>Koniec gry: tu ukrywała się mysz %1. Alt+N rozpoczyna nową grę.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 bereits gefunden!</source>
        <extracomment>A press on a mouse found before in the running game: %1 is its number (1 to 4). Spoken, never shown</extracomment>
        <translation>Mysz %1 została już znaleziona!</translation>
    </message>
    <message numerus="yes">
        <source>Verloren: über %n Versuche. Was soll das!</source>
        <extracomment>The message of a lost game as a screen reader reads it: %n is the game&apos;s try limit (10, 12 or 15). Spoken, never shown: the message shows &quot;Über ... Versuche - was soll das !&quot;</extracomment>
        <translation>
            <numerusform>Przegrana: ponad %n próba. No wiesz co!</numerusform>
            <numerusform>Przegrana: ponad %n próby. No wiesz co!</numerusform>
            <numerusform>Przegrana: ponad %n prób. No wiesz co!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gewonnen! Sie haben alle Mäuse nach %n Versuchen gefunden. Neues Spiel, neues Glück?</source>
        <extracomment>The congratulation as a screen reader says it: %n is the count of tries the won game took. Spoken, never shown: the status line shows the congratulation as it always did</extracomment>
        <translation>
            <numerusform>Wygrana! Znaleziono wszystkie myszy. Liczba prób: %n. Gramy jeszcze raz?</numerusform>
            <numerusform>Wygrana! Znaleziono wszystkie myszy. Liczba prób: %n. Gramy jeszcze raz?</numerusform>
            <numerusform>Wygrana! Znaleziono wszystkie myszy. Liczba prób: %n. Gramy jeszcze raz?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neues Spiel mit %n Versuchen: finde die vier versteckten Mäuse.</source>
        <extracomment>Said to a screen reader as a new game begins: %n is its try limit (10, 12 or 15). Spoken, never shown: the status line shows the banner</extracomment>
        <translation>
            <numerusform>Nowa gra na %n próbę: znajdź cztery ukryte myszy.</numerusform>
            <numerusform>Nowa gra na %n próby: znajdź cztery ukryte myszy.</numerusform>
            <numerusform>Nowa gra na %n prób: znajdź cztery ukryte myszy.</numerusform>
        </translation>
    </message>
    <message>
        <source>schon versucht</source>
        <extracomment>Said to a screen reader when Space or Return presses the cell of the target marker, which does nothing; it follows the cell&apos;s name (&quot;Spalte 5, Zeile 5, Ziel: schon versucht&quot;). Spoken, never shown</extracomment>
        <translation>już sprawdzone</translation>
    </message>
    <message>
        <source>schon versucht. Das Spiel ist aus, Alt+N beginnt ein neues Spiel.</source>
        <extracomment>The same after the game ended, where the target marker still shows the last miss; Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>już sprawdzone. Koniec gry, Alt+N rozpoczyna nową grę.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!</source>
        <extracomment>The message after a press on the board when a game has ended, as a screen reader reads it. Spoken, never shown: the message shows &quot;Drücken Sie bitte die Taste &quot;Neues Spiel&quot; ...&quot;</extracomment>
        <translation>Koniec gry. Proszę nacisnąć przycisk Nowa gra, aby rozpocząć kolejną!</translation>
    </message>
    <message numerus="yes">
        <source>das nächste hat %n Versuche</source>
        <extracomment>The limit of the next game, after what a screen reader says of the last one: %n is the limit (10, 12 or 15). Spoken, never shown</extracomment>
        <translation>
            <numerusform>następna będzie na %n próbę</numerusform>
            <numerusform>następna będzie na %n próby</numerusform>
            <numerusform>następna będzie na %n prób</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel gewonnen nach %n Versuchen; %1</source>
        <extracomment>The board and status line after a won game, as a screen reader describes them: %n is the count of tries it took, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Gra wygrana, wykonano prób: %n; %1</numerusform>
            <numerusform>Gra wygrana, wykonano prób: %n; %1</numerusform>
            <numerusform>Gra wygrana, wykonano prób: %n; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen verloren; %1</source>
        <extracomment>The board and status line after a lost game, as a screen reader describes them: %n is the lost game&apos;s limit, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Gra na %n próbę przegrana; %1</numerusform>
            <numerusform>Gra na %n próby przegrana; %1</numerusform>
            <numerusform>Gra na %n prób przegrana; %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Spiel läuft; %1</source>
        <extracomment>No game has been played yet, as a screen reader describes the board and status line: %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>Brak trwającej gry; %1</translation>
    </message>
    <message numerus="yes">
        <source>%n davon gemacht</source>
        <extracomment>The tries made in the running game, within its description for a screen reader (&quot;Spiel mit 12 Versuchen, 3 davon gemacht&quot;): %n is their count. Spoken, never shown</extracomment>
        <translation>
            <numerusform>wykonano: %n</numerusform>
            <numerusform>wykonano: %n</numerusform>
            <numerusform>wykonano: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen, %1</source>
        <extracomment>The running game as a screen reader describes the board and status line: %n is its limit (10, 12 or 15), %1 the tries made (&quot;3 davon gemacht&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Gra na %n próbę, %1</numerusform>
            <numerusform>Gra na %n próby, %1</numerusform>
            <numerusform>Gra na %n prób, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source> - letzte Änderung am 13.11.1998.</source>
        <translation> - ostatnia zmiana: 13.11.1998.</translation>
    </message>
    <message>
        <source>Ein Spiel der Mäusewerkstatt</source>
        <translation>Gra z Mysiej Pracowni</translation>
    </message>
    <message>
        <source>Kellerweg 1 - 99999 Käsedorf</source>
        <translation>ul. Piwniczna 1 - 99-999 Serowo</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <extracomment>The information dialog&apos;s icon, as a screen reader names it</extracomment>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>zeigt in der Titelzeile das Datum der letzten Änderung</source>
        <extracomment>What pressing the information dialog&apos;s icon does, as a screen reader describes it</extracomment>
        <translation>pokazuje na pasku tytułu datę ostatniej zmiany</translation>
    </message>
    <message>
        <source>%1: letzte Änderung am dreizehnten November neunzehnhundertachtundneunzig.</source>
        <extracomment>The title with the date of the last change, as a screen reader says it when the icon is pressed; %1 is the program&apos;s name. The date in words, as a voice reads &quot;13.11.1998&quot; as a row of figures. Spoken, never shown: the title shows &quot; - letzte Änderung am 13.11.1998.&quot;</extracomment>
        <translation>%1: ostatnia zmiana trzynastego listopada tysiąc dziewięćset dziewięćdziesiątego ósmego roku.</translation>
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
        <translation>wybrany</translation>
    </message>
    <message>
        <source>%1: nicht verfügbar</source>
        <extracomment>Said to a screen reader for the Alt key of a button that cannot be pressed now</extracomment>
        <translation>%1: niedostępny</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Maus %1: %2</source>
        <translation>Mysz %1: %2</translation>
    </message>
    <message>
        <source>Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, Alt+A öffnet die Anleitung.</source>
        <translation>Plansza ma 10 na 10 pól. Enter rozpoczyna grę, Shift+Tab przenosi na planszę, strzałki wybierają pole, a spacja je sprawdza. F5 powtarza ostatni komunikat, Alt+I otwiera instrukcję.</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht angezeigt werden: das Hilfefenster startet nicht.</source>
        <extracomment>The status line when the help window cannot be started (its program missing or failing)</extracomment>
        <translation>Nie można wyświetlić pomocy: okno pomocy się nie uruchamia.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Rand, %1</source>
        <extracomment>Said to a screen reader when the cursor cannot go further; %1 names the cell it stays on</extracomment>
        <translation>Krawędź, %1</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Pirkolo-Hilfe</source>
        <translation>Pirkolo – pomoc</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ hat keine Seite mit der Nummer %2.</source>
        <translation>Plik pomocy „%1” nie ma strony o numerze %2.</translation>
    </message>
    <message>
        <source>Die Seite %1 der Hilfedatei „%2“ ist zu umfangreich, um sie anzuzeigen. %3</source>
        <translation>Strona %1 pliku pomocy „%2” jest zbyt obszerna, by ją wyświetlić. %3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Diese Seite kann nicht gezeigt werden</source>
        <translation>Nie można wyświetlić tej strony</translation>
    </message>
    <message>
        <source>Die Hilfe wird aus dem Spiel heraus geöffnet.</source>
        <translation>Pomoc otwiera się przyciskami w grze.</translation>
    </message>
    <message>
        <source>Zurück zur Seite %1</source>
        <extracomment>Said to a screen reader after &quot;Zurück&quot;; %1 is the title of the page shown again</extracomment>
        <translation>Powrót do strony %1</translation>
    </message>
    <message>
        <source>Verweis: %1</source>
        <extracomment>Said to a screen reader when Tab reaches a link of the page; %1 is the link&apos;s text</extracomment>
        <translation>Odnośnik: %1</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <extracomment>Said to a screen reader when a link has been followed; %1 is the title of the page it shows</extracomment>
        <translation>Strona %1</translation>
    </message>
</context>
</TS>
