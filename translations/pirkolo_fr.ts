<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Info</source>
        <translation>À propos de Pirkolo</translation>
    </message>
    <message>
        <source>Produktname</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>für WIN95 und NT 4.0</source>
        <translation>pour WIN95 et NT 4.0</translation>
    </message>
    <message>
        <source>Alles klar</source>
        <translation>Compris&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Spielfeld</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Maus 1</source>
        <translation>Souris 1</translation>
    </message>
    <message>
        <source>Maus 2</source>
        <translation>Souris 2</translation>
    </message>
    <message>
        <source>Maus 3</source>
        <translation>Souris 3</translation>
    </message>
    <message>
        <source>Maus 4</source>
        <translation>Souris 4</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;Nouveau jeu</translation>
    </message>
    <message>
        <source>1&amp;0 Versuche</source>
        <translation>1&amp;0 essais</translation>
    </message>
    <message>
        <source>1&amp;2 Versuche</source>
        <translation>1&amp;2 essais</translation>
    </message>
    <message>
        <source>1&amp;5 Versuche</source>
        <translation>1&amp;5 essais</translation>
    </message>
    <message>
        <source>&amp;Basic Code</source>
        <translation>Code &amp;Basic</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;Info Software</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Hier geht es zu den gigantischen CD-ROM&apos;s</source>
        <translation>Par ici les CD-ROM &amp;gigantesques</translation>
    </message>
