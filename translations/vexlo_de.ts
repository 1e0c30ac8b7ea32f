<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlertNotification</name>
    <message>
        <source>Open</source>
        <extracomment>A button on an alert: shows the CVE in vexlo.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button on an alert: adds the CVE to the saved list.</extracomment>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>A button on an alert: no more alerts for this CVE for a week.</extracomment>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Open it with: vexlo open %1</source>
        <extracomment>The last line of an alert where the desktop shows no buttons; %1 is the CVE identifier.</extracomment>
        <translation>Öffnen mit: vexlo open %1</translation>
    </message>
</context>
<context>
    <name>AlertRules</name>
    <message>
        <source>CVSS %1</source>
        <extracomment>%1 is a CVSS score such as 9.8</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>New #1 on vexlo: %1</source>
        <extracomment>A notification&apos;s title; %1 is a CVE identifier</extracomment>
        <translation>Neue Nr. 1 auf vexlo: %1</translation>
    </message>
    <message>
        <source>Known exploited, now #%1: %2</source>
        <extracomment>A notification&apos;s title; %1 is the CVE&apos;s rank, %2 its identifier</extracomment>
        <translation>Bekannt ausgenutzt, jetzt #%1: %2</translation>
    </message>
    <message>
        <source>%1 is new on vexlo</source>
        <extracomment>A notification&apos;s title; %1 is a CVE identifier</extracomment>
        <translation>%1 ist neu auf vexlo</translation>
    </message>
    <message>
        <source>%1 is rising</source>
        <extracomment>A notification&apos;s title; %1 is a CVE identifier</extracomment>
        <translation>%1 steigt</translation>
    </message>
    <message>
        <source>%1 is surging</source>
        <extracomment>A notification&apos;s title; %1 is a CVE identifier</extracomment>
        <translation>%1 steigt stark</translation>
    </message>
    <message numerus="yes">
        <source>%n signals today</source>
        <translation>
            <numerusform>%n Signal heute</numerusform>
            <numerusform>%n Signale heute</numerusform>
        </translation>
    </message>
    <message>
        <source>Matches your watch list: %1 · %2</source>
        <extracomment>A notification&apos;s body; %1 is the watch words the CVE matched (&quot;nginx, OpenSSH&quot;), %2 the CVE&apos;s signals, severity and title</extracomment>
        <translation>Passt zu Ihrer Beobachtungsliste: %1 · %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Setting changed for this session only: %1</source>
        <extracomment>%1 says why the change was not saved, such as &quot;the disk is full&quot;</extracomment>
        <translation>Einstellung nur für diese Sitzung geändert: %1</translation>
    </message>
    <message>
        <source>Saved list changed for this session only: %1</source>
        <extracomment>%1 says why the change was not saved, such as &quot;the disk is full&quot;</extracomment>
        <translation>Merkliste nur für diese Sitzung geändert: %1</translation>
    </message>
    <message>
        <source>loading the pulse…</source>
        <extracomment>The status under the list&apos;s heading while the first pulse loads</extracomment>
        <translation>Puls wird geladen …</translation>
    </message>
    <message>
        <source>no data yet</source>
        <translation>noch keine Daten</translation>
    </message>
    <message>
        <source>Removed %1 for this session only: %2</source>
        <extracomment>%1 is a CVE identifier, %2 why the change was not saved</extracomment>
        <translation>%1 nur für diese Sitzung entfernt: %2</translation>
    </message>
    <message>
        <source>Removed %1 from Saved</source>
        <translation>%1 aus „Gemerkt“ entfernt</translation>
    </message>
    <message>
        <source>Saved %1 for this session only: %2</source>
        <extracomment>%1 is a CVE identifier, %2 why the change was not saved</extracomment>
        <translation>%1 nur für diese Sitzung gemerkt: %2</translation>
    </message>
    <message>
        <source>Saved. You&apos;ll hear when it heats up.</source>
        <translation>Gemerkt. Sie erfahren es, wenn die Aufmerksamkeit steigt.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gemerkt</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file was not saved; it follows a colon, so it starts in lower case</extracomment>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <extracomment>Why a file was not saved, after a colon; %1 is the file&apos;s name</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>another program is writing %1</source>
        <extracomment>Why a file was not saved, after a colon; %1 is the file&apos;s name</extracomment>
        <translation>ein anderes Programm schreibt %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <extracomment>Why a file was not saved, after a colon; %1 is the file&apos;s name</extracomment>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Automation</name>
    <message>
        <source>count must be a whole number from 1 to 20</source>
        <extracomment>&quot;count&quot; is the name of the method&apos;s argument, as the caller wrote it</extracomment>
        <translation>count muss eine ganze Zahl von 1 bis 20 sein</translation>
    </message>
    <message>
        <source>not a CVE identifier</source>
        <translation>keine CVE-Kennung</translation>
    </message>
    <message>
        <source>at most %1 identifiers of at most %2 characters</source>
        <translation>höchstens %1 Kennungen mit je höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>der Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>at most %1 words of at most %2 characters</source>
        <translation>höchstens %1 Begriffe mit je höchstens %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>CVEDetail</name>
    <message>
        <source>#%1 today</source>
        <extracomment>A CVE&apos;s place on today&apos;s list; %1 is the rank with two digits (&quot;07&quot;)</extracomment>
        <translation>#%1 heute</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>zuletzt gerade eben gesehen</translation>
    </message>
    <message>
        <source>last seen %1 ago</source>
        <extracomment>%1 is a short age such as &quot;3h&quot;</extracomment>
        <translation>zuletzt vor %1 gesehen</translation>
    </message>
    <message>
        <source>Steady: about as much attention as in the hours before.</source>
        <translation>Gleichbleibend: etwa so viel Aufmerksamkeit wie in den Stunden davor.</translation>
    </message>
    <message numerus="yes">
        <source>New today: it was quiet in the %n hours before.</source>
        <translation>
            <numerusform>Heute neu: In der Stunde davor war es ruhig.</numerusform>
            <numerusform>Heute neu: In den %n Stunden davor war es ruhig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cooling fast: the conversation has mostly moved on.</source>
        <translation>Flaut schnell ab: Die Diskussion ist größtenteils weitergezogen.</translation>
    </message>
    <message numerus="yes">
        <source>Cooling: less attention in the last %n hours than before.</source>
        <translation>
            <numerusform>Flaut ab: In der letzten Stunde weniger Aufmerksamkeit als davor.</numerusform>
            <numerusform>Flaut ab: In den letzten %n Stunden weniger Aufmerksamkeit als davor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rising: more attention in the last %n hours than in the %1 before.</source>
        <extracomment>%n is the recent hours, %1 the hours before them</extracomment>
        <translation>
            <numerusform>Steigt: In der letzten Stunde mehr Aufmerksamkeit als in den %1 davor.</numerusform>
            <numerusform>Steigt: In den letzten %n Stunden mehr Aufmerksamkeit als in den %1 davor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Surging: far more attention in the last %n hours than before.</source>
        <translation>
            <numerusform>Steigt stark: In der letzten Stunde weit mehr Aufmerksamkeit als davor.</numerusform>
            <numerusform>Steigt stark: In den letzten %n Stunden weit mehr Aufmerksamkeit als davor.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on Tarvik</source>
        <extracomment>Text to share; %1 is a CVE identifier</extracomment>
        <translation>%1 auf Tarvik</translation>
    </message>
    <message>
        <source>CVSS %1</source>
        <extracomment>%1 is a CVSS score such as 9.8</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>bekannt ausgenutzt</translation>
    </message>
    <message>
        <source>%1: %2, #%3 on vexlo today</source>
        <extracomment>Text to share; %1 is the CVE identifier, %2 its title, %3 its rank today</extracomment>
        <translation>%1: %2, heute #%3 auf vexlo</translation>
    </message>
    <message>
        <source>%1: %2 (%3), #%4 on vexlo today</source>
        <extracomment>Text to share; %1 is the CVE identifier, %2 its title, %3 facts such as &quot;critical, CVSS 9.8&quot;, %4 its rank today</extracomment>
        <translation>%1: %2 (%3), heute #%4 auf vexlo</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the facts of a CVE in a text to share (&quot;critical, CVSS 9.8&quot;)</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>in the last %1h</source>
        <extracomment>A caption under a count; %1 is a number of hours</extracomment>
        <translation>in den letzten %1 Std.</translation>
    </message>
    <message>
        <source>in the %1h before</source>
        <extracomment>A caption under a count; %1 is a number of hours</extracomment>
        <translation>in den %1 Std. davor</translation>
    </message>
    <message>
        <source>references</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case; counts of today&apos;s references, posts, links</extracomment>
        <translation>Verweise</translation>
    </message>
    <message>
        <source>posts</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <source>links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>tarvik threat</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case: the publisher&apos;s threat score</extracomment>
        <translation>Tarvik-Bedrohung</translation>
    </message>
    <message>
        <source>epss</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case: the Exploit Prediction Scoring System</extracomment>
        <translation>EPSS</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>published code</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case: how many public exploit repositories exist</extracomment>
        <translation>veröffentlichter Code</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+ %n more posts</source>
        <translation>
            <numerusform>+ %n weiterer Beitrag</numerusform>
            <numerusform>+ %n weitere Beiträge</numerusform>
        </translation>
    </message>
    <message>
        <source>momentum</source>
        <extracomment>A section heading on the CVE page, in lower case like the others</extracomment>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>last 24 hours</source>
        <translation>letzte 24 Stunden</translation>
    </message>
    <message>
        <source>today&apos;s attention</source>
        <translation>heutige Aufmerksamkeit</translation>
    </message>
    <message>
        <source>risk</source>
        <translation>Risiko</translation>
    </message>
    <message>
        <source>coverage</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>publishers</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Not on today&apos;s list</source>
        <translation>Nicht auf der heutigen Liste</translation>
    </message>
    <message>
        <source>Nobody is writing about %1 right now. It stays in Saved, and if alerts are on you&apos;ll hear when it heats up.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>Gerade schreibt niemand über %1. Die CVE bleibt gemerkt, und bei eingeschalteten Hinweisen erfahren Sie, wenn die Aufmerksamkeit steigt.</translation>
    </message>
    <message>
        <source>Nobody is writing about %1 right now. Its full record is on Tarvik.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>Gerade schreibt niemand über %1. Der vollständige Eintrag ist auf Tarvik.</translation>
    </message>
    <message>
        <source>Remove from Saved</source>
        <translation>Aus „Gemerkt“ entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gemerkt</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>button and CVE</comment>
        <extracomment>Read aloud; %1 is &quot;Save&quot; or &quot;Saved&quot;, %2 a CVE identifier</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>CVE page</source>
        <translation>CVE-Seite</translation>
    </message>
    <message>
        <source>CVE record on Tarvik</source>
        <translation>CVE-Eintrag auf Tarvik</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>ID kopieren</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Copy Share Text</source>
        <translation>Text zum Teilen kopieren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Copied the share text and link for %1</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>Text und Link zum Teilen für %1 kopiert</translation>
    </message>
    <message>
        <source>Copied the share text for %1. It has no Tarvik link.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>Text zum Teilen für %1 kopiert. Er hat keinen Tarvik-Link.</translation>
    </message>
    <message>
        <source>Unavailable: this identifier has no page on Tarvik</source>
        <translation>Nicht verfügbar: Zu dieser Kennung gibt es keine Seite auf Tarvik</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>post</source>
        <extracomment>The kind of a report on the CVE page, in lower case</extracomment>
        <translation>Beitrag</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Opens the article</source>
        <translation>Öffnet den Artikel</translation>
    </message>
    <message numerus="yes">
        <source>signals in 24 hours</source>
        <comment>caption</comment>
        <extracomment>The caption under a count of signals, which is shown above it and picks the form; the count is of the last 24 hours, not of the calendar day</extracomment>
        <translation>
            <numerusform>Signal in 24 Stunden</numerusform>
            <numerusform>Signale in 24 Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Signals count every mention of the CVE that vexlo&apos;s sources picked up in the last 24 hours; the references, posts and links above are only those listed today. Tarvik has the full record: affected versions, exploitation, detection and fixes.</source>
        <translation>Signale zählen jede Erwähnung der CVE, die vexlos Quellen in den letzten 24 Stunden aufgefangen haben; die Verweise, Beiträge und Links oben sind nur die heute aufgeführten. Tarvik hat den vollständigen Eintrag: betroffene Versionen, Ausnutzung, Erkennung und Korrekturen.</translation>
    </message>
