<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <message numerus="yes">
        <source>vexlo: showing the list kept %n minute(s) ago</source>
        <translation>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Minute</numerusform>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n hour(s) ago</source>
        <translation>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Stunde</numerusform>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n day(s) ago</source>
        <translation>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Tag</numerusform>
            <numerusform>vexlo: die gezeigte Liste ist von vor %n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Labels</name>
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
        <source>cvss %1</source>
        <extracomment>%1 is a CVSS score such as 5.0, for a CVE with no severity</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>unscored</source>
        <translation>ohne Wertung</translation>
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
</context>
</TS>
