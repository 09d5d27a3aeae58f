<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Info</source>
        <translation>حول Pirkolo</translation>
    </message>
    <message>
        <source>Produktname</source>
        <translation>اسم المنتج</translation>
    </message>
    <message>
        <source>für WIN95 und NT 4.0</source>
        <translation>لنظامي WIN95 و NT 4.0</translation>
    </message>
    <message>
        <source>Alles klar</source>
        <translation>فهمت</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Spielfeld</source>
        <translation>رقعة اللعب</translation>
    </message>
    <message>
        <source>Maus 1</source>
        <translation>الفأر 1</translation>
    </message>
    <message>
        <source>Maus 2</source>
        <translation>الفأر 2</translation>
    </message>
    <message>
        <source>Maus 3</source>
        <translation>الفأر 3</translation>
    </message>
    <message>
        <source>Maus 4</source>
        <translation>الفأر 4</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>شريط الحالة</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>لعبة جديدة (&amp;N)</translation>
    </message>
    <message>
        <source>1&amp;0 Versuche</source>
        <translation>1&amp;0 محاولات</translation>
    </message>
    <message>
        <source>1&amp;2 Versuche</source>
        <translation>1&amp;2 محاولة</translation>
    </message>
    <message>
        <source>1&amp;5 Versuche</source>
        <translation>1&amp;5 محاولة</translation>
    </message>
    <message>
        <source>&amp;Basic Code</source>
        <translation>كود بيسك (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>كيف تلعب (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Info Software</source>
        <translation>حول اللعبة (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>خروج (&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Hier geht es zu den gigantischen CD-ROM&apos;s</source>
        <translation>من هنا إلى الأقراص المدمجة العملاقة (&amp;T)</translation>
    </message>
</context>
<context>
    <name>HilfeDatei</name>
    <message>
        <source>Die Hilfedatei ist kein gültiger UTF-8-Text.</source>
        <translation>ملف التعليمات ليس نصًا صالحًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Zeile %1: eine Seite beginnt mit „@page &lt;Nummer&gt; &lt;Titel&gt;“.</source>
        <translation>السطر %1: تبدأ كل صفحة بسطر «@page &lt;الرقم&gt; &lt;العنوان&gt;».</translation>
    </message>
    <message>
        <source>Zeile %1: die Seite %2 gibt es schon.</source>
        <translation>السطر %1: الصفحة %2 موجودة من قبل.</translation>
    </message>
    <message>
        <source>Die Hilfedatei enthält keine Seite.</source>
        <translation>لا يحتوي ملف التعليمات على أي صفحة.</translation>
    </message>
    <message>
        <source>„%1“ im Verzeichnis %2 ist keine Datei, die sich lesen lässt (sondern ein Verzeichnis, ein Gerät, eine Pipe oder ein Verweis ins Leere).</source>
        <translation>«%1» في المجلد %2 ليس ملفًا يمكن قراءته (بل مجلد أو جهاز أو أنبوب أو رابط لا يؤدي إلى شيء).</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde im Verzeichnis %2 nicht gefunden.</source>
        <translation>لم يُعثر على ملف التعليمات «%1» في المجلد %2.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist zu groß (mehr als %2 MB).</source>
        <translation>ملف التعليمات %1 كبير جدًا (أكثر من %2 ميغابايت).</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist keine gewöhnliche Datei.</source>
        <translation>ملف التعليمات %1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 kann nicht gelesen werden: %2</source>
        <translation>تتعذر قراءة ملف التعليمات %1: %2</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 ist fehlerhaft. %2</source>
        <translation>ملف التعليمات %1 معطوب. %2</translation>
    </message>
    <message>
        <source>Sie ist länger als %1 Zeichen.</source>
        <translation>يتجاوز عدد أحرفها %1.</translation>
    </message>
    <message>
        <source>Sie hat mehr als %1 Zeilen.</source>
        <translation>يتجاوز عدد أسطرها %1.</translation>
    </message>
    <message>
        <source>Sie ist tiefer als %1 Ebenen verschachtelt.</source>
        <translation>يتجاوز عدد مستويات التداخل فيها %1.</translation>
    </message>
    <message>
        <source>Sie enthält ein Wort von mehr als %1 Zeichen.</source>
        <translation>فيها كلمة يتجاوز عدد أحرفها %1.</translation>
    </message>
    <message>
        <source>Sie enthält mehr als %1 Auszeichnungen.</source>
        <translation>يتجاوز عدد علامات التنسيق فيها %1.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>Spielregeln</name>
    <message>
        <source>Versuch Nr.%1 - selektiertes Feld = %2,%3 - Enfernung zu </source>
        <translation>المحاولة رقم %1 - الخانة المختارة = %2,%3 - المسافة إلى </translation>
    </message>
    <message>
        <source> Maus%1=%2</source>
        <translation> الفأر%1=%2</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 gefunden !</source>
        <translation>لقد وجدت الفأر رقم %1!</translation>
    </message>
    <message>
        <source>Du hast Maus Nr.%1 bereits gefunden !</source>
        <translation>لقد وجدت الفأر رقم %1 من قبل!</translation>
    </message>
    <message numerus="yes">
        <source>Gratulation - Sie haben alle Mäuse nach %n Versuchen gefunden - neues Spiel, neues Glück ?</source>
        <translation>
            <numerusform>تهانينا - وجدت كل الفئران بعد %n محاولة - لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>تهانينا - وجدت كل الفئران بعد محاولة واحدة (%n) - لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>تهانينا - وجدت كل الفئران بعد محاولتين (%n) - لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>تهانينا - وجدت كل الفئران بعد %n محاولات - لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>تهانينا - وجدت كل الفئران بعد %n محاولة - لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>تهانينا - وجدت كل الفئران بعد %n محاولة - لعبة جديدة وحظ جديد؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !</source>
        <translation>لعبة Pirkolo - اعثر على الفئران الأربعة المختبئة في الرقعة قبل أن تنفد محاولاتك!</translation>
    </message>
    <message>
        <source>Drücken Sie bitte die Taste &quot;Neues Spiel&quot; um das Spiel zu starten !</source>
        <translation>من فضلك اضغط زر «لعبة جديدة» لتبدأ اللعب!</translation>
    </message>
    <message>
        <source>Hier hatten sich die Mäuse versteckt !</source>
        <translation>هنا كانت الفئران مختبئة!</translation>
    </message>
    <message>
        <source>Neues Spiel - neues Glück ?</source>
        <translation>لعبة جديدة - وحظ أوفر هذه المرة؟</translation>
    </message>
    <message>
        <source>StandartModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>الوضع القياسي - الحد الأقصى للمحاولات الآن </translation>
    </message>
    <message>
        <source>ExpandModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>الوضع الموسع - الحد الأقصى للمحاولات الآن </translation>
    </message>
    <message>
        <source>EasyModus - die Anzahl der maximalen Versuche beträgt nun </source>
        <translation>الوضع السهل - الحد الأقصى للمحاولات الآن </translation>
    </message>
    <message numerus="yes">
        <source>Über %n Versuche - was soll das !</source>
        <translation>
            <numerusform>أكثر من %n محاولة - ما هذا؟!</numerusform>
            <numerusform>أكثر من محاولة واحدة (%n) - ما هذا؟!</numerusform>
            <numerusform>أكثر من محاولتين (%n) - ما هذا؟!</numerusform>
            <numerusform>أكثر من %n محاولات - ما هذا؟!</numerusform>
            <numerusform>أكثر من %n محاولة - ما هذا؟!</numerusform>
            <numerusform>أكثر من %n محاولة - ما هذا؟!</numerusform>
        </translation>
    </message>
    <message>
        <source>Spalte %1, Zeile %2</source>
        <extracomment>A cell of the board as a screen reader names it: %1 is its column (1 to 10 from the left), %2 its row (1 to 10 from the bottom). Spoken, never shown; the spoken reports name their cell the same way</extracomment>
        <translation>العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>Maus %1: %2</source>
        <extracomment>One hidden mouse in the spoken report: %1 is the mouse&apos;s number (1 to 4), %2 its distance from the pressed cell with one decimal, written with this language&apos;s decimal separator (&quot;2,8&quot;). Spoken, never shown; the mice are joined by &quot;; &quot;</extracomment>
        <translation>الفأر %1: %2</translation>
    </message>
    <message>
        <source>Versuch %1: %2. Entfernung zu %3.</source>
        <extracomment>The report after a press as a screen reader says it: %1 is the try&apos;s number, %2 the pressed cell as the board names it (&quot;Spalte 4, Zeile 7&quot;), %3 the hidden mice with their distances (&quot;Maus 1: 2,8; Maus 3: 5,0&quot;). Spoken, never shown: the screen shows the report as it always did</extracomment>
        <translation>المحاولة %1: %2. المسافة إلى %3.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 gefunden!</source>
        <extracomment>A screen reader&apos;s words for the find of the last hidden mouse: %1 is its number (1 to 4). Spoken, never shown; the congratulation follows</extracomment>
        <translation>لقد وجدت الفأر %1!</translation>
    </message>
    <message numerus="yes">
        <source>Du hast Maus %1 gefunden! Noch %n versteckt.</source>
        <extracomment>A screen reader&apos;s words for a mouse found by this press: %1 is its number (1 to 4), %n the count of mice still hidden (1 to 3). Spoken, never shown</extracomment>
        <translation>
            <numerusform>لقد وجدت الفأر %1! لم يبقَ أي فأر مختبئ (%n).</numerusform>
            <numerusform>لقد وجدت الفأر %1! ما زال فأر %n مختبئًا.</numerusform>
            <numerusform>لقد وجدت الفأر %1! ما زال فأران %n مختبئين.</numerusform>
            <numerusform>لقد وجدت الفأر %1! ما زالت %n فئران مختبئة.</numerusform>
            <numerusform>لقد وجدت الفأر %1! ما زال %n فأرًا مختبئًا.</numerusform>
            <numerusform>لقد وجدت الفأر %1! ما زال %n فأرًا مختبئًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hast du Maus %1 gefunden. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a found mouse&apos;s picture after the game was won: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown: the screen says the mouse was found</extracomment>
        <translation>انتهت اللعبة: هنا وجدت الفأر %1. اضغط Alt+N لبدء لعبة جديدة.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus: hier hatte sich Maus %1 versteckt. Alt+N beginnt ein neues Spiel.</source>
        <extracomment>A press on a mouse&apos;s picture after the game was lost, where the pictures show the hiding places: %1 is the mouse&apos;s number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>انتهت اللعبة: هنا كان الفأر %1 مختبئًا. اضغط Alt+N لبدء لعبة جديدة.</translation>
    </message>
    <message>
        <source>Du hast Maus %1 bereits gefunden!</source>
        <extracomment>A press on a mouse found before in the running game: %1 is its number (1 to 4). Spoken, never shown</extracomment>
        <translation>لقد وجدت الفأر %1 من قبل!</translation>
    </message>
    <message numerus="yes">
        <source>Verloren: über %n Versuche. Was soll das!</source>
        <extracomment>The message of a lost game as a screen reader reads it: %n is the game&apos;s try limit (10, 12 or 15). Spoken, never shown: the message shows &quot;Über ... Versuche - was soll das !&quot;</extracomment>
        <translation>
            <numerusform>خسرت: أكثر من %n محاولة. ما هذا؟!</numerusform>
            <numerusform>خسرت: أكثر من محاولة %n. ما هذا؟!</numerusform>
            <numerusform>خسرت: أكثر من محاولتين %n. ما هذا؟!</numerusform>
            <numerusform>خسرت: أكثر من %n محاولات. ما هذا؟!</numerusform>
            <numerusform>خسرت: أكثر من %n محاولة. ما هذا؟!</numerusform>
            <numerusform>خسرت: أكثر من %n محاولة. ما هذا؟!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gewonnen! Sie haben alle Mäuse nach %n Versuchen gefunden. Neues Spiel, neues Glück?</source>
        <extracomment>The congratulation as a screen reader says it: %n is the count of tries the won game took. Spoken, never shown: the status line shows the congratulation as it always did</extracomment>
        <translation>
            <numerusform>فزت! وجدت كل الفئران بعد %n محاولة. لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>فزت! وجدت كل الفئران بعد محاولة %n. لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>فزت! وجدت كل الفئران بعد محاولتين %n. لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>فزت! وجدت كل الفئران بعد %n محاولات. لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>فزت! وجدت كل الفئران بعد %n محاولة. لعبة جديدة وحظ جديد؟</numerusform>
            <numerusform>فزت! وجدت كل الفئران بعد %n محاولة. لعبة جديدة وحظ جديد؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neues Spiel mit %n Versuchen: finde die vier versteckten Mäuse.</source>
        <extracomment>Said to a screen reader as a new game begins: %n is its try limit (10, 12 or 15). Spoken, never shown: the status line shows the banner</extracomment>
        <translation>
            <numerusform>لعبة جديدة من %n محاولة: اعثر على الفئران الأربعة المختبئة.</numerusform>
            <numerusform>لعبة جديدة من محاولة %n: اعثر على الفئران الأربعة المختبئة.</numerusform>
            <numerusform>لعبة جديدة من محاولتين %n: اعثر على الفئران الأربعة المختبئة.</numerusform>
            <numerusform>لعبة جديدة من %n محاولات: اعثر على الفئران الأربعة المختبئة.</numerusform>
            <numerusform>لعبة جديدة من %n محاولة: اعثر على الفئران الأربعة المختبئة.</numerusform>
            <numerusform>لعبة جديدة من %n محاولة: اعثر على الفئران الأربعة المختبئة.</numerusform>
        </translation>
    </message>
    <message>
        <source>schon versucht</source>
        <extracomment>Said to a screen reader when Space or Return presses the cell of the target marker, which does nothing; it follows the cell&apos;s name (&quot;Spalte 5, Zeile 5, Ziel: schon versucht&quot;). Spoken, never shown</extracomment>
        <translation>سبقت تجربتها</translation>
    </message>
    <message>
        <source>schon versucht. Das Spiel ist aus, Alt+N beginnt ein neues Spiel.</source>
        <extracomment>The same after the game ended, where the target marker still shows the last miss; Alt+N is the key of the New Game button. Spoken, never shown</extracomment>
        <translation>سبقت تجربتها. انتهت اللعبة، اضغط Alt+N لبدء لعبة جديدة.</translation>
    </message>
    <message>
        <source>Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!</source>
        <extracomment>The message after a press on the board when a game has ended, as a screen reader reads it. Spoken, never shown: the message shows &quot;Drücken Sie bitte die Taste &quot;Neues Spiel&quot; ...&quot;</extracomment>
        <translation>انتهت اللعبة. من فضلك اضغط زر لعبة جديدة لتبدأ لعبة أخرى!</translation>
    </message>
    <message numerus="yes">
        <source>das nächste hat %n Versuche</source>
        <extracomment>The limit of the next game, after what a screen reader says of the last one: %n is the limit (10, 12 or 15). Spoken, never shown</extracomment>
        <translation>
            <numerusform>للعبة التالية %n محاولة</numerusform>
            <numerusform>للعبة التالية محاولة %n</numerusform>
            <numerusform>للعبة التالية محاولتان %n</numerusform>
            <numerusform>للعبة التالية %n محاولات</numerusform>
            <numerusform>للعبة التالية %n محاولة</numerusform>
            <numerusform>للعبة التالية %n محاولة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel gewonnen nach %n Versuchen; %1</source>
        <extracomment>The board and status line after a won game, as a screen reader describes them: %n is the count of tries it took, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>انتهت اللعبة بالفوز بعد %n محاولة؛ %1</numerusform>
            <numerusform>انتهت اللعبة بالفوز بعد محاولة %n؛ %1</numerusform>
            <numerusform>انتهت اللعبة بالفوز بعد محاولتين %n؛ %1</numerusform>
            <numerusform>انتهت اللعبة بالفوز بعد %n محاولات؛ %1</numerusform>
            <numerusform>انتهت اللعبة بالفوز بعد %n محاولة؛ %1</numerusform>
            <numerusform>انتهت اللعبة بالفوز بعد %n محاولة؛ %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen verloren; %1</source>
        <extracomment>The board and status line after a lost game, as a screen reader describes them: %n is the lost game&apos;s limit, %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>لعبة من %n محاولة انتهت بالخسارة؛ %1</numerusform>
            <numerusform>لعبة من محاولة %n انتهت بالخسارة؛ %1</numerusform>
            <numerusform>لعبة من محاولتين %n انتهت بالخسارة؛ %1</numerusform>
            <numerusform>لعبة من %n محاولات انتهت بالخسارة؛ %1</numerusform>
            <numerusform>لعبة من %n محاولة انتهت بالخسارة؛ %1</numerusform>
            <numerusform>لعبة من %n محاولة انتهت بالخسارة؛ %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Spiel läuft; %1</source>
        <extracomment>No game has been played yet, as a screen reader describes the board and status line: %1 the limit of the next game (&quot;das nächste hat 10 Versuche&quot;). Spoken, never shown</extracomment>
        <translation>لا توجد لعبة جارية؛ %1</translation>
    </message>
    <message numerus="yes">
        <source>%n davon gemacht</source>
        <extracomment>The tries made in the running game, within its description for a screen reader (&quot;Spiel mit 12 Versuchen, 3 davon gemacht&quot;): %n is their count. Spoken, never shown</extracomment>
        <translation>
            <numerusform>استُخدمت منها %n محاولة</numerusform>
            <numerusform>استُخدمت منها محاولة %n</numerusform>
            <numerusform>استُخدمت منها محاولتان %n</numerusform>
            <numerusform>استُخدمت منها %n محاولات</numerusform>
            <numerusform>استُخدمت منها %n محاولة</numerusform>
            <numerusform>استُخدمت منها %n محاولة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spiel mit %n Versuchen, %1</source>
        <extracomment>The running game as a screen reader describes the board and status line: %n is its limit (10, 12 or 15), %1 the tries made (&quot;3 davon gemacht&quot;). Spoken, never shown</extracomment>
        <translation>
            <numerusform>لعبة من %n محاولة، %1</numerusform>
            <numerusform>لعبة من محاولة %n، %1</numerusform>
            <numerusform>لعبة من محاولتين %n، %1</numerusform>
            <numerusform>لعبة من %n محاولات، %1</numerusform>
            <numerusform>لعبة من %n محاولة، %1</numerusform>
            <numerusform>لعبة من %n محاولة، %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source> - letzte Änderung am 13.11.1998.</source>
        <translation> - آخر تعديل في 13/11/1998.</translation>
    </message>
    <message>
        <source>Ein Spiel der Mäusewerkstatt</source>
        <translation>لعبة من «ورشة الفئران»</translation>
    </message>
    <message>
        <source>Kellerweg 1 - 99999 Käsedorf</source>
        <translation>درب القبو 1 - 99999 قرية الجبن</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <extracomment>The information dialog&apos;s icon, as a screen reader names it</extracomment>
        <translation>أيقونة البرنامج</translation>
    </message>
    <message>
        <source>zeigt in der Titelzeile das Datum der letzten Änderung</source>
        <extracomment>What pressing the information dialog&apos;s icon does, as a screen reader describes it</extracomment>
        <translation>تعرض في شريط العنوان تاريخ آخر تعديل</translation>
    </message>
    <message>
        <source>%1: letzte Änderung am dreizehnten November neunzehnhundertachtundneunzig.</source>
        <extracomment>The title with the date of the last change, as a screen reader says it when the icon is pressed; %1 is the program&apos;s name. The date in words, as a voice reads &quot;13.11.1998&quot; as a row of figures. Spoken, never shown: the title shows &quot; - letzte Änderung am 13.11.1998.&quot;</extracomment>
        <translation>%1: آخر تعديل في الثالث عشر من نوفمبر عام ألف وتسعمئة وثمانية وتسعين.</translation>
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
        <translation>مختار</translation>
    </message>
    <message>
        <source>%1: nicht verfügbar</source>
        <extracomment>Said to a screen reader for the Alt key of a button that cannot be pressed now</extracomment>
        <translation>%1: غير متاح</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Maus %1: %2</source>
        <translation>الفأر %1: %2</translation>
    </message>
    <message>
        <source>Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, Alt+A öffnet die Anleitung.</source>
        <translation>رقعة اللعب من 10 صفوف و 10 أعمدة. اضغط Enter لبدء لعبة، و Shift+Tab للانتقال إلى الرقعة، والأسهم لاختيار خانة، والمسافة لتجربتها. يكرر F5 آخر رسالة، ويفتح Alt+P صفحة «كيف تلعب».</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht angezeigt werden: das Hilfefenster startet nicht.</source>
        <extracomment>The status line when the help window cannot be started (its program missing or failing)</extracomment>
        <translation>يتعذر عرض التعليمات: نافذة التعليمات لا تفتح.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Rand, %1</source>
        <extracomment>Said to a screen reader when the cursor cannot go further; %1 names the cell it stays on</extracomment>
        <translation>الحافة، %1</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Pirkolo-Hilfe</source>
        <translation>تعليمات Pirkolo</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>رجوع (&amp;B)</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ hat keine Seite mit der Nummer %2.</source>
        <translation>لا توجد في ملف التعليمات «%1» صفحة بالرقم %2.</translation>
    </message>
    <message>
        <source>Die Seite %1 der Hilfedatei „%2“ ist zu umfangreich, um sie anzuzeigen. %3</source>
        <translation>الصفحة %1 من ملف التعليمات «%2» أكبر من أن تُعرض. %3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Diese Seite kann nicht gezeigt werden</source>
        <translation>يتعذر عرض هذه الصفحة</translation>
    </message>
    <message>
        <source>Die Hilfe wird aus dem Spiel heraus geöffnet.</source>
        <translation>تُفتح التعليمات من أزرار اللعبة.</translation>
    </message>
    <message>
        <source>Zurück zur Seite %1</source>
        <extracomment>Said to a screen reader after &quot;Zurück&quot;; %1 is the title of the page shown again</extracomment>
        <translation>عودة إلى صفحة %1</translation>
    </message>
    <message>
        <source>Verweis: %1</source>
        <extracomment>Said to a screen reader when Tab reaches a link of the page; %1 is the link&apos;s text</extracomment>
        <translation>رابط: %1</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <extracomment>Said to a screen reader when a link has been followed; %1 is the title of the page it shows</extracomment>
        <translation>صفحة %1</translation>
    </message>
</context>
</TS>