</context>
<context>
    <name>CVEEntity</name>
    <message>
        <source>#%1 today</source>
        <extracomment>A CVE&apos;s status in search answers; %1 is its rank on today&apos;s list</extracomment>
        <translation>#%1 heute</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>bekannt ausgenutzt</translation>
    </message>
    <message>
        <source>not on today&apos;s list</source>
        <translation>nicht auf der heutigen Liste</translation>
    </message>
    <message>
        <source>look up on Tarvik</source>
        <translation>auf Tarvik nachsehen</translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>%1 is now known exploited</source>
        <translation>%1 wird jetzt bekanntermaßen ausgenutzt</translation>
    </message>
    <message>
        <source>%1 broke out: %2× its usual attention</source>
        <extracomment>%2 is how many times its usual attention, e.g. &quot;4&quot; or &quot;3.5&quot;.</extracomment>
        <translation>%1 bricht aus: %2× so viel Aufmerksamkeit wie üblich</translation>
    </message>
    <message>
        <source>%1 is new on the list at #%2</source>
        <translation>%1 ist neu auf der Liste, auf Platz %2</translation>
    </message>
    <message>
        <source>%1&apos;s EPSS rose from %2% to %3%</source>
        <extracomment>EPSS is the exploit prediction score; %2 and %3 are percentages without the sign.</extracomment>
        <translation>EPSS von %1 stieg von %2 % auf %3 %</translation>
    </message>
    <message>
        <source>%1 climbed from #%2 to #%3</source>
        <translation>%1 stieg von Platz %2 auf Platz %3</translation>
    </message>
    <message>
        <source>%1 left the list from #%2</source>
        <translation>%1 hat die Liste verlassen, zuletzt auf Platz %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option of the command line, such as --count.</extracomment>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>vexlo: couldn&apos;t write %1: %2</source>
        <translation>vexlo: %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>vexlo: couldn&apos;t write to standard output: %1</source>
        <translation>vexlo: in die Standardausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the output was cut short</source>
        <translation>die Ausgabe wurde abgeschnitten</translation>
    </message>
    <message>
        <source>%1 is not installed beside vexlo</source>
        <extracomment>%1 is a program&apos;s file name</extracomment>
        <translation>%1 ist nicht neben vexlo installiert</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is a program&apos;s file name, %2 the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be started</source>
        <extracomment>%1 is a program&apos;s file name</extracomment>
        <translation>%1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1 is not a CVE identifier</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>%1 ist keine CVE-Kennung</translation>
    </message>
    <message>
        <source>%1 belongs to the %2 command</source>
        <extracomment>%1 is an option such as --count, %2 the one command that takes it</extracomment>
        <translation>%1 gehört zum Befehl %2</translation>
    </message>
    <message>
        <source>%1 belongs to the %2 and %3 commands</source>
        <extracomment>%1 is an option such as --count, %2 a list of commands (&quot;trending, history&quot;), %3 the last one</extracomment>
        <translation>%1 gehört zu den Befehlen %2 und %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --count</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>too many arguments: %1</source>
        <translation>zu viele Argumente: %1</translation>
    </message>
    <message>
        <source>Try &apos;vexlo --help&apos; for more information.</source>
        <translation>Mehr dazu mit &apos;vexlo --help&apos;.</translation>
    </message>
    <message>
        <source>vexlo: demo mode keeps no history</source>
        <translation>vexlo: Im Demomodus gibt es keinen Verlauf</translation>
    </message>
    <message>
        <source>vexlo: nothing kept about %1 today</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>vexlo: Heute ist nichts über %1 gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>vexlo: nothing kept about %1 in the last %n days</source>
        <translation>
            <numerusform>vexlo: Am letzten Tag ist nichts über %1 gespeichert</numerusform>
            <numerusform>vexlo: In den letzten %n Tagen ist nichts über %1 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing on today&apos;s list matches %1</source>
        <translation>nichts auf der heutigen Liste passt zu %1</translation>
    </message>
    <message>
        <source>nothing to suggest yet</source>
        <translation>noch keine Vorschläge</translation>
    </message>
    <message>
        <source>%1 is not saved</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>%1 ist nicht gemerkt</translation>
    </message>
    <message>
        <source>could not remove %1: %2</source>
        <extracomment>%1 is a CVE identifier, %2 why it could not be removed</extracomment>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Removed %1 from Saved</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>%1 aus „Gemerkt“ entfernt</translation>
    </message>
    <message>
        <source>no alert rule %1</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>keine Hinweisregel %1</translation>
    </message>
    <message>
        <source>could not switch %1: %2</source>
        <extracomment>%1 is an alert rule&apos;s name such as kev, %2 why it could not be switched</extracomment>
        <translation>%1 konnte nicht umgeschaltet werden: %2</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>der Dienst war nicht erreichbar</translation>
    </message>
    <message>
        <source>this command opens the window</source>
        <translation>dieser Befehl öffnet das Fenster</translation>
    </message>
    <message>
        <source>%1 is neither a CVE identifier nor a link vexlo opens</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>%1 ist weder eine CVE-Kennung noch ein Link, den vexlo öffnet</translation>
    </message>
    <message>
        <source>--format must be text, json, csv or markdown, not %1</source>
        <extracomment>%1 is what the user gave</extracomment>
        <translation>--format muss text, json, csv oder markdown sein, nicht %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <extracomment>%1 is an option such as --count, %2 and %3 its range, %4 what the user gave</extracomment>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht %4</translation>
    </message>
    <message>
        <source>see which CVEs the security world is talking about right now</source>
        <translation>sehen, über welche CVEs die Sicherheitswelt gerade spricht</translation>
    </message>
    <message>
        <source>Shows which CVEs the security world is talking about right now. Without a command it opens
the window.</source>
        <translation>Zeigt, über welche CVEs die Sicherheitswelt gerade spricht. Ohne Befehl öffnet es das
Fenster.</translation>
    </message>
    <message>
        <source>search and suggest print one CVE a line: the identifier, a tab and its status.</source>
        <translation>search und suggest geben eine CVE pro Zeile aus: die Kennung, ein Tabulator und ihr Status.</translation>
    </message>
    <message>
        <source>the service&apos;s address when --service is not given</source>
        <translation>die Adresse des Dienstes, wenn --service fehlt</translation>
    </message>
    <message>
        <source>print today&apos;s top N trending CVEs (N from 1 to 20, default 5)</source>
        <translation>die heutigen N meistbeachteten CVEs ausgeben (N von 1 bis 20, Vorgabe 5)</translation>
    </message>
    <message>
        <source>how many CVEs to print, from 1 to 20</source>
        <translation>wie viele CVEs ausgegeben werden, von 1 bis 20</translation>
    </message>
    <message>
        <source>print the whole list (json, csv and markdown only)</source>
        <translation>die ganze Liste ausgeben (nur json, csv und markdown)</translation>
    </message>
    <message>
        <source>how to print it (default text)</source>
        <translation>in welchem Format (Vorgabe text)</translation>
    </message>
    <message>
        <source>--all needs --format json, csv or markdown</source>
        <translation>--all braucht --format json, csv oder markdown</translation>
    </message>
    <message>
        <source>print the CVEs on today&apos;s list that match TEXT</source>
        <translation>die CVEs der heutigen Liste ausgeben, die zu TEXT passen</translation>
    </message>
    <message>
        <source>search needs the text to look for</source>
        <translation>search braucht den gesuchten Text</translation>
    </message>
    <message>
        <source>print the suggested CVEs: saved ones first, then the top of the list</source>
        <translation>die vorgeschlagenen CVEs ausgeben: erst gemerkte, dann die Spitze der Liste</translation>
    </message>
    <message>
        <source>save a CVE</source>
        <translation>eine CVE merken</translation>
    </message>
    <message>
        <source>save needs a CVE identifier</source>
        <translation>save braucht eine CVE-Kennung</translation>
    </message>
    <message>
        <source>take a CVE off the saved list</source>
        <translation>eine CVE nicht mehr merken</translation>
    </message>
    <message>
        <source>unsave needs a CVE identifier</source>
        <translation>unsave braucht eine CVE-Kennung</translation>
    </message>
    <message>
        <source>open the window on a CVE or on a vexlo link</source>
        <translation>das Fenster bei einer CVE oder einem vexlo-Link öffnen</translation>
    </message>
    <message>
        <source>open needs a CVE identifier or a link</source>
        <translation>open braucht eine CVE-Kennung oder einen Link</translation>
    </message>
    <message>
        <source>open the window on the pulse map</source>
        <translation>das Fenster bei der Pulskarte öffnen</translation>
    </message>
    <message>
        <source>print the CVE&apos;s days on the list as this device kept them: the best rank