</context>
<context>
    <name>HilfeDatei</name>
    <message>
        <source>Die Hilfedatei ist kein gültiger UTF-8-Text.</source>
        <translation>Le fichier d&apos;aide n&apos;est pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>Zeile %1: eine Seite beginnt mit „@page &lt;Nummer&gt; &lt;Titel&gt;“.</source>
        <translation>Ligne %1&#xa0;: une page commence par «&#xa0;@page &lt;numéro&gt; &lt;titre&gt;&#xa0;».</translation>
    </message>
    <message>
        <source>Zeile %1: die Seite %2 gibt es schon.</source>
        <translation>Ligne %1&#xa0;: la page %2 existe déjà.</translation>
    </message>
    <message>
        <source>Die Hilfedatei enthält keine Seite.</source>
        <translation>Le fichier d&apos;aide ne contient aucune page.</translation>
    </message>
    <message>
        <source>„%1“ im Verzeichnis %2 ist keine Datei, die sich lesen lässt (sondern ein Verzeichnis, ein Gerät, eine Pipe oder ein Verweis ins Leere).</source>
        <translation>«&#xa0;%1&#xa0;» dans le dossier %2 n&apos;est pas un fichier lisible (c&apos;est un dossier, un périphérique, un tube ou un lien qui ne mène nulle part).</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde im Verzeichnis %2 nicht gefunden.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» est introuvable dans le dossier %2.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist zu groß (mehr als %2 MB).</source>
        <translation>Le fichier d&apos;aide %1 est trop gros (plus de %2 Mo).</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist keine gewöhnliche Datei.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 kann nicht gelesen werden: %2</source>
        <translation>Impossible de lire le fichier d&apos;aide %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist fehlerhaft. %2</source>
        <translation>Le fichier d&apos;aide %1 est défectueux. %2</translation>
    </message>
    <message>
        <source>Sie ist länger als %1 Zeichen.</source>
        <translation>Il dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>Sie hat mehr als %1 Zeilen.</source>
        <translation>Il compte plus de %1 lignes.</translation>
    </message>
    <message>
        <source>Sie ist tiefer als %1 Ebenen verschachtelt.</source>
        <translation>Il est imbriqué sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>Sie enthält ein Wort von mehr als %1 Zeichen.</source>
        <translation>Il contient un mot de plus de %1 caractères.</translation>
    </message>
    <message>
        <source>Sie enthält mehr als %1 Auszeichnungen.</source>
        <translation>Il contient plus de %1 balises.</translation>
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
        <translation>Essai n°%1 - case choisie = %2,%3 - distance à </translation>
    </message>
    <message>
        <source> Maus%1=%2</source>
        <translation> Souris%1=%2</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 gefunden !</source>
        <translation>Tu as trouvé la souris n°%1&#xa0;!</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 bereits gefunden !</source>
        <translation>Tu as déjà trouvé la souris n°%1&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Gratulation - Sie haben alle Mäuse nach %n Versuchen gefunden - neues Spiel, neues Glück ?</source>
        <translation>
            <numerusform>Bravo - vous avez trouvé toutes les souris en %n essai - nouvelle partie, nouvelle chance&#xa0;?</numerusform>
            <numerusform>Bravo - vous avez trouvé toutes les souris en %n essais - nouvelle partie, nouvelle chance&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !</source>
        <translation>Pirkolo - trouve les quatre souris cachées sur le plateau avant d&apos;avoir épuisé tes essais&#xa0;!</translation>
    </message>
    <message>
        <source>Drücken Sie bitte die Taste &quot;Neues Spiel&quot; um das Spiel zu starten !</source>
        <translation>Appuyez sur le bouton «&#xa0;Nouveau jeu&#xa0;» pour commencer la partie&#xa0;!</translation>
    </message>
    <message>
        <source>Hier hatten sich die Mäuse versteckt !</source>
        <translation>C&apos;est ici que les souris se cachaient&#xa0;!</translation>
    </message>
    <message>
        <source>Neues Spiel - neues Glück ?</source>
        <translation>Nouvelle partie - nouvelle chance&#xa0;?</translation>
    </message>
    <message>
        <source>StandartModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Mode standard - le nombre maximal d&apos;essais est désormais de </translation>
    </message>
    <message>
        <source>ExpandModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Mode étendu - le nombre maximal d&apos;essais est désormais de </translation>
    </message>
    <message>
        <source>EasyModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>Mode facile - le nombre maximal d&apos;essais est désormais de </translation>
    </message>
    <message numerus="yes">
        <source>Über %n Versuche - was soll das !</source>
        <translation>
            <numerusform>Plus de %n essai - c&apos;est quoi ce travail&#xa0;!</numerusform>
            <numerusform>Plus de %n essais - c&apos;est quoi ce travail&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Spalte %1, Zeile %2</source>
        <extracomment>A cell of the board as a screen reader names it: %1 is its column (1 to 10 from the left), %2 its row (1 to 10 from the bottom). Spoken, never shown; the spoken reports name their cell the same way</extracomment>
        <translation>Colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Maus %1: %2</source>
        <extracomment>One hidden mouse in the spoken report: %1 is the mouse&apos;s number (1 to 4), %2 its distance from the pressed cell with one decimal, written with this language&apos;s decimal separator (&quot;2,8&quot;). Spoken, never shown; the mice are joined by &quot;; &quot;</extracomment>
        <translation>souris %1 à %2</translation>
    </message>
    <message>
        <source>Versuch %1: %2. Entfernung zu %3.</source>
        <extracomment>The report after a press as a screen reader says it: %1 is the try&apos;s number, %2 the pressed cell as the board names it (&quot;Spalte 4, Zeile 7&quot;), %3 the hidden mice with their distances (&quot;Maus 1: 2,8; Maus 3: 5,0&quot;). Spoken, never shown: the screen shows the report as it always did</extracomment>
        <translation>Essai %1&#xa0;: %2. Distances&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 gefunden!</source>
        <extracomment>A screen reader&apos;s words for the find of the last hidden mouse: %1 is its number (1 to 4). Spoken, never shown; the congratulation follows</extracomment>
        <translation>Tu as trouvé la souris %1&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Du hast Maus %1 gefunden! Noch %n versteckt.</source>
        <extracomment>A screen reader&apos;s words for a mouse found by this press: %1 is its number (1 to 4), %n the count of mice still hidden (1 to 3). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Tu as trouvé la souris %1&#xa0;! Il en reste %n à trouver.</numerusform>
            <numerusform>Tu as trouvé la souris %1&#xa0;! Il en reste %n à trouver.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hast du Maus %1 gefunden. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a found mouse&apos;s picture after the game was won: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown: the screen says the mouse was found</extracomment>
        <translation>La partie est terminée&#xa0;: tu as trouvé la souris %1 ici. Alt+N lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hatte sich Maus %1 versteckt. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a mouse&apos;s picture after the game was lost, where the pictures show the hiding places: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>La partie est terminée&#xa0;: la souris %1 se cachait ici. Alt+N lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 bereits gefunden!</source>
        <extracomment>A press on a mouse found before in the running game: %1 is its number (1 to 4). Spoken, never shown</extracomment>
        <translation>Tu as déjà trouvé la souris %1&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Verloren: über %n Versuche. Was soll das!</source>
        <extracomment>The message of a lost game as a screen reader reads it: %n is the game&apos;s try limit (10, 12 or 15). Spoken, never shown: the message shows &quot;Über ... Versuche - was soll das !&quot;</extracomment>
        <translation>
            <numerusform>Perdu&#xa0;: plus de %n essai. C&apos;est quoi ce travail&#xa0;!</numerusform>
            <numerusform>Perdu&#xa0;: plus de %n essais. C&apos;est quoi ce travail&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gewonnen! Sie haben alle Mäuse nach %n Versuchen gefunden. Neues Spiel, neues Glück?</source>
        <extracomment>The congratulation as a screen reader says it: %n is the count of tries the won game took. Spoken, never shown: the status line shows the congratulation as it always did</extracomment>
        <translation>
            <numerusform>Gagné&#xa0;! Vous avez trouvé toutes les souris en %n essai. Nouvelle partie, nouvelle chance&#xa0;?</numerusform>
            <numerusform>Gagné&#xa0;! Vous avez trouvé toutes les souris en %n essais. Nouvelle partie, nouvelle chance&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neues Spiel mit %n Versuchen: finde die vier versteckten Mäuse.</source>
        <extracomment>Said to a screen reader as a new game begins: %n is its try limit (10, 12 or 15). Spoken, never shown: the status line shows the banner</extracomment>
        <translation>
            <numerusform>Nouvelle partie de %n essai&#xa0;: trouve les quatre souris cachées.</numerusform>
            <numerusform>Nouvelle partie de %n essais&#xa0;: trouve les quatre souris cachées.</numerusform>
        </translation>
    </message>
    <message>
        <source>schon versucht</source>
        <extracomment>Said to a screen reader when Space or Return presses the cell of the target marker, which does nothing; it follows the cell&apos;s name (&quot;Spalte 5, Zeile 5, Ziel: schon versucht&quot;). Spoken, never shown</extracomment>
        <translation>déjà essayée</translation>
    </message>
    <message>
        <source>schon versucht. Das Spiel ist aus, Alt+N beginnt ein neues Spiel.</source>
        <extracomment>The same after the game ended, where the target marker still shows the last miss; Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>déjà essayée. La partie est terminée, Alt+N lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!</source>
        <extracomment>The message after a press on the board when a game has ended, as a screen reader reads it. Spoken, never shown: the message shows &quot;Drücken Sie bitte die Taste &quot;Neues Spiel&quot; ...&quot;</extracomment>
        <translation>La partie est terminée. Appuyez sur le bouton Nouveau jeu pour en commencer une nouvelle&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>das nächste hat %n Versuche</source>
        <extracomment>The limit of the next game, after what a screen reader says of the last one: %n is the limit (10, 12 or 15). Spoken, never shown</extracomment>
        <translation>
            <numerusform>la prochaine aura %n essai</numerusform>
            <numerusform>la prochaine aura %n essais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel gewonnen nach %n Versuchen; %1</source>
        <extracomment>The board and status line after a won game, as a screen reader describes them: %n is the count of tries it took, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Partie gagnée en %n essai&#xa0;; %1</numerusform>
            <numerusform>Partie gagnée en %n essais&#xa0;; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen verloren; %1</source>
        <extracomment>The board and status line after a lost game, as a screen reader describes them: %n is the lost game&apos;s limit, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Partie de %n essai perdue&#xa0;; %1</numerusform>
            <numerusform>Partie de %n essais perdue&#xa0;; %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Spiel läuft; %1</source>
        <extracomment>No game has been played yet, as a screen reader describes the board and status line: %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>Aucune partie en cours&#xa0;; %1</translation>
    </message>
    <message numerus="yes">
        <source>%n davon gemacht</source>
        <extracomment>The tries made in the running game, within its description for a screen reader (&quot;Spiel mit 12 Versuchen, 3 davon gemacht&quot;): %n is their count. Spoken, never shown</extracomment>
        <translation>
            <numerusform>dont %n joué</numerusform>
            <numerusform>dont %n joués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen, %1</source>
        <extracomment>The running game as a screen reader describes the board and status line: %n is its limit (10, 12 or 15), %1 the tries made (&quot;3 davon gemacht&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>Partie de %n essai, %1</numerusform>
            <numerusform>Partie de %n essais, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source> - letzte Änderung am 13.11.1998.</source>
        <translation> - dernière modification le 13/11/1998.</translation>
    </message>
    <message>
        <source>Ein Spiel der Mäusewerkstatt</source>
        <translation>Un jeu de l&apos;Atelier des Souris</translation>
    </message>
    <message>
        <source>Kellerweg 1 - 99999 Käsedorf</source>
        <translation>1, rue de la Cave - 99999 Fromageville</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <extracomment>The information dialog&apos;s icon, as a screen reader names it</extracomment>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>zeigt in der Titelzeile das Datum der letzten Änderung</source>
        <extracomment>What pressing the information dialog&apos;s icon does, as a screen reader describes it</extracomment>
        <translation>affiche dans la barre de titre la date de la dernière modification</translation>
    </message>
    <message>
        <source>%1: letzte Änderung am dreizehnten November neunzehnhundertachtundneunzig.</source>
        <extracomment>The title with the date of the last change, as a screen reader says it when the icon is pressed; %1 is the program&apos;s name. The date in words, as a voice reads &quot;13.11.1998&quot; as a row of figures. Spoken, never shown: the title shows &quot; - letzte Änderung am 13.11.1998.&quot;</extracomment>
        <translation>%1&#xa0;: dernière modification le 13 novembre 1998.</translation>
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
        <translation>choisi</translation>
    </message>
    <message>
        <source>%1: nicht verfügbar</source>
        <extracomment>Said to a screen reader for the Alt key of a button that cannot be pressed now</extracomment>
        <translation>%1&#xa0;: non disponible</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Maus %1: %2</source>
        <translation>Souris %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, Alt+A öffnet die Anleitung.</source>
        <translation>Le plateau compte 10 cases sur 10. Entrée lance une partie, Maj+Tab mène au plateau, les flèches choisissent une case et Espace la joue. F5 répète le dernier message, Alt+R ouvre les règles du jeu.</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht angezeigt werden: das Hilfefenster startet nicht.</source>
        <extracomment>The status line when the help window cannot be started (its program missing or failing)</extracomment>
        <translation>Impossible d&apos;afficher l&apos;aide&#xa0;: la fenêtre d&apos;aide ne démarre pas.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Rand, %1</source>
        <extracomment>Said to a screen reader when the cursor cannot go further; %1 names the cell it stays on</extracomment>
        <translation>Bord, %1</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Pirkolo-Hilfe</source>
        <translation>Aide de Pirkolo</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ hat keine Seite mit der Nummer %2.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas de page numéro %2.</translation>
    </message>
    <message>
        <source>Die Seite %1 der Hilfedatei „%2“ ist zu umfangreich, um sie anzuzeigen. %3</source>
        <translation>La page %1 du fichier d&apos;aide «&#xa0;%2&#xa0;» est trop volumineuse pour être affichée. %3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Diese Seite kann nicht gezeigt werden</source>
        <translation>Impossible d&apos;afficher cette page</translation>
    </message>
    <message>
        <source>Die Hilfe wird aus dem Spiel heraus geöffnet.</source>
        <translation>L&apos;aide s&apos;ouvre depuis les boutons du jeu.</translation>
    </message>
    <message>
        <source>Zurück zur Seite %1</source>
        <extracomment>Said to a screen reader after &quot;Zurück&quot;; %1 is the title of the page shown again</extracomment>
        <translation>Retour à la page %1</translation>
    </message>
    <message>
        <source>Verweis: %1</source>
        <extracomment>Said to a screen reader when Tab reaches a link of the page; %1 is the link&apos;s text</extracomment>
        <translation>Lien&#xa0;: %1</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <extracomment>Said to a screen reader when a link has been followed; %1 is the title of the page it shows</extracomment>
        <translation>Page %1</translation>
    </message>
</context>
</TS>
