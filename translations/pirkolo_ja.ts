<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Info</source>
        <translation>Pirkoloについて</translation>
    </message>
    <message>
        <source>Produktname</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>für WIN95 und NT 4.0</source>
        <translation>WIN95・NT 4.0 対応</translation>
    </message>
    <message>
        <source>Alles klar</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Spielfeld</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Maus 1</source>
        <translation>ネズミ1</translation>
    </message>
    <message>
        <source>Maus 2</source>
        <translation>ネズミ2</translation>
    </message>
    <message>
        <source>Maus 3</source>
        <translation>ネズミ3</translation>
    </message>
    <message>
        <source>Maus 4</source>
        <translation>ネズミ4</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>標的</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>新規ゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>1&amp;0 Versuche</source>
        <translation>1&amp;0回まで</translation>
    </message>
    <message>
        <source>1&amp;2 Versuche</source>
        <translation>1&amp;2回まで</translation>
    </message>
    <message>
        <source>1&amp;5 Versuche</source>
        <translation>1&amp;5回まで</translation>
    </message>
    <message>
        <source>&amp;Basic Code</source>
        <translation>&amp;Basicコード</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>遊び方(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Info Software</source>
        <translation>作品情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Hier geht es zu den gigantischen CD-ROM&apos;s</source>
        <translation>超巨大CD-ROMはこちら(&amp;T)</translation>
    </message>
</context>
<context>
    <name>HilfeDatei</name>
    <message>
        <source>Die Hilfedatei ist kein gültiger UTF-8-Text.</source>
        <translation>ヘルプファイルが正しい UTF-8 テキストではありません。</translation>
    </message>
    <message>
        <source>Zeile %1: eine Seite beginnt mit „@page &lt;Nummer&gt; &lt;Titel&gt;“.</source>
        <translation>%1 行目: ページは「@page &lt;番号&gt; &lt;タイトル&gt;」の行で始まります。</translation>
    </message>
    <message>
        <source>Zeile %1: die Seite %2 gibt es schon.</source>
        <translation>%1 行目: ページ %2 はすでにあります。</translation>
    </message>
    <message>
        <source>Die Hilfedatei enthält keine Seite.</source>
        <translation>ヘルプファイルにページがひとつもありません。</translation>
    </message>
    <message>
        <source>„%1“ im Verzeichnis %2 ist keine Datei, die sich lesen lässt (sondern ein Verzeichnis, ein Gerät, eine Pipe oder ein Verweis ins Leere).</source>
        <translation>フォルダー %2 の「%1」は読み込めるファイルではありません(フォルダー、デバイス、パイプ、またはリンク先のないリンクです)。</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde im Verzeichnis %2 nicht gefunden.</source>
        <translation>ヘルプファイル「%1」がフォルダー %2 に見つかりません。</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist zu groß (mehr als %2 MB).</source>
        <translation>ヘルプファイル %1 が大きすぎます(%2 MB を超えています)。</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist keine gewöhnliche Datei.</source>
        <translation>ヘルプファイル %1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 kann nicht gelesen werden: %2</source>
        <translation>ヘルプファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist fehlerhaft. %2</source>
        <translation>ヘルプファイル %1 に誤りがあります。%2</translation>
    </message>
    <message>
        <source>Sie ist länger als %1 Zeichen.</source>
        <translation>%1 文字を超えています。</translation>
    </message>
    <message>
        <source>Sie hat mehr als %1 Zeilen.</source>
        <translation>%1 行を超えています。</translation>
    </message>
    <message>
        <source>Sie ist tiefer als %1 Ebenen verschachtelt.</source>
        <translation>入れ子が %1 段階より深くなっています。</translation>
    </message>
    <message>
        <source>Sie enthält ein Wort von mehr als %1 Zeichen.</source>
        <translation>%1 文字を超える単語があります。</translation>
    </message>
    <message>
        <source>Sie enthält mehr als %1 Auszeichnungen.</source>
        <translation>書式の指定が %1 個を超えています。</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>Spielregeln</name>
    <message>
        <source>Versuch Nr.%1 - selektiertes Feld = %2,%3 - Enfernung zu </source>
        <translation>%1回目 - 選んだマス = %2,%3 - 距離 </translation>
    </message>
    <message>
        <source> Maus%1=%2</source>
        <translation> ネズミ%1=%2</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 gefunden !</source>
        <translation>ネズミ%1を見つけた！</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 bereits gefunden !</source>
        <translation>ネズミ%1はもう見つけてるよ！</translation>
    </message>
    <message numerus="yes">
        <source>Gratulation - Sie haben alle Mäuse nach %n Versuchen gefunden - neues Spiel, neues Glück ?</source>
        <translation>
            <numerusform>おめでとう - %n回で全部のネズミを見つけました - もうひと勝負いかが？</numerusform>
        </translation>
    </message>
    <message>
        <source>Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !</source>
        <translation>Pirkolo - 回数が尽きる前に、盤面に隠れた4匹のネズミを見つけよう！</translation>
    </message>
    <message>
        <source>Drücken Sie bitte die Taste &quot;Neues Spiel&quot; um das Spiel zu starten !</source>
        <translation>「新規ゲーム」ボタンを押して、ゲームを始めてください！</translation>
    </message>
    <message>
        <source>Hier hatten sich die Mäuse versteckt !</source>
        <translation>ネズミたちはここに隠れていた！</translation>
    </message>
    <message>
        <source>Neues Spiel - neues Glück ?</source>
        <translation>新規ゲーム - 今度はうまくいくかな？</translation>
    </message>
    <message>
        <source>StandartModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>スタンダードモード - 試せる回数の上限は </translation>
    </message>
    <message>
        <source>ExpandModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>エキスパンドモード - 試せる回数の上限は </translation>
    </message>
    <message>
        <source>EasyModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>イージーモード - 試せる回数の上限は </translation>
    </message>
    <message numerus="yes">
        <source>Über %n Versuche - was soll das !</source>
        <translation>
            <numerusform>%n回オーバー - もう、何やってるの！</numerusform>
        </translation>
    </message>
    <message>
        <source>Spalte %1, Zeile %2</source>
        <extracomment>A cell of the board as a screen reader names it: %1 is its column (1 to 10 from the left), %2 its row (1 to 10 from the bottom). Spoken, never shown; the spoken reports name their cell the same way</extracomment>
        <translation>%1列目、%2行目</translation>
    </message>
    <message>
        <source>Maus %1: %2</source>
        <extracomment>One hidden mouse in the spoken report: %1 is the mouse&apos;s number (1 to 4), %2 its distance from the pressed cell with one decimal, written with this language&apos;s decimal separator (&quot;2,8&quot;). Spoken, never shown; the mice are joined by &quot;; &quot;</extracomment>
        <translation>ネズミ%1まで%2</translation>
    </message>
    <message>
        <source>Versuch %1: %2. Entfernung zu %3.</source>
        <extracomment>The report after a press as a screen reader says it: %1 is the try&apos;s number, %2 the pressed cell as the board names it (&quot;Spalte 4, Zeile 7&quot;), %3 the hidden mice with their distances (&quot;Maus 1: 2,8; Maus 3: 5,0&quot;). Spoken, never shown: the screen shows the report as it always did</extracomment>
        <translation>%1回目、%2。距離は、%3。</translation>
    </message>
    <message>
        <source>Du hast Maus %1 gefunden!</source>
        <extracomment>A screen reader&apos;s words for the find of the last hidden mouse: %1 is its number (1 to 4). Spoken, never shown; the congratulation follows</extracomment>
        <translation>ネズミ%1を見つけた！</translation>
    </message>
    <message numerus="yes">
        <source>Du hast Maus %1 gefunden! Noch %n versteckt.</source>
        <extracomment>A screen reader&apos;s words for a mouse found by this press: %1 is its number (1 to 4), %n the count of mice still hidden (1 to 3). Spoken, never shown</extracomment>
        <translation>
            <numerusform>ネズミ%1を見つけた！あと%n匹隠れています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hast du Maus %1 gefunden. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a found mouse&apos;s picture after the game was won: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown: the screen says the mouse was found</extracomment>
        <translation>ゲームは終わりました。ここでネズミ%1を見つけました。Alt+Nで新規ゲームを始めます。</translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hatte sich Maus %1 versteckt. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a mouse&apos;s picture after the game was lost, where the pictures show the hiding places: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>ゲームは終わりました。ここにネズミ%1が隠れていました。Alt+Nで新規ゲームを始めます。</translation>
    </message>
    <message>
        <source>Du hast Maus %1 bereits gefunden!</source>
        <extracomment>A press on a mouse found before in the running game: %1 is its number (1 to 4). Spoken, never shown</extracomment>
        <translation>ネズミ%1はもう見つけてるよ！</translation>
    </message>
    <message numerus="yes">
        <source>Verloren: über %n Versuche. Was soll das!</source>
        <extracomment>The message of a lost game as a screen reader reads it: %n is the game&apos;s try limit (10, 12 or 15). Spoken, never shown: the message shows &quot;Über ... Versuche - was soll das !&quot;</extracomment>
        <translation>
            <numerusform>負けです。%n回を超えました。もう、何やってるの！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gewonnen! Sie haben alle Mäuse nach %n Versuchen gefunden. Neues Spiel, neues Glück?</source>
        <extracomment>The congratulation as a screen reader says it: %n is the count of tries the won game took. Spoken, never shown: the status line shows the congratulation as it always did</extracomment>
        <translation>
            <numerusform>あなたの勝ち！%n回で全部のネズミを見つけました。もうひと勝負いかが？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neues Spiel mit %n Versuchen: finde die vier versteckten Mäuse.</source>
        <extracomment>Said to a screen reader as a new game begins: %n is its try limit (10, 12 or 15). Spoken, never shown: the status line shows the banner</extracomment>
        <translation>
            <numerusform>新規ゲーム開始、%n回まで。隠れている4匹のネズミを見つけよう。</numerusform>
        </translation>
    </message>
    <message>
        <source>schon versucht</source>
        <extracomment>Said to a screen reader when Space or Return presses the cell of the target marker, which does nothing; it follows the cell&apos;s name (&quot;Spalte 5, Zeile 5, Ziel: schon versucht&quot;). Spoken, never shown</extracomment>
        <translation>試行済み</translation>
    </message>
    <message>
        <source>schon versucht. Das Spiel ist aus, Alt+N beginnt ein neues Spiel.</source>
        <extracomment>The same after the game ended, where the target marker still shows the last miss; Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>試行済み。ゲームは終わりました。Alt+Nで新規ゲームを始めます。</translation>
    </message>
    <message>
        <source>Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!</source>
        <extracomment>The message after a press on the board when a game has ended, as a screen reader reads it. Spoken, never shown: the message shows &quot;Drücken Sie bitte die Taste &quot;Neues Spiel&quot; ...&quot;</extracomment>
        <translation>ゲームは終わりました。新規ゲームボタンを押して、新しいゲームを始めてください！</translation>
    </message>
    <message numerus="yes">
        <source>das nächste hat %n Versuche</source>
        <extracomment>The limit of the next game, after what a screen reader says of the last one: %n is the limit (10, 12 or 15). Spoken, never shown</extracomment>
        <translation>
            <numerusform>次のゲームは%n回まで</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel gewonnen nach %n Versuchen; %1</source>
        <extracomment>The board and status line after a won game, as a screen reader describes them: %n is the count of tries it took, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>%n回で勝ちました。%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen verloren; %1</source>
        <extracomment>The board and status line after a lost game, as a screen reader describes them: %n is the lost game&apos;s limit, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>%n回までのゲームに負けました。%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Spiel läuft; %1</source>
        <extracomment>No game has been played yet, as a screen reader describes the board and status line: %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>ゲームはまだ始まっていません。%1</translation>
    </message>
    <message numerus="yes">
        <source>%n davon gemacht</source>
        <extracomment>The tries made in the running game, within its description for a screen reader (&quot;Spiel mit 12 Versuchen, 3 davon gemacht&quot;): %n is their count. Spoken, never shown</extracomment>
        <translation>
            <numerusform>うち%n回を使いました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen, %1</source>
        <extracomment>The running game as a screen reader describes the board and status line: %n is its limit (10, 12 or 15), %1 the tries made (&quot;3 davon gemacht&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>%n回までのゲーム、%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source> - letzte Änderung am 13.11.1998.</source>
        <translation> - 最終更新 1998年11月13日</translation>
    </message>
    <message>
        <source>Ein Spiel der Mäusewerkstatt</source>
        <translation>ネズミ工房のゲーム</translation>
    </message>
    <message>
        <source>Kellerweg 1 - 99999 Käsedorf</source>
        <translation>〒999-9999 チーズ村 穴蔵通り1番地</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <extracomment>The information dialog&apos;s icon, as a screen reader names it</extracomment>
        <translation>プログラムのアイコン</translation>
    </message>
    <message>
        <source>zeigt in der Titelzeile das Datum der letzten Änderung</source>
        <extracomment>What pressing the information dialog&apos;s icon does, as a screen reader describes it</extracomment>
        <translation>タイトルバーに最終更新日を表示します</translation>
    </message>
    <message>
        <source>%1: letzte Änderung am dreizehnten November neunzehnhundertachtundneunzig.</source>
        <extracomment>The title with the date of the last change, as a screen reader says it when the icon is pressed; %1 is the program&apos;s name. The date in words, as a voice reads &quot;13.11.1998&quot; as a row of figures. Spoken, never shown: the title shows &quot; - letzte Änderung am 13.11.1998.&quot;</extracomment>
        <translation>%1、最終更新は1998年11月13日。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A line of the information dialog as a screen reader reads it, as a sentence of its own: %1 is the line as shown. Spoken, never shown</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>TBitBtn</name>
    <message>
        <source>gewählt</source>
        <extracomment>The description a screen reader reads for the button of the chosen choice (the try limit)</extracomment>
        <translation>選択中</translation>
    </message>
    <message>
        <source>%1: nicht verfügbar</source>
        <extracomment>Said to a screen reader for the Alt key of a button that cannot be pressed now</extracomment>
        <translation>%1: 今は選べません</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Maus %1: %2</source>
        <translation>ネズミ%1: %2</translation>
    </message>
    <message>
        <source>Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, Alt+A öffnet die Anleitung.</source>
        <translation>盤面は10×10マスです。Enterでゲーム開始、Shift+Tabで盤面へ移動、矢印キーでマスを選び、スペースキーで試します。F5で最後のメッセージをもう一度聞けます。Alt+Pで遊び方を開きます。</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht angezeigt werden: das Hilfefenster startet nicht.</source>
        <extracomment>The status line when the help window cannot be started (its program missing or failing)</extracomment>
        <translation>ヘルプを表示できません: ヘルプウィンドウが起動しません。</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Rand, %1</source>
        <extracomment>Said to a screen reader when the cursor cannot go further; %1 names the cell it stays on</extracomment>
        <translation>端です、%1</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Pirkolo-Hilfe</source>
        <translation>Pirkolo ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ hat keine Seite mit der Nummer %2.</source>
        <translation>ヘルプファイル「%1」に %2 番のページはありません。</translation>
    </message>
    <message>
        <source>Die Seite %1 der Hilfedatei „%2“ ist zu umfangreich, um sie anzuzeigen. %3</source>
        <translation>ヘルプファイル「%2」のページ %1 は大きすぎて表示できません。%3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Diese Seite kann nicht gezeigt werden</source>
        <translation>このページは表示できません</translation>
    </message>
    <message>
        <source>Die Hilfe wird aus dem Spiel heraus geöffnet.</source>
        <translation>ヘルプはゲームのボタンから開きます。</translation>
    </message>
    <message>
        <source>Zurück zur Seite %1</source>
        <extracomment>Said to a screen reader after &quot;Zurück&quot;; %1 is the title of the page shown again</extracomment>
        <translation>「%1」のページに戻りました</translation>
    </message>
    <message>
        <source>Verweis: %1</source>
        <extracomment>Said to a screen reader when Tab reaches a link of the page; %1 is the link&apos;s text</extracomment>
        <translation>リンク: %1</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <extracomment>Said to a screen reader when a link has been followed; %1 is the title of the page it shows</extracomment>
        <translation>ページ: %1</translation>
    </message>
</context>
</TS>
