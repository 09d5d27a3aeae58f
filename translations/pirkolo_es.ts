<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Info</source>
        <translation>Acerca de Pirkolo</translation>
    </message>
    <message>
        <source>Produktname</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>für WIN95 und NT 4.0</source>
        <translation>para WIN95 y NT 4.0</translation>
    </message>
    <message>
        <source>Alles klar</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Spielfeld</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Maus 1</source>
        <translation>Ratón 1</translation>
    </message>
    <message>
        <source>Maus 2</source>
        <translation>Ratón 2</translation>
    </message>
    <message>
        <source>Maus 3</source>
        <translation>Ratón 3</translation>
    </message>
    <message>
        <source>Maus 4</source>
        <translation>Ratón 4</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Diana</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>1&amp;0 Versuche</source>
        <translation>1&amp;0 intentos</translation>
    </message>
    <message>
        <source>1&amp;2 Versuche</source>
        <translation>1&amp;2 intentos</translation>
    </message>
    <message>
        <source>1&amp;5 Versuche</source>
        <translation>1&amp;5 intentos</translation>
    </message>
    <message>
        <source>&amp;Basic Code</source>
        <translation>Código &amp;Basic</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>Cómo &amp;jugar</translation>
    </message>
    <message>
        <source>&amp;Info Software</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Hier geht es zu den gigantischen CD-ROM&apos;s</source>
        <translation>&amp;Por aquí, a los CD-ROM gigantes</translation>
    </message>