and the peak signals of each of the last N days</source>
        <translation>die Tage der CVE auf der Liste ausgeben, wie dieses Gerät sie gespeichert hat: der beste Rang
und die meisten Signale an jedem der letzten N Tage</translation>
    </message>
    <message>
        <source>how many days back, from 1 to 400 (default 30)</source>
        <translation>wie viele Tage zurück, von 1 bis 400 (Vorgabe 30)</translation>
    </message>
    <message>
        <source>how to print them (default text)</source>
        <translation>in welchem Format (Vorgabe text)</translation>
    </message>
    <message>
        <source>history needs a CVE identifier</source>
        <translation>history braucht eine CVE-Kennung</translation>
    </message>
    <message>
        <source>write today&apos;s list as filtered and searched, to FILE or standard output</source>
        <translation>die heutige Liste gefiltert und durchsucht schreiben, in FILE oder die Standardausgabe</translation>
    </message>
    <message>
        <source>json, csv or markdown (required)</source>
        <translation>json, csv oder markdown (nötig)</translation>
    </message>
    <message>
        <source>the list&apos;s filter (default all)</source>
        <translation>der Filter der Liste (Vorgabe all)</translation>
    </message>
    <message>
        <source>keep the CVEs that match TEXT</source>
        <translation>die CVEs behalten, die zu TEXT passen</translation>
    </message>
    <message>
        <source>the file to replace, whole</source>
        <translation>die Datei, die ganz ersetzt wird</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>export needs --format json, csv or markdown</source>
        <translation>export braucht --format json, csv oder markdown</translation>
    </message>
    <message>
        <source>no alert rule %1: the rules are %2</source>
        <extracomment>%1 is what the user gave, %2 the rules&apos; names</extracomment>
        <translation>keine Hinweisregel %1: Die Regeln sind %2</translation>
    </message>
    <message>
        <source>alerts %1 needs on or off</source>
        <extracomment>%1 is an alert rule&apos;s name; &quot;on&quot; and &quot;off&quot; are typed as they stand</extracomment>
        <translation>alerts %1 braucht on oder off</translation>
    </message>
    <message>
        <source>fetch the list once as the background does, keep it, post the alerts it
calls for and end (the user timer runs this every 30 minutes)</source>
        <translation>die Liste einmal wie im Hintergrund abrufen, speichern, die fälligen Hinweise senden
und enden (der Timer des Benutzers ruft das alle 30 Minuten auf)</translation>
    </message>
    <message>
        <source>check again every 30 minutes until no alert rule is on</source>
        <translation>alle 30 Minuten erneut prüfen, bis keine Hinweisregel mehr an ist</translation>
    </message>
    <message>
        <source>the service&apos;s address: https, or plain http on a loopback host
(default: the environment&apos;s VEXLO_SERVICE_URL, then the build&apos;s)</source>
        <translation>die Adresse des Dienstes: https oder einfaches http auf einem Loopback-Host
(Vorgabe: VEXLO_SERVICE_URL aus der Umgebung, dann die des Builds)</translation>
    </message>
    <message>
        <source>--service needs an address</source>
        <translation>--service braucht eine Adresse</translation>
    </message>
    <message>
        <source>show the fixed demo content (also -VexloDemo YES)</source>
        <translation>die festen Demoinhalte zeigen (auch -VexloDemo YES)</translation>
    </message>
    <message>
        <source>in demo mode, open on today, detail, map, saved or settings
(also -VexloScreen NAME)</source>
        <translation>im Demomodus bei today, detail, map, saved oder settings öffnen
(auch -VexloScreen NAME)</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>die Version ausgeben</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTIONS] [COMMAND]</source>
        <extracomment>The help&apos;s first line; %1 is the program&apos;s name. OPTIONS and COMMAND may be translated.</extracomment>
        <translation>Aufruf: %1 [OPTIONEN] [BEFEHL]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Umgebung:</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 says what each exit status means</extracomment>
        <translation>Rückgabewert: %1</translation>
    </message>
    <message>
        <source>vexlo: the running vexlo did not answer: %1</source>
        <translation>vexlo: Das laufende vexlo hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>vexlo: not a CVE identifier or a vexlo link: %1</source>
        <translation>vexlo: keine CVE-Kennung und kein vexlo-Link: %1</translation>
    </message>
    <message>
        <source>trending, search, suggest and export first fetch the list when the one kept is more than
two minutes old, and use the kept one when the service cannot be reached.</source>
        <translation>trending, search, suggest und export rufen die Liste zuerst ab, wenn die gespeicherte älter als
zwei Minuten ist, und nehmen die gespeicherte, wenn der Dienst nicht erreichbar ist.</translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n minute(s) ago</source>
        <translation>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Minute</numerusform>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n day(s) ago</source>
        <translation>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Tag</numerusform>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>--since must be a day (yyyy-MM-dd) or a time in UTC (yyyy-MM-ddTHH:MMZ), not %1</source>
        <extracomment>%1 is what the user gave; the formats are typed as they stand</extracomment>
        <translation>--since muss ein Tag (yyyy-MM-dd) oder eine Zeit in UTC (yyyy-MM-ddTHH:MMZ) sein, nicht %1</translation>
    </message>
    <message>
        <source>print what changed on the list as this device kept it: CVEs that became known
exploited, broke out, are new, jumped in EPSS, climbed or left the top ten</source>
        <translation>ausgeben, was sich auf der Liste geändert hat, wie dieses Gerät sie gespeichert hat: CVEs, die als
ausgenutzt bekannt wurden, ausbrachen, neu sind, im EPSS sprangen, aufstiegen oder die ersten zehn verließen</translation>
    </message>
    <message>
        <source>from this day (yyyy-MM-dd) or time (yyyy-MM-ddTHH:MMZ), in UTC
(default: since the window was last looked at, else the last 24 hours)</source>
        <translation>ab diesem Tag (yyyy-MM-dd) oder dieser Zeit (yyyy-MM-ddTHH:MMZ), in UTC
(Vorgabe: seit dem letzten Blick ins Fenster, sonst die letzten 24 Stunden)</translation>
    </message>
    <message>
        <source>over the last N hours, from 1 to 720</source>
        <translation>über die letzten N Stunden, von 1 bis 720</translation>
    </message>
    <message>
        <source>text, json or markdown (default text)</source>
        <translation>text, json oder markdown (Vorgabe text)</translation>
    </message>
    <message>
        <source>--since and --hours cannot go together</source>
        <translation>--since und --hours gehen nicht zusammen</translation>
    </message>
    <message>
        <source>changes prints text, json or markdown, not csv</source>
        <translation>changes gibt text, json oder markdown aus, nicht csv</translation>
    </message>
    <message>
        <source>the saved CVEs, the alert rules, the watch list and the other settings (default ~/.config)</source>
        <translation>die gemerkten CVEs, die Hinweisregeln, die Beobachtungsliste und die übrigen Einstellungen (Vorgabe ~/.config)</translation>
    </message>
    <message>
        <source>the last good list, shown when the service cannot be reached (default ~/.cache)</source>
        <translation>die letzte gute Liste, gezeigt, wenn der Dienst nicht erreichbar ist (Vorgabe ~/.cache)</translation>
    </message>
    <message>
        <source>the last good board of reports</source>
        <translation>die letzte gute Übersicht der Berichte</translation>
    </message>
    <message>
        <source>what desktop search finds</source>
        <translation>was die Desktopsuche findet</translation>
    </message>
    <message>
        <source>when the window was last looked at, what the alerts last saw, muted CVEs and when to try the service again (default ~/.local/state)</source>
        <translation>wann zuletzt ins Fenster geschaut wurde, was die Hinweise zuletzt sahen, stummgeschaltete CVEs und wann der Dienst wieder versucht wird (Vorgabe ~/.local/state)</translation>
    </message>
    <message>
        <source>where the window was on each screen</source>
        <translation>wo das Fenster auf jedem Bildschirm war</translation>
    </message>
    <message>
        <source>the links that enable the background check&apos;s timer while an alert rule is on</source>
        <translation>die Links, die den Timer der Hintergrundprüfung einschalten, solange eine Hinweisregel an ist</translation>
    </message>
    <message>
        <source>where no user service manager runs: the entry that starts the background check at login</source>
        <translation>wo kein Dienstverwalter des Benutzers läuft: der Eintrag, der die Hintergrundprüfung bei der Anmeldung startet</translation>
    </message>
    <message>
        <source>every list fetched, by the hour for 30 days and by the day for 400 (default ~/.local/share)</source>
        <translation>jede abgerufene Liste, stündlich für 30 Tage und täglich für 400 (Vorgabe ~/.local/share)</translation>
    </message>
    <message>
        <source>FORMAT is text, json, csv or markdown. JSON documents carry a version field; their fields
are described in %1/json-output.md.
CSV has a header row, and a cell that a spreadsheet would take for a formula starts with &apos;.
Every list fetched is kept by the hour for 30 days and by the day for 400 days in
$XDG_DATA_HOME/vexlo/history.sqlite, which history reads.</source>
        <extracomment>%1 is the folder of the installed documents</extracomment>
        <translation>FORMAT ist text, json, csv oder markdown. JSON-Dokumente haben ein Versionsfeld; ihre Felder
