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
    <message>
        <source>Über %1 Versuche - was soll das !</source>
        <translation>المحاولات تجاوزت %1 - ما هذا؟!</translation>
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
        <source>Spalte %1, Zeile %2</source>
        <extracomment>A cell of the board as a screen reader names it: column, then row counted from the bottom</extracomment>
        <translation>العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>Maus %1: %2</source>
        <translation>الفأر %1: %2</translation>
    </message>
    <message>
        <source>Spiel mit %1 Versuchen, %2 davon gemacht</source>
        <extracomment>The running game&apos;s limit and tries, as a screen reader describes the board and status line</extracomment>
        <translation>حد المحاولات في هذه اللعبة %1، استُخدم منها %2</translation>
    </message>
    <message>
        <source>Kein Spiel läuft; das nächste hat %1 Versuche</source>
        <extracomment>No game runs; %1 is the limit the next game is played with</extracomment>
        <translation>لا توجد لعبة جارية؛ حد المحاولات في اللعبة التالية %1</translation>
    </message>
    <message>
        <source>schon versucht</source>
        <extracomment>Said to a screen reader when Space or Return presses the cell of the target marker, which does nothing</extracomment>
        <translation>سبقت تجربتها</translation>
    </message>
    <message>
        <source>Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, Alt+A öffnet die Anleitung.</source>
        <translation>رقعة اللعب من 10 صفوف و 10 أعمدة. اضغط Enter لبدء لعبة، و Shift+Tab للانتقال إلى الرقعة، والأسهم لاختيار خانة، والمسافة لتجربتها. يكرر F5 آخر رسالة، ويفتح Alt+P صفحة «كيف تلعب».</translation>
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
