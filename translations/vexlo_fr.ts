<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option of the command line, such as --count.</extracomment>
        <translation>%1 est indiqué deux fois</translation>
    </message>
    <message>
        <source>vexlo: couldn&apos;t write %1: %2</source>
        <translation>vexlo : impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>vexlo: couldn&apos;t write to standard output: %1</source>
        <translation>vexlo : impossible d’écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>the output was cut short</source>
        <translation>la sortie a été tronquée</translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n minute(s) ago</source>
        <translation>
            <numerusform>vexlo : liste affichée conservée il y a %n minute</numerusform>
            <numerusform>vexlo : liste affichée conservée il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n hour(s) ago</source>
        <translation>
            <numerusform>vexlo : liste affichée conservée il y a %n heure</numerusform>
            <numerusform>vexlo : liste affichée conservée il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n day(s) ago</source>
        <translation>
            <numerusform>vexlo : liste affichée conservée il y a %n jour</numerusform>
            <numerusform>vexlo : liste affichée conservée il y a %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>critical</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;critical 9.8&quot;</extracomment>
        <translation>critique</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;high 7.5&quot;</extracomment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>medium</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;medium 5.0&quot;</extracomment>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;low 2.1&quot;</extracomment>
        <translation>faible</translation>
    </message>
    <message>
        <source>cvss %1</source>
        <extracomment>%1 is a CVSS score such as 5.0, for a CVE with no severity</extracomment>
        <translation>cvss %1</translation>
    </message>
    <message>
        <source>unscored</source>
        <translation>non noté</translation>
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
        <translation>Gravité %1</translation>
    </message>
    <message>
        <source>CVSS %1</source>
        <extracomment>Read aloud; %1 is a CVSS score such as 9.8</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>Not scored yet</source>
        <translation>Pas encore noté</translation>
    </message>
    <message>
        <source>Known exploited, on CISA&apos;s KEV list</source>
        <translation>Exploitation connue, sur la liste KEV de la CISA</translation>
    </message>
    <message>
        <source>● new</source>
        <extracomment>A CVE&apos;s tag when it is new on the list today; keep the dot</extracomment>
        <translation>● nouveau</translation>
    </message>
    <message>
        <source>New today</source>
        <translation>Nouveau aujourd&apos;hui</translation>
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
        <translation>Tendance : %1</translation>
    </message>
    <message>
        <source>cooling fast</source>
        <extracomment>A CVE&apos;s momentum: talked about much less than before</extracomment>
        <translation>retombe vite</translation>
    </message>
    <message>
        <source>cooling</source>
        <extracomment>A CVE&apos;s momentum: talked about less than before</extracomment>
        <translation>retombe</translation>
    </message>
    <message>
        <source>rising</source>
        <extracomment>A CVE&apos;s momentum: talked about more than before</extracomment>
        <translation>monte</translation>
    </message>
    <message>
        <source>surging</source>
        <extracomment>A CVE&apos;s momentum: talked about much more than before</extracomment>
        <translation>monte fort</translation>
    </message>
    <message>
        <source>steady</source>
        <extracomment>A CVE&apos;s momentum: talked about as much as before</extracomment>
        <translation>stable</translation>
    </message>
</context>
</TS>
