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
<context>
    <name>Settings</name>
    <message>
        <source>No notification server answers on this desktop, so alerts cannot appear.</source>
        <translation>Sur ce bureau, aucun serveur de notifications ne répond : les alertes ne peuvent pas s’afficher.</translation>
    </message>
    <message>
        <source>The desktop&apos;s notification server turned vexlo&apos;s alerts away.</source>
        <translation>Le serveur de notifications du bureau a refusé les alertes de vexlo.</translation>
    </message>
    <message>
        <source>Allow vexlo to show notifications?</source>
        <translation>Autoriser vexlo à afficher des notifications ?</translation>
    </message>
    <message>
        <source>Alerts about saved CVEs and the top of the list appear as desktop notifications. You can change this later in the settings.</source>
        <translation>Les alertes sur les CVE enregistrées et sur le haut de la liste s’affichent comme notifications du bureau. Vous pourrez changer cela plus tard dans les réglages.</translation>
    </message>
    <message>
        <source>Allow</source>
        <extracomment>Answers the question whether vexlo may show notifications.</extracomment>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <extracomment>Answers the question whether vexlo may show notifications.</extracomment>
        <translation>Ne pas autoriser</translation>
    </message>
</context>
</TS>