</context>
<context>
    <name>HilfeDatei</name>
    <message>
        <source>Die Hilfedatei ist kein gültiger UTF-8-Text.</source>
        <translation>El archivo de ayuda no es un texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>Zeile %1: eine Seite beginnt mit „@page &lt;Nummer&gt; &lt;Titel&gt;“.</source>
        <translation>Línea %1: una página empieza por «@page &lt;número&gt; &lt;título&gt;».</translation>
    </message>
    <message>
        <source>Zeile %1: die Seite %2 gibt es schon.</source>
        <translation>Línea %1: la página %2 ya existe.</translation>
    </message>
    <message>
        <source>Die Hilfedatei enthält keine Seite.</source>
        <translation>El archivo de ayuda no contiene ninguna página.</translation>
    </message>
    <message>
        <source>„%1“ im Verzeichnis %2 ist keine Datei, die sich lesen lässt (sondern ein Verzeichnis, ein Gerät, eine Pipe oder ein Verweis ins Leere).</source>
        <translation>«%1» en la carpeta %2 no es un archivo que se pueda leer (es una carpeta, un dispositivo, una tubería o un enlace que no lleva a ninguna parte).</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde im Verzeichnis %2 nicht gefunden.</source>
        <translation>No se ha encontrado el archivo de ayuda «%1» en la carpeta %2.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist zu groß (mehr als %2 MB).</source>
        <translation>El archivo de ayuda %1 es demasiado grande (más de %2 MB).</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist keine gewöhnliche Datei.</source>
        <translation>El archivo de ayuda %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 kann nicht gelesen werden: %2</source>
        <translation>No se puede leer el archivo de ayuda %1: %2</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist fehlerhaft. %2</source>
        <translation>El archivo de ayuda %1 está dañado. %2</translation>
    </message>
    <message>
        <source>Sie ist länger als %1 Zeichen.</source>
        <translation>Tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Sie hat mehr als %1 Zeilen.</source>
        <translation>Tiene más de %1 líneas.</translation>
    </message>
    <message>
        <source>Sie ist tiefer als %1 Ebenen verschachtelt.</source>
        <translation>Tiene más de %1 niveles de anidamiento.</translation>
    </message>
    <message>
        <source>Sie enthält ein Wort von mehr als %1 Zeichen.</source>
        <translation>Contiene una palabra de más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Sie enthält mehr als %1 Auszeichnungen.</source>
        <translation>Contiene más de %1 marcas de formato.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>Spielregeln</name>
    <message>
        <source>Versuch Nr.%1 - selektiertes Feld = %2,%3 - Enfernung zu </source>
        <translation>Intento n.º%1 - casilla elegida = %2,%3 - distancia a </translation>
    </message>
    <message>
        <source> Maus%1=%2</source>
        <translation> Ratón%1=%2</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 gefunden !</source>
        <translation>¡Has encontrado el ratón n.º%1!</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 bereits gefunden !</source>
        <translation>¡Ya habías encontrado el ratón n.º%1!</translation>
    </message>
    <message numerus="yes">
        <source>Gratulation - Sie haben alle Mäuse nach %n Versuchen gefunden - neues Spiel, neues Glück ?</source>
        <translation>
            <numerusform>Enhorabuena - ha encontrado todos los ratones en %n intento - ¿nueva partida, nueva suerte?</numerusform>
            <numerusform>Enhorabuena - ha encontrado todos los ratones en %n intentos - ¿nueva partida, nueva suerte?</numerusform>
        </translation>
    </message>
    <message>
        <source>Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !</source>
        <translation>Pirkolo - ¡encuentra los cuatro ratones escondidos en el tablero antes de quedarte sin intentos!</translation>
    </message>
    <message>
        <source>Drücken Sie bitte die Taste &quot;Neues Spiel&quot; um das Spiel zu starten !</source>
        <translation>¡Pulse el botón «Nueva partida» para empezar a jugar!</translation>
    </message>
    <message>
        <source>Hier hatten sich die Mäuse versteckt !</source>
        <translation>¡Aquí se escondían los ratones!</translation>
    </message>
    <message>
        <source>Neues Spiel - neues Glück ?</source>
        <translation>Nueva partida - ¿nueva suerte?</translation>
    </message>
    <message>
        <source>StandartModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Modo estándar - el número máximo de intentos es ahora </translation>
    </message>
    <message>
        <source>ExpandModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Modo ampliado - el número máximo de intentos es ahora </translation>
    </message>
    <message>
        <source>EasyModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Modo fácil - el número máximo de intentos es ahora </translation>
    </message>
    <message numerus="yes">
        <source>Über %n Versuche - was soll das !</source>
        <translation>
            <numerusform>Más de %n intento - ¡pero qué es esto!</numerusform>
            <numerusform>Más de %n intentos - ¡pero qué es esto!</numerusform>
        </translation>
    </message>
    <message>
        <source>Spalte %1, Zeile %2</source>
        <extracomment>A cell of the board as a screen reader names it: %1 is its column (1 to 10 from the left), %2 its row (1 to 10 from the bottom). Spoken, never shown; the spoken reports name their cell the same way</extracomment>
        <translation>Columna %1, fila %2</translation>
    </message>
    <message>
        <source>Maus %1: %2</source>
        <extracomment>One hidden mouse in the spoken report: %1 is the mouse&apos;s number (1 to 4), %2 its distance from the pressed cell with one decimal, written with this language&apos;s decimal separator (&quot;2,8&quot;). Spoken, never shown; the mice are joined by &quot;; &quot;</extracomment>
        <translation>ratón %1 a %2</translation>
    </message>
    <message>
        <source>Versuch %1: %2. Entfernung zu %3.</source>
        <extracomment>The report after a press as a screen reader says it: %1 is the try&apos;s number, %2 the pressed cell as the board names it (&quot;Spalte 4, Zeile 7&quot;), %3 the hidden mice with their distances (&quot;Maus 1: 2,8; Maus 3: 5,0&quot;). Spoken, never shown: the screen shows the report as it always did</extracomment>
        <translation>Intento %1: %2. Distancias: %3.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 gefunden!</source>
        <extracomment>A screen reader&apos;s words for the find of the last hidden mouse: %1 is its number (1 to 4). Spoken, never shown; the congratulation follows</extracomment>
        <translation>¡Has encontrado el ratón %1!</translation>
    </message>
    <message numerus="yes">
        <source>Du hast Maus %1 gefunden! Noch %n versteckt.</source>
        <extracomment>A screen reader&apos;s words for a mouse found by this press: %1 is its number (1 to 4), %n the count of mice still hidden (1 to 3). Spoken, never shown</extracomment>
        <translation>
            <numerusform>¡Has encontrado el ratón %1! Queda %n escondido.</numerusform>
            <numerusform>¡Has encontrado el ratón %1! Quedan %n escondidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hast du Maus %1 gefunden. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a found mouse&apos;s picture after the game was won: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown: the screen says the mouse was found</extracomment>
        <translation>La partida ha terminado: aquí has encontrado el ratón %1. Alt+N empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hatte sich Maus %1 versteckt. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a mouse&apos;s picture after the game was lost, where the pictures show the hiding places: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>La partida ha terminado: aquí se escondía el ratón %1. Alt+N empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 bereits gefunden!</source>
        <extracomment>A press on a mouse found before in the running game: %1 is its number (1 to 4). Spoken, never shown</extracomment>
        <translation>¡Ya habías encontrado el ratón %1!</translation>
    </message>
    <message numerus="yes">
        <source>Verloren: über %n Versuche. Was soll das!</source>
        <extracomment>The message of a lost game as a screen reader reads it: %n is the game&apos;s try limit (10, 12 or 15). Spoken, never shown: the message shows &quot;Über ... Versuche - was soll das !&quot;</extracomment>
        <translation>
            <numerusform>Partida perdida: más de %n intento. ¡Pero qué es esto!</numerusform>
            <numerusform>Partida perdida: más de %n intentos. ¡Pero qué es esto!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gewonnen! Sie haben alle Mäuse nach %n Versuchen gefunden. Neues Spiel, neues Glück?</source>
        <extracomment>The congratulation as a screen reader says it: %n is the count of tries the won game took. Spoken, never shown: the status line shows the congratulation as it always did</extracomment>
        <translation>
            <numerusform>¡Ha ganado! Ha encontrado todos los ratones en %n intento. Nueva partida, ¿nueva suerte?</numerusform>
            <numerusform>¡Ha ganado! Ha encontrado todos los ratones en %n intentos. Nueva partida, ¿nueva suerte?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neues Spiel mit %n Versuchen: finde die vier versteckten Mäuse.</source>
        <extracomment>Said to a screen reader as a new game begins: %n is its try limit (10, 12 or 15). Spoken, never shown: the status line shows the banner</extracomment>
        <translation>
            <numerusform>Nueva partida de %n intento: encuentra los cuatro ratones escondidos.</numerusform>
            <numerusform>Nueva partida de %n intentos: encuentra los cuatro ratones escondidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>schon versucht</source>
        <extracomment>Said to a screen reader when Space or Return presses the cell of the target marker, which does nothing; it follows the cell&apos;s name (&quot;Spalte 5, Zeile 5, Ziel: schon versucht&quot;). Spoken, never shown</extracomment>
        <translation>ya probada</translation>
    </message>
    <message>
        <source>schon versucht. Das Spiel ist aus, Alt+N beginnt ein neues Spiel.</source>
        <extracomment>The same after the game ended, where the target marker still shows the last miss; Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>ya probada. La partida ha terminado, Alt+N empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!</source>
        <extracomment>The message after a press on the board when a game has ended, as a screen reader reads it. Spoken, never shown: the message shows &quot;Drücken Sie bitte die Taste &quot;Neues Spiel&quot; ...&quot;</extracomment>
        <translation>La partida ha terminado. ¡Pulse el botón Nueva partida para empezar otra!</translation>
    </message>
    <message numerus="yes">
        <source>das nächste hat %n Versuche</source>
        <extracomment>The limit of the next game, after what a screen reader says of the last one: %n is the limit (10, 12 or 15). Spoken, never shown</extracomment>
        <translation>
            <numerusform>la próxima tendrá %n intento</numerusform>
            <numerusform>la próxima tendrá %n intentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel gewonnen nach %n Versuchen; %1</source>
        <extracomment>The board and status line after a won game, as a screen reader describes them: %n is the count of tries it took, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Partida ganada en %n intento; %1</numerusform>
            <numerusform>Partida ganada en %n intentos; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen verloren; %1</source>
        <extracomment>The board and status line after a lost game, as a screen reader describes them: %n is the lost game&apos;s limit, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Partida de %n intento perdida; %1</numerusform>
            <numerusform>Partida de %n intentos perdida; %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Spiel läuft; %1</source>
        <extracomment>No game has been played yet, as a screen reader describes the board and status line: %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>No hay ninguna partida en curso; %1</translation>
    </message>
    <message numerus="yes">
        <source>%n davon gemacht</source>
        <extracomment>The tries made in the running game, within its description for a screen reader (&quot;Spiel mit 12 Versuchen, 3 davon gemacht&quot;): %n is their count. Spoken, never shown</extracomment>
        <translation>
            <numerusform>%n ya hecho</numerusform>
            <numerusform>%n ya hechos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen, %1</source>
        <extracomment>The running game as a screen reader describes the board and status line: %n is its limit (10, 12 or 15), %1 the tries made (&quot;3 davon gemacht&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Partida de %n intento, %1</numerusform>
            <numerusform>Partida de %n intentos, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source> - letzte Änderung am 13.11.1998.</source>
        <translation> - última modificación el 13/11/1998.</translation>
    </message>
    <message>
        <source>Ein Spiel der Mäusewerkstatt</source>
        <translation>Un juego del Taller de los Ratones</translation>
    </message>
    <message>
        <source>Kellerweg 1 - 99999 Käsedorf</source>
        <translation>Calle del Sótano, 1 - 99999 Villaqueso</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <extracomment>The information dialog&apos;s icon, as a screen reader names it</extracomment>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>zeigt in der Titelzeile das Datum der letzten Änderung</source>
        <extracomment>What pressing the information dialog&apos;s icon does, as a screen reader describes it</extracomment>
        <translation>muestra en la barra de título la fecha de la última modificación</translation>
    </message>
    <message>
        <source>%1: letzte Änderung am dreizehnten November neunzehnhundertachtundneunzig.</source>
        <extracomment>The title with the date of the last change, as a screen reader says it when the icon is pressed; %1 is the program&apos;s name. The date in words, as a voice reads &quot;13.11.1998&quot; as a row of figures. Spoken, never shown: the title shows &quot; - letzte Änderung am 13.11.1998.&quot;</extracomment>
        <translation>%1: última modificación el 13 de noviembre de 1998.</translation>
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
        <translation>elegido</translation>
    </message>
    <message>
        <source>%1: nicht verfügbar</source>
        <extracomment>Said to a screen reader for the Alt key of a button that cannot be pressed now</extracomment>
        <translation>%1: no disponible</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Maus %1: %2</source>
        <translation>Ratón %1: %2</translation>
    </message>
    <message>
        <source>Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, Alt+A öffnet die Anleitung.</source>
        <translation>El tablero tiene 10 por 10 casillas. Intro empieza una partida, Mayús+Tab lleva al tablero, las flechas eligen una casilla y Espacio la prueba. F5 repite el último mensaje, Alt+J abre Cómo jugar.</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht angezeigt werden: das Hilfefenster startet nicht.</source>
        <extracomment>The status line when the help window cannot be started (its program missing or failing)</extracomment>
        <translation>No se puede mostrar la ayuda: la ventana de ayuda no arranca.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Rand, %1</source>
        <extracomment>Said to a screen reader when the cursor cannot go further; %1 names the cell it stays on</extracomment>
        <translation>Borde, %1</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Pirkolo-Hilfe</source>
        <translation>Ayuda de Pirkolo</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ hat keine Seite mit der Nummer %2.</source>
        <translation>El archivo de ayuda «%1» no tiene ninguna página con el número %2.</translation>
    </message>
    <message>
        <source>Die Seite %1 der Hilfedatei „%2“ ist zu umfangreich, um sie anzuzeigen. %3</source>
        <translation>La página %1 del archivo de ayuda «%2» es demasiado extensa para mostrarla. %3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Diese Seite kann nicht gezeigt werden</source>
        <translation>No se puede mostrar esta página</translation>
    </message>
    <message>
        <source>Die Hilfe wird aus dem Spiel heraus geöffnet.</source>
        <translation>La ayuda se abre desde los botones del juego.</translation>
    </message>
    <message>
        <source>Zurück zur Seite %1</source>
        <extracomment>Said to a screen reader after &quot;Zurück&quot;; %1 is the title of the page shown again</extracomment>
        <translation>Volver a la página %1</translation>
    </message>
    <message>
        <source>Verweis: %1</source>
        <extracomment>Said to a screen reader when Tab reaches a link of the page; %1 is the link&apos;s text</extracomment>
        <translation>Enlace: %1</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <extracomment>Said to a screen reader when a link has been followed; %1 is the title of the page it shows</extracomment>
        <translation>Página %1</translation>
    </message>
</context>
</TS>
