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
    <message>
        <source>Über %1 Versuche - was soll das !</source>
        <translation>Más de %1 intentos - ¡pero qué es esto!</translation>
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
        <source>Spalte %1, Zeile %2</source>
        <extracomment>A cell of the board as a screen reader names it: column, then row counted from the bottom</extracomment>
        <translation>Columna %1, fila %2</translation>
    </message>
    <message>
        <source>Maus %1: %2</source>
        <translation>Ratón %1: %2</translation>
    </message>
    <message>
        <source>Spiel mit %1 Versuchen, %2 davon gemacht</source>
        <extracomment>The running game&apos;s limit and tries, as a screen reader describes the board and status line</extracomment>
        <translation>Partida de %1 intentos, intentos hechos: %2</translation>
    </message>
    <message>
        <source>Kein Spiel läuft; das nächste hat %1 Versuche</source>
        <extracomment>No game runs; %1 is the limit the next game is played with</extracomment>
        <translation>No hay ninguna partida en curso; la próxima tendrá %1 intentos</translation>
    </message>
    <message>
        <source>schon versucht</source>
        <extracomment>Said to a screen reader when Space or Return presses the cell of the target marker, which does nothing</extracomment>
        <translation>ya probada</translation>
    </message>
    <message>
        <source>Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, Alt+A öffnet die Anleitung.</source>
        <translation>El tablero tiene 10 por 10 casillas. Intro empieza una partida, Mayús+Tab lleva al tablero, las flechas eligen una casilla y Espacio la prueba. F5 repite el último mensaje, Alt+J abre Cómo jugar.</translation>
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