sind in %1/json-output.md beschrieben.
CSV hat eine Kopfzeile, und eine Zelle, die eine Tabellenkalkulation als Formel läse, beginnt mit &apos;.
Jede abgerufene Liste wird stündlich 30 Tage und täglich 400 Tage lang in
$XDG_DATA_HOME/vexlo/history.sqlite gespeichert, das history liest.</translation>
    </message>
    <message>
        <source>%1 is not on the watch list</source>
        <extracomment>%1 is a word the user asked to take off the watch list</extracomment>
        <translation>%1 steht nicht auf der Beobachtungsliste</translation>
    </message>
    <message>
        <source>no CVE on today&apos;s list passes --filter %1</source>
        <extracomment>%1 is a filter&apos;s name as typed after --filter, such as watched</extracomment>
        <translation>kein CVE der heutigen Liste besteht --filter %1</translation>
    </message>
    <message>
        <source>--filter must be all, rising, exploited, saved or watched, not %1</source>
        <extracomment>%1 is what the user gave; the filters&apos; names are typed as they stand</extracomment>
        <translation>--filter muss all, rising, exploited, saved oder watched sein, nicht %1</translation>
    </message>
    <message>
        <source>watch %1 needs at least one word</source>
        <extracomment>%1 is add or remove, as typed</extracomment>
        <translation>watch %1 braucht mindestens einen Begriff</translation>
    </message>
    <message>
        <source>%1 only shows the window; run vexlo</source>
        <extracomment>%1 is this program&apos;s file name; vexlo is the command to run instead</extracomment>
        <translation>%1 zeigt nur das Fenster; starten Sie vexlo</translation>
    </message>
    <message>
        <source>vexlo: no session bus to serve</source>
        <translation>vexlo: kein Sitzungsbus vorhanden, der Dienst kann nicht starten</translation>
    </message>
    <message>
        <source>print each alert rule with on or off, or switch one: saved (saved CVEs
heating up), kev (known exploited entering the top ten), top (a new #1),
watch (CVEs on the watch list heating up), digest (what changed overnight,
once a morning)</source>
        <translation>jede Hinweisregel mit on oder off ausgeben oder eine umschalten: saved (gemerkte CVEs
im Aufwind), kev (bekannt ausgenutzte in den ersten zehn), top (eine neue Nr. 1),
watch (CVEs der Beobachtungsliste im Aufwind), digest (was sich über Nacht geändert hat,
einmal am Morgen)</translation>
    </message>
    <message>
        <source>no package database to read here (dpkg, rpm, pacman or Flatpak)</source>
        <translation>hier gibt es keine Paketdatenbank zu lesen (dpkg, rpm, pacman oder Flatpak)</translation>
    </message>
    <message>
        <source>nothing installed here is named on today&apos;s list</source>
        <translation>nichts hier Installiertes wird auf der heutigen Liste genannt</translation>
    </message>
    <message>
        <source>0 done, also when a document (export, trending, changes, history with a format) is empty; 1 the service gave nothing to show, search, watch remove, watch suggest or unsave matched nothing, or a save or a write could not be done; 2 bad arguments. check exits 0 after a run or a skip (metered, offline, nothing to alert) and 1 when the service failed.</source>
        <translation>0 erledigt, auch wenn ein Dokument (export, trending, changes, history mit Format) leer ist; 1 der Dienst lieferte nichts, search, watch remove, watch suggest oder unsave fanden nichts, oder Merken oder Schreiben gelang nicht; 2 falsche Argumente. check endet mit 0 nach einem Lauf oder Auslassen (getaktete Verbindung, offline, kein Hinweis) und mit 1, wenn der Dienst versagte.</translation>
    </message>
    <message>
        <source>print the watch list, one word a line, or add or remove words: products,
vendors or packages whose CVEs the Watched filter keeps; suggest prints the
names of software installed here that today&apos;s list names, each with its CVEs</source>
        <translation>die Beobachtungsliste ausgeben, ein Begriff je Zeile, oder Begriffe hinzufügen oder entfernen:
Produkte, Hersteller oder Pakete, deren CVEs der Filter Beobachtet behält; suggest gibt die
Namen hier installierter Software aus, die die heutige Liste nennt, jeweils mit ihren CVEs</translation>
    </message>
    <message>
        <source>watch takes add, remove or suggest, not %1</source>
        <extracomment>%1 is what the user gave; &quot;add&quot;, &quot;remove&quot; and &quot;suggest&quot; are typed as they stand</extracomment>
        <translation>watch nimmt add, remove oder suggest, nicht %1</translation>
    </message>
    <message>
        <source>the system names no folder for it</source>
        <extracomment>Why the history is unavailable</extracomment>
        <translation>das System nennt keinen Ordner dafür</translation>
    </message>
    <message>
        <source>the folder %1 can&apos;t be made</source>
        <extracomment>Why the history is unavailable; %1 is a folder</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of vexlo</source>
        <extracomment>Why the history is unavailable; %1 is a file</extracomment>
        <translation>%1 wurde von einer neueren Version von vexlo geschrieben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the history is unavailable; %1 is a file, %2 what SQLite says went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>vexlo: history unavailable: %1</source>
        <extracomment>%1 says why, such as &quot;/home/me/.local/share/vexlo/history.sqlite: disk I/O error&quot;</extracomment>
        <translation>vexlo: Verlauf nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>vexlo: the history was damaged; it is kept as %1 and a new one is started</source>
        <extracomment>%1 is the name the damaged file was given</extracomment>
        <translation>vexlo: Der Verlauf war beschädigt; er wird als %1 aufbewahrt und ein neuer begonnen</translation>
    </message>
    <message>
        <source>vexlo: this list could not be kept in the history</source>
        <translation>vexlo: Diese Liste konnte nicht im Verlauf festgehalten werden</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>%1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>You&apos;re offline, and this device has kept no list yet.</source>
        <translation>Sie sind offline, und dieses Gerät hat noch keine Liste gespeichert.</translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message numerus="yes">
        <source>%n signals</source>
        <extracomment>A count of signals (references, posts and links) in one place or hour</extracomment>
        <translation>
            <numerusform>%n Signal</numerusform>
            <numerusform>%n Signale</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Digest</name>
    <message numerus="yes">
        <source>%n newly known exploited</source>
        <translation>
            <numerusform>%n neu als ausgenutzt bekannt</numerusform>
            <numerusform>%n neu als ausgenutzt bekannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breakouts</source>
        <translation>
            <numerusform>%n Ausbruch</numerusform>
            <numerusform>%n Ausbrüche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new on the list</source>
        <translation>
            <numerusform>%n neu auf der Liste</numerusform>
            <numerusform>%n neu auf der Liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n EPSS jumps</source>
        <translation>
            <numerusform>%n EPSS-Sprung</numerusform>
            <numerusform>%n EPSS-Sprünge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the parts of the overnight summary: &quot;2 newly known exploited, 1 breakout&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Overnight: %1</source>
        <extracomment>The morning notification; %1 lists what changed overnight.</extracomment>
        <translation>Über Nacht: %1</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>now</source>
        <extracomment>An age under a minute, as short as the others (&quot;3m&quot;)</extracomment>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>An age in minutes, as short as possible; %1 is the number</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>An age in hours, as short as possible; %1 is the number</extracomment>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1d</source>
        <extracomment>An age in days, as short as possible; %1 is the number</extracomment>
        <translation>%1 T.</translation>
    </message>
    <message>
        <source>updated just now</source>
        <translation>gerade eben aktualisiert</translation>
    </message>
    <message>
        <source>updated %1 ago</source>
        <extracomment>%1 is a short age such as &quot;3h&quot;</extracomment>
        <translation>vor %1 aktualisiert</translation>
    </message>
</context>
<context>
    <name>HourlyBars</name>
    <message>
        <source>Signals per hour, last 24 hours</source>
        <translation>Signale pro Stunde, letzte 24 Stunden</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>couldn&apos;t save %1</source>
        <extracomment>%1 is a CVE identifier, then why it could not be saved (&quot;CVE-2024-1234: the disk is full&quot;)</extracomment>
        <translation>%1 konnte nicht gemerkt werden</translation>
    </message>
    <message>
        <source>vexlo didn&apos;t answer. Try again in a minute.</source>
        <translation>vexlo hat nicht geantwortet. Versuchen Sie es in einer Minute erneut.</translation>
    </message>
    <message>
        <source>Trending CVEs</source>
        <translation>Meistbeachtete CVEs</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Wie viele</translation>
    </message>
    <message>
        <source>Get the top %1 trending CVEs</source>
        <extracomment>%1 is a number of CVEs</extracomment>
        <translation>Die %1 meistbeachteten CVEs abrufen</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>bekannt ausgenutzt</translation>
    </message>
    <message>
        <source>%1. %2: %3 (%4)</source>
        <extracomment>One line of the trending list; %1 is the rank, %2 the CVE identifier, %3 its title, %4 its facts (&quot;rising, critical, known exploited&quot;)</extracomment>
        <translation>%1. %2: %3 (%4)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Open CVE</source>
        <translation>CVE öffnen</translation>
    </message>
    <message>
        <source>Save CVE</source>
        <translation>CVE merken</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>%1 gemerkt.</translation>
    </message>
    <message>
        <source>Open Pulse Map</source>
        <translation>Pulskarte öffnen</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>cvss %1</source>
        <extracomment>%1 is a CVSS score such as 5.0, for a CVE with no severity</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>severity and score</comment>
        <extracomment>%1 is a severity (&quot;critical&quot;), %2 its CVSS score (&quot;9.8&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Severity %1</source>
        <extracomment>Read aloud; %1 is a severity such as &quot;critical&quot;</extracomment>
        <translation>Schweregrad %1</translation>
    </message>
    <message>
        <source>CVSS %1</source>
        <extracomment>Read aloud; %1 is a CVSS score such as 9.8</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>Not scored yet</source>
        <translation>Noch nicht bewertet</translation>
    </message>
    <message>
        <source>Known exploited, on CISA&apos;s KEV list</source>
        <translation>Bekannt ausgenutzt, auf der KEV-Liste der CISA</translation>
    </message>
    <message>
        <source>● new</source>
        <extracomment>A CVE&apos;s tag when it is new on the list today; keep the dot</extracomment>
        <translation>● neu</translation>
    </message>
    <message>
        <source>New today</source>
        <translation>Heute neu</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>glyph and momentum</comment>
        <extracomment>%1 is a glyph (▲, ▼, ■), %2 a momentum such as &quot;rising&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Momentum: %1</source>
        <extracomment>Read aloud; %1 is a momentum such as &quot;rising&quot;</extracomment>
        <translation>Dynamik: %1</translation>
    </message>
    <message>
        <source>cooling fast</source>
        <extracomment>A CVE&apos;s momentum: talked about much less than before</extracomment>
        <translation>flaut schnell ab</translation>
    </message>
    <message>
        <source>cooling</source>
        <extracomment>A CVE&apos;s momentum: talked about less than before</extracomment>
        <translation>flaut ab</translation>
    </message>
    <message>
        <source>rising</source>
        <extracomment>A CVE&apos;s momentum: talked about more than before</extracomment>
        <translation>steigt</translation>
    </message>
    <message>
        <source>surging</source>
        <extracomment>A CVE&apos;s momentum: talked about much more than before</extracomment>
        <translation>steigt stark</translation>
    </message>
    <message>
        <source>steady</source>
        <extracomment>A CVE&apos;s momentum: talked about as much as before</extracomment>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>Couldn&apos;t open a browser. The link is copied, so you can paste it elsewhere.</source>
        <extracomment>A short notice when the desktop has no browser for a link; the link is on the clipboard</extracomment>
        <translation>Kein Browser ließ sich öffnen. Der Link ist kopiert und lässt sich anderswo einfügen.</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>Nothing changed since %1.</source>
        <translation>Seit dem %1 hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>One change, then the CVE&apos;s title.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%n signals</source>
        <translation>
            <numerusform>%n Signal</numerusform>
            <numerusform>%n Signale</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: first seen trending %2</source>
        <extracomment>A history&apos;s first line; %1 is a CVE identifier, %2 a day such as 2027-01-31 or 31 Jan 2027</extracomment>
        <translation>%1: zuerst beachtet am %2</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>A date&apos;s format (QLocale) in the command line&apos;s text: day, short month name, year, as in &quot;3 Jan 2027&quot;</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>About vexlo</source>
        <translation>Über vexlo</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <extracomment>%1 is the version such as 1.0, %2 the build number</extracomment>
        <translation>Version %1 (Build %2)</translation>
    </message>
    <message>
        <source>Which CVEs draw the most public attention today, with data from Tarvik.</source>
        <translation>Welche CVEs heute die meiste öffentliche Aufmerksamkeit bekommen, mit Daten von Tarvik.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Pulse Map</source>
        <translation>Pulskarte</translation>
    </message>
    <message>
        <source>Export List…</source>
        <translation>Liste exportieren …</translation>
    </message>
    <message>
        <source>Copy List as Markdown</source>
        <translation>Liste als Markdown kopieren</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <extracomment>File types in the export dialog; keep the patterns in brackets</extracomment>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <extracomment>%1 is a file name</extracomment>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>Couldn&apos;t export %1: %2</source>
        <extracomment>%1 is a file name, %2 the reason</extracomment>
        <translation>%1 konnte nicht exportiert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n CVEs as Markdown</source>
        <translation>
            <numerusform>%n CVE als Markdown kopiert</numerusform>
            <numerusform>%n CVEs als Markdown kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Remove from Saved</source>
        <translation>Aus „Gemerkt“ entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Open on Tarvik</source>
        <translation>Auf Tarvik öffnen</translation>
    </message>
    <message>
        <source>Copy CVE ID</source>
        <translation>CVE-ID kopieren</translation>
    </message>
    <message>
        <source>No file chooser could open</source>
        <translation>Kein Dateiauswahlfenster ließ sich öffnen</translation>
    </message>
    <message>
        <source>The desktop did not show a window to choose where the list goes. Copy it as Markdown, or save it in your Downloads folder as %1.</source>
        <extracomment>%1 is a file name such as vexlo-2026-12-21.csv</extracomment>
        <translation>Der Desktop hat kein Fenster gezeigt, um den Ort für die Liste zu wählen. Kopieren Sie sie als Markdown oder sichern Sie sie im Ordner „Downloads“ als %1.</translation>
    </message>
    <message>
        <source>Copy as Markdown</source>
        <translation>Als Markdown kopieren</translation>
    </message>
    <message>
        <source>Save to Downloads</source>
        <translation>In Downloads sichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Proprietary software of Tarvik Intelligence. All rights reserved.</source>
        <translation>Proprietäre Software von Tarvik Intelligence. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Website</source>
        <extracomment>A link in the About window to vexlo&apos;s homepage</extracomment>
        <translation>Website</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <extracomment>A link in the About window that writes to the makers</extracomment>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Search the list</source>
        <extracomment>The shortcut that puts the cursor in the search field</extracomment>
        <translation>Liste durchsuchen</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <extracomment>The key that goes back from a CVE&apos;s page to the list</extracomment>
        <translation>Zurück zur Liste</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>export</comment>
        <extracomment>The button of the file chooser that saves the exported list</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <extracomment>The key that opens the first menu of the menu bar, as on most desktops</extracomment>
        <translation>Menüleiste öffnen</translation>
    </message>
    <message>
        <source>&amp;Pulse</source>
        <extracomment>The menu of the list&apos;s commands; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Puls</translation>
    </message>
    <message>
        <source>&amp;CVE</source>
        <extracomment>The menu of the selected CVE&apos;s commands; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;CVE</translation>
    </message>
    <message>
        <source>vexlo Help</source>
        <extracomment>The Help menu&apos;s item that opens the help page installed with vexlo</extracomment>
        <translation>vexlo-Hilfe</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row of the keyboard shortcuts window read out: what it does, then its keys (&quot;Refresh, Ctrl+R&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PulseChart</name>
    <message>
        <source>%1, %2: %3. Detected before a CVE existed.</source>
        <extracomment>Read aloud; %1 is a record&apos;s identifier, %2 its tier (P0, P1), %3 its title</extracomment>
        <translation>%1, %2: %3. Erkannt, bevor es eine CVE gab.</translation>
    </message>
    <message>
        <source>Signals per hour over the last 48 hours</source>
        <translation>Signale pro Stunde in den letzten 48 Stunden</translation>
    </message>
    <message>
        <source>Latest hour: %1. Last 24 hours: %2.</source>
        <extracomment>Read aloud; %1 and %2 are counts of signals such as &quot;40 signals&quot;</extracomment>
        <translation>Letzte Stunde: %1. Letzte 24 Stunden: %2.</translation>
    </message>
    <message>
        <source>pulse</source>
        <extracomment>The heading of the chart of signals, in lower case like the others</extracomment>
        <translation>Puls</translation>
    </message>
    <message>
        <source>signals in 24 hours</source>
        <extracomment>The caption under the count of signals in the last 24 hours</extracomment>
        <translation>Signale in 24 Stunden</translation>
    </message>
    <message numerus="yes">
        <source>in the last %n hours</source>
        <extracomment>The caption under a count of signals</extracomment>
        <translation>
            <numerusform>in der letzten Stunde</numerusform>
            <numerusform>in den letzten %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>signals per hour · last 48 hours · the list still leans on yesterday</source>
        <translation>Signale pro Stunde · letzte 48 Stunden · die Liste stützt sich noch auf gestern</translation>
    </message>
    <message>
        <source>signals per hour · last 48 hours</source>
        <translation>Signale pro Stunde · letzte 48 Stunden</translation>
    </message>
    <message>
        <source>◆ detected before it had a CVE</source>
        <extracomment>Under the chart: what its red diamonds mark</extracomment>
        <translation>◆ erkannt, bevor es eine CVE gab</translation>
    </message>
</context>
<context>
    <name>PulseMap</name>
    <message>
        <source>%1 · %2</source>
        <extracomment>A tile&apos;s line; %1 is the momentum (&quot;▲ rising&quot;), %2 the count of signals today</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Read aloud; %1 is a CVE identifier, %2 its title</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 today, %2</source>
        <extracomment>Read aloud; %1 is a count of signals today, %2 the momentum</extracomment>
        <translation>%1 heute, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n signals</source>
        <translation>
            <numerusform>%n Signal</numerusform>
            <numerusform>%n Signale</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, known exploited</source>
        <extracomment>Read aloud after the signals and the momentum</extracomment>
        <translation>%1, bekannt ausgenutzt</translation>
    </message>
    <message>
        <source>cooling fast</source>
        <extracomment>A word of the map&apos;s colour legend</extracomment>
        <translation>flaut schnell ab</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>flaut ab</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>steigt</translation>
    </message>
    <message>
        <source>surging</source>
        <translation>steigt stark</translation>
    </message>
    <message>
        <source>Colours run from cooling fast to surging</source>
        <translation>Die Farben reichen von „flaut schnell ab“ bis „steigt stark“</translation>
    </message>
    <message>
        <source>Pulse Map</source>
        <translation>Pulskarte</translation>
    </message>
    <message>
        <source>today&apos;s most active CVEs</source>
        <extracomment>The map&apos;s heading, in lower case like the others</extracomment>
        <translation>die heute aktivsten CVEs</translation>
    </message>
    <message>
        <source>Same order as the list. Size = signals today, colour = the last 6 hours against the 42 before.</source>
        <translation>Gleiche Reihenfolge wie die Liste. Größe = Signale heute, Farbe = die letzten 6 Stunden gegenüber den 42 davor.</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes the map</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>known exploited</source>
        <extracomment>The map legend&apos;s entry for the red border and dot of a known-exploited CVE</extracomment>
        <translation>bekannt ausgenutzt</translation>
    </message>
</context>
<context>
    <name>RankHistory</name>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>A date&apos;s format (QLocale): day, short month name, year, as in &quot;3 Jan 2027&quot;</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A day&apos;s format (QLocale): day and short month name, as in &quot;3 Jan&quot;</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>new today</source>
        <extracomment>A CVE&apos;s movement on the list: not on yesterday&apos;s list</extracomment>
        <translation>heute neu</translation>
    </message>
    <message numerus="yes">
        <source>up %n places since yesterday</source>
        <extracomment>Read aloud: how many places a CVE moved up on the list</extracomment>
        <translation>
            <numerusform>seit gestern %n Platz höher</numerusform>
            <numerusform>seit gestern %n Plätze höher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>down %n places since yesterday</source>
        <extracomment>Read aloud: how many places a CVE moved down on the list</extracomment>
        <translation>
            <numerusform>seit gestern %n Platz tiefer</numerusform>
            <numerusform>seit gestern %n Plätze tiefer</numerusform>
        </translation>
    </message>
    <message>
        <source>new on the list today</source>
        <translation>heute neu auf der Liste</translation>
    </message>
    <message>
        <source>same place as yesterday</source>
        <translation>gleicher Platz wie gestern</translation>
    </message>
    <message>
        <source>last 30 days</source>
        <extracomment>A section heading on the CVE page, in lower case like the others</extracomment>
        <translation>letzte 30 Tage</translation>
    </message>
    <message>
        <source>first seen trending %1</source>
        <extracomment>%1 is a date such as &quot;3 Jan 2027&quot;</extracomment>
        <translation>zuerst beachtet am %1</translation>
    </message>
    <message>
        <source>Last 30 days: not on the list</source>
        <translation>Letzte 30 Tage: nicht auf der Liste</translation>
    </message>
    <message>
        <source>Last 30 days: %1, %2, %3</source>
        <extracomment>Read aloud; %1 says how many days (&quot;on the list 3 days&quot;), %2 the peak (&quot;peak 40 signals on 2 Jan&quot;), %3 the best rank (&quot;best rank #4 on 1 Jan&quot;)</extracomment>
        <translation>Letzte 30 Tage: %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>on the list %n days</source>
        <translation>
            <numerusform>%n Tag auf der Liste</numerusform>
            <numerusform>%n Tage auf der Liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>peak %n signals on %1</source>
        <extracomment>%1 is a day such as &quot;2 Jan&quot;</extracomment>
        <translation>
            <numerusform>höchstens %n Signal am %1</numerusform>
            <numerusform>höchstens %n Signale am %1</numerusform>
        </translation>
    </message>
    <message>
        <source>best rank #%1 on %2</source>
        <extracomment>%1 is a rank, %2 a day such as &quot;1 Jan&quot;</extracomment>
        <translation>bester Rang #%1 am %2</translation>
    </message>
    <message>
        <source>Bars: the most signals in 24 hours each day; today&apos;s fainter bar, the signals since midnight UTC. Dots: the best rank that day, higher is better.</source>
        <extracomment>Under the CVE page&apos;s chart of its last 30 days</extracomment>
        <translation>Balken: die meisten Signale in 24 Stunden an jedem Tag; der blassere Balken von heute: die Signale seit Mitternacht UTC. Punkte: der beste Rang an dem Tag, höher ist besser.</translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>vexlo is catching its breath. Trying again at %1.</source>
        <extracomment>%1 is a time of day, such as 14:05.</extracomment>
        <translation>vexlo schöpft Atem. Nächster Versuch um %1.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Allow notifications</source>
        <translation>Benachrichtigungen erlauben</translation>
    </message>
    <message>
        <source>Allow notifications again</source>
        <translation>Benachrichtigungen wieder erlauben</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>A theme: follow the desktop&apos;s light or dark style</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>The daily digest by email</source>
        <translation>Die tägliche Übersicht per E-Mail</translation>
    </message>
    <message>
        <source>vexlo on the web</source>
        <translation>vexlo im Web</translation>
    </message>
    <message>
        <source>Vulnerabilities without a CVE</source>
        <translation>Schwachstellen ohne CVE</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <translation>Telegram-Kanal</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Impressum</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>A saved CVE heats up</source>
        <translation>Eine gemerkte CVE ist im Aufwind</translation>
    </message>
    <message>
        <source>A known-exploited CVE enters the top 10</source>
        <translation>Eine bekannt ausgenutzte CVE kommt unter die ersten 10</translation>
    </message>
    <message>
        <source>A new #1 on the list</source>
        <translation>Eine neue Nr. 1 auf der Liste</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Follow vexlo</source>
        <translation>vexlo folgen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>vexlo and Tarvik</source>
        <extracomment>Where the data comes from</extracomment>
        <translation>vexlo und Tarvik</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>vexlo ranks CVEs by how much attention they get right now: references, posts and links, every minute. It is published by Tarvik Intelligence. The app has no account and collects nothing; saved CVEs stay on this device.</source>
        <translation>vexlo ordnet CVEs danach, wie viel Aufmerksamkeit sie gerade bekommen: Verweise, Beiträge und Links, jede Minute. Herausgeber ist Tarvik Intelligence. Die App hat kein Konto und sammelt nichts; gemerkte CVEs bleiben auf diesem Gerät.</translation>
    </message>
    <message>
        <source>No notification server answers on this desktop, so alerts cannot appear.</source>
        <translation>Auf diesem Desktop antwortet kein Benachrichtigungsdienst, deshalb können keine Warnungen erscheinen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s notification server turned vexlo&apos;s alerts away.</source>
        <translation>Der Benachrichtigungsdienst des Desktops hat die Warnungen von vexlo abgewiesen.</translation>
    </message>
    <message>
        <source>Allow vexlo to show notifications?</source>
        <translation>Darf vexlo Benachrichtigungen anzeigen?</translation>
    </message>
    <message>
        <source>Alerts about saved CVEs and the top of the list appear as desktop notifications. You can change this later in the settings.</source>
        <translation>Hinweise zu gemerkten CVEs und zur Spitze der Liste erscheinen als Desktop-Benachrichtigungen. Das lässt sich später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Allow</source>
        <extracomment>Answers the question whether vexlo may show notifications.</extracomment>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <extracomment>Answers the question whether vexlo may show notifications.</extracomment>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>This system does not let vexlo check in the background, so alerts come only from the refreshes of its open window. They appear as desktop notifications, at most three at a time and one per CVE a day. &quot;Heats up&quot; means new, rising or surging.</source>
        <translation>Dieses System lässt vexlo nicht im Hintergrund prüfen, daher kommen Hinweise nur aus den Aktualisierungen des geöffneten Fensters. Sie erscheinen als Desktop-Benachrichtigungen, höchstens drei auf einmal und einer pro CVE am Tag. „Im Aufwind“ heißt neu, steigend oder stark steigend.</translation>
    </message>
    <message>
        <source>While an alert is on, vexlo checks the list in the background about every 30 minutes while you are logged in, also after a reboot, whether its window is open or not. Alerts appear as desktop notifications, at most three at a time and one per CVE a day. &quot;Heats up&quot; means new, rising or surging.</source>
        <translation>Solange ein Hinweis an ist, prüft vexlo die Liste im Hintergrund etwa alle 30 Minuten, solange Sie angemeldet sind, auch nach einem Neustart, ob sein Fenster offen ist oder nicht. Hinweise erscheinen als Desktop-Benachrichtigungen, höchstens drei auf einmal und einer pro CVE am Tag. „Im Aufwind“ heißt neu, steigend oder stark steigend.</translation>
    </message>
    <message>
        <source>A morning digest of what changed overnight</source>
        <extracomment>A switch among the alert rules: one notification each morning after seven</extracomment>
        <translation>Eine Morgenübersicht, was sich über Nacht geändert hat</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A day&apos;s format (QLocale): day and short month name, as in &quot;3 Jan&quot;</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>When a muted CVE&apos;s alerts come back; %1 is a day, as in &quot;3 Jan&quot;</extracomment>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>Unmute %1</source>
        <extracomment>The accessible name of the Unmute button beside a muted CVE</extracomment>
        <translation>Stummschaltung von %1 aufheben</translation>
    </message>
    <message>
        <source>Muted alerts</source>
        <translation>Stummgeschaltete Hinweise</translation>
    </message>
    <message>
        <source>Unmute</source>
        <extracomment>Lets a muted CVE alert again</extracomment>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Check on metered connections too</source>
        <extracomment>A switch: background checks also go out on a metered (paid by the amount) connection</extracomment>
        <translation>Auch über getaktete Verbindungen prüfen</translation>
    </message>
    <message>
        <source>Background checks wait while the computer is offline, and on a metered connection unless this is on. The next check that goes out catches up; the open window refreshes either way.</source>
        <translation>Prüfungen im Hintergrund warten, solange der Computer offline ist, und über eine getaktete Verbindung, wenn dies nicht an ist. Die nächste Prüfung, die stattfindet, holt alles nach; das offene Fenster aktualisiert in jedem Fall.</translation>
    </message>
</context>
<context>
    <name>Severity</name>
    <message>
        <source>critical</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;critical 9.8&quot;</extracomment>
        <translation>kritisch</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;high 7.5&quot;</extracomment>
        <translation>hoch</translation>
    </message>
    <message>
        <source>medium</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;medium 5.0&quot;</extracomment>
        <translation>mittel</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;low 2.1&quot;</extracomment>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>unscored</source>
        <extracomment>A CVE with no severity yet</extracomment>
        <translation>ohne Wertung</translation>
    </message>
</context>
<context>
    <name>SinceLastLook</name>
    <message>
        <source>Since you last looked</source>
        <extracomment>The heading of the section that lists what changed while the window was not looked at.</extracomment>
        <translation>Seit Ihrem letzten Blick</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n Änderung</numerusform>
            <numerusform>%n Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation>Weniger zeigen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Hides the section until there is something new to say.</extracomment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>%1, opens its page</source>
        <extracomment>%1 is one change, such as &quot;CVE-2025-1234 is now known exploited&quot;.</extracomment>
        <translation>%1, öffnet die Seite</translation>
    </message>
</context>
<context>
    <name>SpotlightItems</name>
    <message>
        <source>#%1 on vexlo today</source>
        <extracomment>A search result&apos;s fact; %1 is the CVE&apos;s rank today</extracomment>
        <translation>heute #%1 auf vexlo</translation>
    </message>
    <message numerus="yes">
        <source>%n signals</source>
        <translation>
            <numerusform>%n Signal</numerusform>
            <numerusform>%n Signale</numerusform>
        </translation>
    </message>
    <message>
        <source>CVSS %1</source>
        <extracomment>A search result&apos;s fact; %1 is a CVSS score such as 9.8</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>bekannt ausgenutzt</translation>
    </message>
    <message>
        <source>Saved in vexlo</source>
        <translation>In vexlo gemerkt</translation>
    </message>
</context>
<context>
    <name>TodayList</name>
    <message>
        <source>CVE, product or publisher</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>CVE, Produkt oder Quelle</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The title of the list filter picker</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>trending today</source>
        <extracomment>The list&apos;s heading, in lower case like the others</extracomment>
        <translation>heute beachtet</translation>
    </message>
    <message>
        <source>new, rising or hot</source>
        <translation>neu, steigend oder heiß</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>bekannt ausgenutzt</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gemerkt</translation>
    </message>
    <message numerus="yes">
        <source>%n CVEs</source>
        <translation>
            <numerusform>%n CVE</numerusform>
            <numerusform>%n CVEs</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <extracomment>%1 is what the user searched for</extracomment>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Prüfen Sie die Schreibweise oder suchen Sie neu.</translation>
    </message>
    <message>
        <source>Nothing saved yet</source>
        <translation>Noch nichts gemerkt</translation>
    </message>
    <message>
        <source>Save a CVE from its menu or its page (Ctrl+S). Saved CVEs stay here, and you can get an alert when one heats up.</source>
        <translation>Merken Sie eine CVE über ihr Menü oder ihre Seite (Strg+S). Gemerkte CVEs bleiben hier, und Sie können einen Hinweis bekommen, wenn eine in den Aufwind kommt.</translation>
    </message>
    <message>
        <source>None on today&apos;s list</source>
        <translation>Keine auf der heutigen Liste</translation>
    </message>
    <message>
        <source>No CVE on CISA&apos;s known-exploited list is trending right now.</source>
        <translation>Keine CVE von der KEV-Liste der CISA wird gerade beachtet.</translation>
    </message>
    <message>
        <source>Nothing here right now</source>
        <translation>Gerade nichts hier</translation>
    </message>
    <message>
        <source>Try another filter.</source>
        <translation>Versuchen Sie einen anderen Filter.</translation>
    </message>
    <message>
        <source>No pulse yet</source>
        <translation>Noch kein Puls</translation>
    </message>
    <message>
        <source>Press Ctrl+R to load today&apos;s list.</source>
        <translation>Strg+R lädt die heutige Liste.</translation>
    </message>
    <message>
        <source>not on today&apos;s list</source>
        <extracomment>The heading above saved CVEs that are not on today&apos;s list</extracomment>
        <translation>nicht auf der heutigen Liste</translation>
    </message>
    <message>
        <source>quiet today</source>
        <translation>heute ruhig</translation>
    </message>
    <message>
        <source>before the CVE</source>
        <extracomment>The heading above vulnerabilities that have no CVE identifier yet</extracomment>
        <translation>vor der CVE</translation>
    </message>
    <message>
        <source>no CVE yet</source>
        <translation>noch keine CVE</translation>
    </message>
    <message>
        <source>Tarvik Intelligence ↗</source>
        <extracomment>A link to the publisher&apos;s site; keep the arrow</extracomment>
        <translation>Tarvik Intelligence ↗</translation>
    </message>
    <message>
        <source>Pulse Map</source>
        <translation>Pulskarte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>today&apos;s list</source>
        <extracomment>Read aloud: the name of the list of CVEs</extracomment>
        <translation>heutige Liste</translation>
    </message>
    <message>
        <source>%1. %2. %3</source>
        <extracomment>Read aloud; %1 is the rank, %2 the CVE identifier, %3 its title</extracomment>
        <translation>%1. %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>%n signals today</source>
        <translation>
            <numerusform>%n Signal heute</numerusform>
            <numerusform>%n Signale heute</numerusform>
        </translation>
    </message>
    <message>
        <source>CVSS %1</source>
        <extracomment>Read aloud; %1 is a CVSS score such as 9.8</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>hot topic</source>
        <extracomment>A mark for a CVE the service calls a hot topic</extracomment>
        <translation>heißes Thema</translation>
    </message>
    <message>
        <source>signals</source>
        <extracomment>The caption under a CVE&apos;s count of signals today</extracomment>
        <translation>Signale</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gemerkt</translation>
    </message>
    <message>
        <source>%1 · no CVE yet</source>
        <extracomment>%1 is how long ago the record was seen, such as &quot;3h ago&quot;</extracomment>
        <translation>%1 · noch keine CVE</translation>
    </message>
    <message>
        <source>Opens the record on Tarvik</source>
        <translation>Öffnet den Eintrag auf Tarvik</translation>
    </message>
    <message>
        <source>Remove from Saved</source>
        <translation>Aus „Gemerkt“ entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Open on Tarvik</source>
        <translation>Auf Tarvik öffnen</translation>
    </message>
    <message>
        <source>Copy CVE ID</source>
        <translation>CVE-ID kopieren</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Unsave</source>
        <translation>Nicht mehr merken</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>A short notice; %1 is a CVE identifier</extracomment>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>You&apos;re offline. Today&apos;s list loads once you&apos;re back online.</source>
        <translation>Sie sind offline. Die heutige Liste lädt, sobald Sie wieder online sind.</translation>
    </message>
    <message>
        <source>on your watch list</source>
        <extracomment>The heading over the CVEs that match the user&apos;s watch list</extracomment>
        <translation>auf der Beobachtungsliste</translation>
    </message>
    <message>
        <source>Nothing on today&apos;s list matches your watch list</source>
        <translation>Nichts auf der heutigen Liste passt zu Ihrer Beobachtungsliste</translation>
    </message>
    <message numerus="yes">
        <source>None of your %n watch words is in today&apos;s titles or reports. Add more under Watch list in Settings (Ctrl+,).</source>
        <translation>
            <numerusform>Ihr %n Begriff kommt in keinem heutigen Titel und keiner Meldung vor. Fügen Sie unter Beobachtungsliste in den Einstellungen (Strg+,) weitere hinzu.</numerusform>
            <numerusform>Keiner Ihrer %n Begriffe kommt in den heutigen Titeln oder Meldungen vor. Fügen Sie unter Beobachtungsliste in den Einstellungen (Strg+,) weitere hinzu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add the products, vendors or packages you run under Watch list in Settings (Ctrl+,).</source>
        <translation>Fügen Sie die Produkte, Hersteller oder Pakete, die Sie einsetzen, unter Beobachtungsliste in den Einstellungen (Strg+,) hinzu.</translation>
    </message>
    <message>
        <source>Nothing on today&apos;s list</source>
        <translation>Nichts auf der heutigen Liste</translation>
    </message>
    <message>
        <source>vexlo&apos;s list for today holds no CVE yet. Press Ctrl+R to look again.</source>
        <translation>Die heutige Liste von vexlo enthält noch keine CVE. Mit Strg+R erneut nachsehen.</translation>
    </message>
    <message>
        <source>Signals count every mention of a CVE that vexlo&apos;s sources picked up in the last 24 hours. Full exploitation, detection and remediation context for every CVE lives on Tarvik.</source>
        <translation>Signale zählen jede Erwähnung einer CVE, die vexlos Quellen in den letzten 24 Stunden aufgefangen haben. Den vollständigen Kontext zu Ausnutzung, Erkennung und Behebung jeder CVE gibt es auf Tarvik.</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open vexlo</source>
        <translation>vexlo öffnen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>Benachrichtigungen erlauben</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>TrendingCVE</name>
    <message>
        <source>steady</source>
        <extracomment>A CVE&apos;s momentum, in lower case</extracomment>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A CVE&apos;s momentum: new on the list today</extracomment>
        <translation>neu</translation>
    </message>
    <message>
        <source>cooling fast</source>
        <translation>flaut schnell ab</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>flaut ab</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>steigt</translation>
    </message>
    <message>
        <source>surging</source>
        <translation>steigt stark</translation>
    </message>
    <message>
        <source>● new</source>
        <extracomment>A CVE&apos;s tag when it is new on the list today; keep the dot</extracomment>
        <translation>● neu</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is a glyph (▲, ▼, ■), %2 a momentum such as &quot;rising&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Rising</source>
        <extracomment>A filter of the list: new, rising or hot CVEs</extracomment>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Exploited</source>
        <extracomment>A filter of the list: known-exploited CVEs</extracomment>
        <translation>Ausgenutzt</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>A filter of the list: the saved CVEs</extracomment>
        <translation>Gemerkt</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A filter of the list: every CVE</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Watched</source>
        <extracomment>A filter of the list: the CVEs that match the user&apos;s watch list</extracomment>
        <translation>Beobachtet</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>A new version of vexlo</source>
        <translation>Eine neue Version von vexlo</translation>
    </message>
    <message>
        <source>vexlo %1 is ready on vexlo (you have %2). Download it and drag it to Applications to replace this one.</source>
        <translation>vexlo %1 ist auf vexlo bereit (installiert ist %2). Laden Sie es herunter und ziehen Sie es in „Programme“, um diese Version zu ersetzen.</translation>
    </message>
    <message>
        <source>vexlo %1 is ready on vexlo (you have %2). Download it and install it with your package manager to replace this one.</source>
        <translation>vexlo %1 ist auf vexlo bereit (installiert ist %2). Laden Sie es herunter und installieren Sie es mit Ihrer Paketverwaltung, um diese Version zu ersetzen.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Alles aktuell</translation>
    </message>
    <message>
        <source>vexlo %1 is the newest version.</source>
        <extracomment>%1 is the installed version</extracomment>
        <translation>vexlo %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>vexlo could not be reached. Try again later.</source>
        <translation>vexlo war nicht erreichbar. Versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>VexloClient</name>
    <message>
        <source>You&apos;re offline. Showing the last pulse this device saw.</source>
        <translation>Sie sind offline. Gezeigt wird der letzte Puls, den dieses Gerät gesehen hat.</translation>
    </message>
    <message>
        <source>vexlo is catching its breath. Trying again shortly.</source>
        <translation>vexlo braucht eine Pause. Gleich ein neuer Versuch.</translation>
    </message>
    <message>
        <source>vexlo answered with HTTP %1.</source>
        <extracomment>%1 is an HTTP status code such as 502</extracomment>
        <translation>vexlo antwortete mit HTTP %1.</translation>
    </message>
    <message>
        <source>vexlo sent something this version of the app can&apos;t read.</source>
        <translation>vexlo hat etwas gesendet, das diese Version der App nicht lesen kann.</translation>
    </message>
    <message>
        <source>The service address %1 is not usable: it must be an https address without a path, or plain http on a loopback host.</source>
        <extracomment>%1 is the address the user gave</extracomment>
        <translation>Die Dienstadresse %1 ist nicht verwendbar: Sie muss eine https-Adresse ohne Pfad sein oder einfaches http auf einem Loopback-Host.</translation>
    </message>
    <message>
        <source>vexlo&apos;s service took too long to answer.</source>
        <translation>Der Dienst von vexlo hat zu lange für die Antwort gebraucht.</translation>
    </message>
    <message>
        <source>vexlo&apos;s service sent the request on to %1, an address vexlo doesn&apos;t use.</source>
        <extracomment>%1 is the address the service redirected to</extracomment>
        <translation>Der Dienst von vexlo hat die Anfrage an %1 weitergeleitet, eine Adresse, die vexlo nicht verwendet.</translation>
    </message>
    <message numerus="yes">
        <source>vexlo&apos;s service sent the request on more than %n time(s).</source>
        <translation>
            <numerusform>Der Dienst von vexlo hat die Anfrage mehr als %n Mal weitergeleitet.</numerusform>
            <numerusform>Der Dienst von vexlo hat die Anfrage mehr als %n Mal weitergeleitet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>The watch list could not be changed: %1</source>
        <extracomment>%1 says why, e.g. &quot;the disk is full&quot;.</extracomment>
        <translation>Die Beobachtungsliste konnte nicht geändert werden: %1</translation>
    </message>
</context>
<context>
    <name>WatchListText</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the parts of a short list: a list so far (%1) and its next part (%2).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>title</source>
        <extracomment>The word was found in the CVE&apos;s title</extracomment>
        <translation>Titel</translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <extracomment>The word was found in the titles of this many reports</extracomment>
        <translation>
            <numerusform>%n Meldung</numerusform>
            <numerusform>%n Meldungen</numerusform>
        </translation>
    </message>
    <message>
        <source>repository</source>
        <extracomment>The word was found in the record&apos;s repository name</extracomment>
        <translation>Repository</translation>
    </message>
    <message>
        <source>description</source>
        <extracomment>The word was found in the record&apos;s description</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a watch word, %2 where it was found</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Matches your watch list: %1</source>
        <extracomment>%1 lists the words and where each was found</extracomment>
        <translation>Passt zu Ihrer Beobachtungsliste: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 +%n</source>
        <extracomment>A watch word (%1) and how many more words match the row.</extracomment>
        <translation>
            <numerusform>%1 +%n</numerusform>
            <numerusform>%1 +%n</numerusform>
        </translation>
    </message>
    <message>
        <source>matches your watch list: %1</source>
        <translation>passt zu Ihrer Beobachtungsliste: %1</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Beobachtungsliste</translation>
    </message>
    <message>
        <source>CVEs whose title or reports name one of these products, vendors or packages are marked on today&apos;s list and kept by the Watched filter (Ctrl+5). Matching happens on this computer; nothing is sent.</source>
        <translation>CVEs, deren Titel oder Meldungen eines dieser Produkte, Hersteller oder Pakete nennen, werden auf der heutigen Liste markiert und vom Filter „Beobachtet“ (Strg+5) gezeigt. Der Abgleich geschieht auf diesem Computer; nichts wird gesendet.</translation>
    </message>
    <message>
        <source>Product, vendor or package</source>
        <translation>Produkt, Hersteller oder Paket</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed word to the watch list</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a watch word</extracomment>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>No words yet. Add the software you run, such as nginx or OpenSSH.</source>
        <translation>Noch keine Begriffe. Fügen Sie die Software hinzu, die Sie einsetzen, etwa nginx oder OpenSSH.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>Both counts together, e.g. &quot;3 words · 2 CVEs on today&apos;s list&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n Begriff</numerusform>
            <numerusform>%n Begriffe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CVEs on today&apos;s list</source>
        <translation>
            <numerusform>%n CVE auf der heutigen Liste</numerusform>
            <numerusform>%n CVEs auf der heutigen Liste</numerusform>
        </translation>
    </message>
    <message>
        <source>A CVE on your watch list is trending</source>
        <translation>Eine CVE Ihrer Beobachtungsliste ist im Trend</translation>
    </message>
    <message>
        <source>Suggest from installed software</source>
        <translation>Aus installierter Software vorschlagen</translation>
    </message>
    <message>
        <source>Reads the names of the software installed on this computer (dpkg, rpm, pacman, Flatpak) when you press it, and offers those today&apos;s list names. The names are never stored, sent or logged.</source>
        <translation>Liest beim Drücken die Namen der auf diesem Computer installierten Software (dpkg, rpm, pacman, Flatpak) und bietet die an, die die heutige Liste nennt. Die Namen werden nie gespeichert, gesendet oder protokolliert.</translation>
    </message>
    <message>
        <source>Reading the installed software…</source>
        <translation>Installierte Software wird gelesen …</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>%1 is a suggested watch word</extracomment>
        <translation>%1 hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first CVE identifier a suggested word matches; %n how many others it matches</extracomment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing installed here is named on today&apos;s list.</source>
        <translation>Nichts hier Installiertes wird auf der heutigen Liste genannt.</translation>
    </message>
    <message>
        <source>No package database to read here (dpkg, rpm, pacman or Flatpak).</source>
        <translation>Hier gibt es keine Paketdatenbank zu lesen (dpkg, rpm, pacman oder Flatpak).</translation>
    </message>
</context>
<context>
    <name>WatchWord</name>
    <message numerus="yes">
        <source>A watch word can have at most %n characters.</source>
        <translation>
            <numerusform>Ein Beobachtungswort darf höchstens %n Zeichen haben.</numerusform>
            <numerusform>Ein Beobachtungswort darf höchstens %n Zeichen haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” needs at least %n letters or digits to be a watch word.</source>
        <extracomment>%1 is the refused word.</extracomment>
        <translation>
            <numerusform>„%1“ braucht mindestens %n Buchstaben oder Ziffer, um ein Beobachtungswort zu sein.</numerusform>
            <numerusform>„%1“ braucht mindestens %n Buchstaben oder Ziffern, um ein Beobachtungswort zu sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>A watch word cannot contain control characters.</source>
        <extracomment>Control characters are tabs, line breaks and other invisible characters.</extracomment>
        <translation>Ein Beobachtungswort darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A watch word cannot be empty.</source>
        <translation>Ein Beobachtungswort darf nicht leer sein.</translation>
    </message>
    <message numerus="yes">
        <source>The watch list holds at most %n words.</source>
        <translation>
            <numerusform>Die Beobachtungsliste fasst höchstens %n Wort.</numerusform>
            <numerusform>Die Beobachtungsliste fasst höchstens %n Wörter.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WhyTrending</name>
    <message numerus="yes">
        <source>%n articles</source>
        <translation>
            <numerusform>%n Artikel</numerusform>
            <numerusform>%n Artikel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts</source>
        <translation>
            <numerusform>%n Beitrag</numerusform>
            <numerusform>%n Beiträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>from %n publishers</source>
        <translation>
            <numerusform>von %n Herausgeber</numerusform>
            <numerusform>von %n Herausgebern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mostly one publisher: %1 has %2 of the %n reports</source>
        <extracomment>%1 is a publisher&apos;s domain, %2 how many of the %n reports it published.</extracomment>
        <translation>
            <numerusform>vor allem ein Herausgeber: %1 hat %2 von %n Berichten</numerusform>
            <numerusform>vor allem ein Herausgeber: %1 hat %2 von %n Berichten</numerusform>
        </translation>
    </message>
    <message>
        <source>published code: %1</source>
        <translation>veröffentlichter Code: %1</translation>
    </message>
    <message>
        <source>no published code yet</source>
        <translation>noch kein veröffentlichter Code</translation>
    </message>
    <message>
        <source>%1× its usual attention</source>
        <extracomment>%1 is a multiple such as &quot;3.2&quot;.</extracomment>
        <translation>%1× so viel Aufmerksamkeit wie üblich</translation>
    </message>
    <message numerus="yes">
        <source>first covered by %1 %n min ago</source>
        <extracomment>%1 is the publisher&apos;s domain.</extracomment>
        <translation>
            <numerusform>zuerst berichtet von %1 vor %n Min.</numerusform>
            <numerusform>zuerst berichtet von %1 vor %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>first covered by %1 %n h ago</source>
        <extracomment>%1 is the publisher&apos;s domain; &quot;h&quot; stands for hours.</extracomment>
        <translation>
            <numerusform>zuerst berichtet von %1 vor %n Std.</numerusform>
            <numerusform>zuerst berichtet von %1 vor %n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>first covered by %1 %n days ago</source>
        <extracomment>%1 is the publisher&apos;s domain.</extracomment>
        <translation>
            <numerusform>zuerst berichtet von %1 vor %n Tag</numerusform>
            <numerusform>zuerst berichtet von %1 vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The source mix of a CVE&apos;s coverage: &quot;12 articles, 30 posts&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>WhyTrendingCard</name>
    <message>
        <source>why it&apos;s trending</source>
        <extracomment>The heading of the card that explains why a CVE draws attention; lower case like the others.</extracomment>
        <translation>warum sie im Trend liegt</translation>
    </message>
</context>
</TS>
