<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlertNotification</name>
    <message>
        <source>Open</source>
        <extracomment>A button on an alert: shows the CVE in vexlo.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button on an alert: adds the CVE to the saved list.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>A button on an alert: no more alerts for this CVE for a week.</extracomment>
        <translation>Mettre en sourdine</translation>
    </message>
    <message>
        <source>Open it with: vexlo open %1</source>
        <extracomment>The last line of an alert where the desktop shows no buttons; %1 is the CVE identifier.</extracomment>
        <translation>Ouvrir avec : vexlo open %1</translation>
    </message>
</context>
<context>
    <name>CVEDetail</name>
    <message>
        <source>#%1 today</source>
        <extracomment>A CVE&apos;s place on today&apos;s list; %1 is the rank with two digits (&quot;07&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last seen %1 ago</source>
        <extracomment>%1 is a short age such as &quot;3h&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady: about as much attention as in the hours before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>New today: it was quiet in the %n hours before.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cooling fast: the conversation has mostly moved on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cooling: less attention in the last %n hours than before.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rising: more attention in the last %n hours than in the %1 before.</source>
        <extracomment>%n is the recent hours, %1 the hours before them</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Surging: far more attention in the last %n hours than before.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on Tarvik</source>
        <extracomment>Text to share; %1 is a CVE identifier</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CVSS %1</source>
        <extracomment>%1 is a CVSS score such as 9.8</extracomment>
        <translation type="unfinished">CVSS %1</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, #%3 on vexlo today</source>
        <extracomment>Text to share; %1 is the CVE identifier, %2 its title, %3 its rank today</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%3), #%4 on vexlo today</source>
        <extracomment>Text to share; %1 is the CVE identifier, %2 its title, %3 facts such as &quot;critical, CVSS 9.8&quot;, %4 its rank today</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the facts of a CVE in a text to share (&quot;critical, CVSS 9.8&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>signals today</source>
        <comment>caption</comment>
        <extracomment>The caption under a count of signals, which is shown above it and picks the form</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>in the last %1h</source>
        <extracomment>A caption under a count; %1 is a number of hours</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the %1h before</source>
        <extracomment>A caption under a count; %1 is a number of hours</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>references</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case; counts of today&apos;s references, posts, links</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarvik threat</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case: the publisher&apos;s threat score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>epss</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case: the Exploit Prediction Scoring System</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>published code</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case: how many public exploit repositories exist</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+ %n more posts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>momentum</source>
        <extracomment>A section heading on the CVE page, in lower case like the others</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today&apos;s attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>publishers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not on today&apos;s list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is writing about %1 right now. It stays in Saved, and if alerts are on you&apos;ll hear when it heats up.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is writing about %1 right now. Its full record is on Tarvik.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals are references, posts and links seen in the last 24 hours. Tarvik has the full record: affected versions, exploitation, detection and fixes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>button and CVE</comment>
        <extracomment>Read aloud; %1 is &quot;Save&quot; or &quot;Saved&quot;, %2 a CVE identifier</extracomment>
        <translation type="unfinished">%1 %2</translation>
    </message>
    <message>
        <source>CVE page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CVE record on Tarvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Share Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the share text and link for %1</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the share text for %1. It has no Tarvik link.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable: this identifier has no page on Tarvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>post</source>
        <extracomment>The kind of a report on the CVE page, in lower case</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the article</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>%1 is now known exploited</source>
        <translation>%1 est désormais connue comme exploitée</translation>
    </message>
    <message>
        <source>%1 broke out: %2× its usual attention</source>
        <extracomment>%2 is how many times its usual attention, e.g. &quot;4&quot; or &quot;3.5&quot;.</extracomment>
        <translation>%1 a percé : %2× son attention habituelle</translation>
    </message>
    <message>
        <source>%1 is new on the list at #%2</source>
        <translation>%1 entre dans la liste au rang %2</translation>
    </message>
    <message>
        <source>%1&apos;s EPSS rose from %2% to %3%</source>
        <extracomment>EPSS is the exploit prediction score; %2 and %3 are percentages without the sign.</extracomment>
        <translation>L’EPSS de %1 est passé de %2 % à %3 %</translation>
    </message>
    <message>
        <source>%1 climbed from #%2 to #%3</source>
        <translation>%1 est passée du rang %2 au rang %3</translation>
    </message>
    <message>
        <source>%1 left the list from #%2</source>
        <translation>%1 a quitté la liste depuis le rang %2</translation>
    </message>
</context>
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
    <message>
        <source>%1 is not on the watch list</source>
        <extracomment>%1 is a word the user asked to take off the watch list</extracomment>
        <translation>%1 n’est pas sur la liste de surveillance</translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message numerus="yes">
        <source>%n signals</source>
        <extracomment>A count of signals (references, posts and links) in one place or hour</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Digest</name>
    <message numerus="yes">
        <source>%n newly known exploited</source>
        <translation>
            <numerusform>%n nouvellement connue comme exploitée</numerusform>
            <numerusform>%n nouvellement connues comme exploitées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breakouts</source>
        <translation>
            <numerusform>%n percée</numerusform>
            <numerusform>%n percées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new on the list</source>
        <translation>
            <numerusform>%n nouvelle dans la liste</numerusform>
            <numerusform>%n nouvelles dans la liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n EPSS jumps</source>
        <translation>
            <numerusform>%n saut d’EPSS</numerusform>
            <numerusform>%n sauts d’EPSS</numerusform>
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
        <translation>Cette nuit : %1</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>now</source>
        <extracomment>An age under a minute, as short as the others (&quot;3m&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>An age in minutes, as short as possible; %1 is the number</extracomment>
        <translation type="unfinished">%1m</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>An age in hours, as short as possible; %1 is the number</extracomment>
        <translation type="unfinished">%1h</translation>
    </message>
    <message>
        <source>%1d</source>
        <extracomment>An age in days, as short as possible; %1 is the number</extracomment>
        <translation type="unfinished">%1d</translation>
    </message>
    <message>
        <source>updated just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>updated %1 ago</source>
        <extracomment>%1 is a short age such as &quot;3h&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HourlyBars</name>
    <message>
        <source>Signals per hour, last 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>cvss %1</source>
        <extracomment>%1 is a CVSS score such as 5.0, for a CVE with no severity</extracomment>
        <translation>cvss %1</translation>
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
    <name>ListExport</name>
    <message>
        <source>Nothing changed since %1.</source>
        <translation>Rien n’a changé depuis %1.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>One change, then the CVE&apos;s title.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About vexlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <extracomment>%1 is the version such as 1.0, %2 the build number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which CVEs draw the most public attention today, with data from Tarvik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse</source>
        <extracomment>The menu of the list&apos;s commands</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy List as Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <extracomment>File types in the export dialog; keep the patterns in brackets</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1</source>
        <extracomment>%1 is a file name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t export %1: %2</source>
        <extracomment>%1 is a file name, %2 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copied %n CVEs as Markdown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>CVE</source>
        <extracomment>The menu of the selected CVE&apos;s commands</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open on Tarvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy CVE ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file chooser could open</source>
        <translation>Aucune fenêtre de choix de fichier n’a pu s’ouvrir</translation>
    </message>
    <message>
        <source>The desktop did not show a window to choose where the list goes. Copy it as Markdown, or save it in your Downloads folder as %1.</source>
        <extracomment>%1 is a file name such as vexlo-2026-12-21.csv</extracomment>
        <translation>Le bureau n’a pas affiché de fenêtre pour choisir où enregistrer la liste. Copiez-la en Markdown, ou enregistrez-la dans le dossier Téléchargements sous le nom %1.</translation>
    </message>
    <message>
        <source>Copy as Markdown</source>
        <translation>Copier en Markdown</translation>
    </message>
    <message>
        <source>Save to Downloads</source>
        <translation>Enregistrer dans Téléchargements</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PulseChart</name>
    <message>
        <source>%1, %2: %3. Detected before a CVE existed.</source>
        <extracomment>Read aloud; %1 is a record&apos;s identifier, %2 its tier (P0, P1), %3 its title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals per hour over the last 48 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest hour: %1. Last 24 hours: %2.</source>
        <extracomment>Read aloud; %1 and %2 are counts of signals such as &quot;40 signals&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pulse</source>
        <extracomment>The heading of the chart of signals, in lower case like the others</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signals in 24 hours</source>
        <extracomment>The caption under the count of signals in the last 24 hours</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>in the last %n hours</source>
        <extracomment>The caption under a count of signals</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>signals per hour · last 48 hours · the list still leans on yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signals per hour · last 48 hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PulseMap</name>
    <message>
        <source>%1 · %2</source>
        <extracomment>A tile&apos;s line; %1 is the momentum (&quot;▲ rising&quot;), %2 the count of signals today</extracomment>
        <translation type="unfinished">%1 · %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Read aloud; %1 is a CVE identifier, %2 its title</extracomment>
        <translation type="unfinished">%1, %2 {1:?}</translation>
    </message>
    <message>
        <source>%1 today, %2</source>
        <extracomment>Read aloud; %1 is a count of signals today, %2 the momentum</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n signals</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, known exploited</source>
        <extracomment>Read aloud after the signals and the momentum</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cooling fast</source>
        <extracomment>A word of the map&apos;s colour legend</extracomment>
        <translation type="unfinished">retombe vite</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation type="unfinished">retombe</translation>
    </message>
    <message>
        <source>steady</source>
        <translation type="unfinished">stable</translation>
    </message>
    <message>
        <source>rising</source>
        <translation type="unfinished">monte</translation>
    </message>
    <message>
        <source>surging</source>
        <translation type="unfinished">monte fort</translation>
    </message>
    <message>
        <source>Colours run from cooling fast to surging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today&apos;s most active CVEs</source>
        <extracomment>The map&apos;s heading, in lower case like the others</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same order as the list. Size = signals today, colour = the last 6 hours against the 42 before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pulse yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+R to refresh the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes the map</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RankHistory</name>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>A date&apos;s format (QLocale): day, short month name, year, as in &quot;3 Jan 2027&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A day&apos;s format (QLocale): day and short month name, as in &quot;3 Jan&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new today</source>
        <extracomment>A CVE&apos;s movement on the list: not on yesterday&apos;s list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>up %n places since yesterday</source>
        <extracomment>Read aloud: how many places a CVE moved up on the list</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>down %n places since yesterday</source>
        <extracomment>Read aloud: how many places a CVE moved down on the list</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>new on the list today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same place as yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last 30 days</source>
        <extracomment>A section heading on the CVE page, in lower case like the others</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first seen trending %1</source>
        <extracomment>%1 is a date such as &quot;3 Jan 2027&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days: not on the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days: %1, %2, %3</source>
        <extracomment>Read aloud; %1 says how many days (&quot;on the list 3 days&quot;), %2 the peak (&quot;peak 40 signals on 2 Jan&quot;), %3 the best rank (&quot;best rank #4 on 1 Jan&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>on the list %n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>peak %n signals on %1</source>
        <extracomment>%1 is a day such as &quot;2 Jan&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>best rank #%1 on %2</source>
        <extracomment>%1 is a rank, %2 a day such as &quot;1 Jan&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refresh</name>
    <message>
        <source>vexlo is catching its breath. Trying again at %1.</source>
        <extracomment>%1 is a time of day, such as 14:05.</extracomment>
        <translation>vexlo reprend son souffle. Nouvel essai à %1.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Allow notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow notifications again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>A theme: follow the desktop&apos;s light or dark style</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daily digest by email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlo on the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulnerabilities without a CVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While an alert is on, vexlo keeps running in the tray when its window closes and checks the pulse in the background, usually every hour or so. It sends at most three alerts at a time and one per CVE a day. &quot;Heats up&quot; means new, rising or surging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved CVE heats up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A known-exploited CVE enters the top 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new #1 on the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow vexlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlo and Tarvik</source>
        <extracomment>Where the data comes from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlo ranks CVEs by how much attention they get right now: references, posts and links, every minute. It is published by Tarvik Intelligence. The app has no account and collects nothing; saved CVEs stay on this device.</source>
        <translation type="unfinished"></translation>
    </message>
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
<context>
    <name>Severity</name>
    <message>
        <source>critical</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;critical 9.8&quot;</extracomment>
        <translation type="unfinished">critique</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;high 7.5&quot;</extracomment>
        <translation type="unfinished">élevée</translation>
    </message>
    <message>
        <source>medium</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;medium 5.0&quot;</extracomment>
        <translation type="unfinished">moyenne</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>A CVE&apos;s severity, in lower case as in &quot;low 2.1&quot;</extracomment>
        <translation type="unfinished">faible</translation>
    </message>
    <message>
        <source>unscored</source>
        <extracomment>A CVE with no severity yet</extracomment>
        <translation type="unfinished">non noté</translation>
    </message>
</context>
<context>
    <name>SinceLastLook</name>
    <message>
        <source>Since you last looked</source>
        <extracomment>The heading of the section that lists what changed while the window was not looked at.</extracomment>
        <translation>Depuis votre dernier passage</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n changement</numerusform>
            <numerusform>%n changements</numerusform>
        </translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Hides the section until there is something new to say.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>%1, opens its page</source>
        <extracomment>%1 is one change, such as &quot;CVE-2025-1234 is now known exploited&quot;.</extracomment>
        <translation>%1, ouvre sa page</translation>
    </message>
</context>
<context>
    <name>TodayList</name>
    <message>
        <source>CVE, product or publisher</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The title of the list filter picker</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trending today</source>
        <extracomment>The list&apos;s heading, in lower case like the others</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new, rising or hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n CVEs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <extracomment>%1 is what the user searched for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a CVE from its menu or its page (Ctrl+S). Saved CVEs stay here, and you can get an alert when one heats up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None on today&apos;s list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CVE on CISA&apos;s known-exploited list is trending right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here right now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try another filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pulse yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+R to load today&apos;s list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not on today&apos;s list</source>
        <extracomment>The heading above saved CVEs that are not on today&apos;s list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quiet today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before the CVE</source>
        <extracomment>The heading above vulnerabilities that have no CVE identifier yet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no CVE yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals are references, posts and links seen in the last 24 hours. Full exploitation, detection and remediation context for every CVE lives on Tarvik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvik Intelligence ↗</source>
        <extracomment>A link to the publisher&apos;s site; keep the arrow</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today&apos;s list</source>
        <extracomment>Read aloud: the name of the list of CVEs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2. %3</source>
        <extracomment>Read aloud; %1 is the rank, %2 the CVE identifier, %3 its title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n signals today</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>CVSS %1</source>
        <extracomment>Read aloud; %1 is a CVSS score such as 9.8</extracomment>
        <translation type="unfinished">CVSS %1</translation>
    </message>
    <message>
        <source>hot topic</source>
        <extracomment>A mark for a CVE the service calls a hot topic</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signals</source>
        <extracomment>The caption under a CVE&apos;s count of signals today</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · no CVE yet</source>
        <extracomment>%1 is how long ago the record was seen, such as &quot;3h ago&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the record on Tarvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open on Tarvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy CVE ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>A short notice; %1 is a CVE identifier</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re offline. Today&apos;s list loads once you&apos;re back online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on your watch list</source>
        <extracomment>The heading over the CVEs that match the user&apos;s watch list</extracomment>
        <translation>sur votre liste de surveillance</translation>
    </message>
    <message>
        <source>Nothing on today&apos;s list matches your watch list</source>
        <translation>Rien sur la liste du jour ne correspond à votre liste de surveillance</translation>
    </message>
    <message numerus="yes">
        <source>None of your %n watch words is in today&apos;s titles or reports. Add more under Watch list in Settings (Ctrl+,).</source>
        <translation>
            <numerusform>Votre %n terme n’apparaît dans aucun titre ni article du jour. Ajoutez-en sous Liste de surveillance dans les Réglages (Ctrl+,).</numerusform>
            <numerusform>Aucun de vos %n termes n’apparaît dans les titres ou articles du jour. Ajoutez-en sous Liste de surveillance dans les Réglages (Ctrl+,).</numerusform>
        </translation>
    </message>
    <message>
        <source>Add the products, vendors or packages you run under Watch list in Settings (Ctrl+,).</source>
        <translation>Ajoutez les produits, éditeurs ou paquets que vous utilisez sous Liste de surveillance dans les Réglages (Ctrl+,).</translation>
    </message>
</context>
<context>
    <name>TrendingCVE</name>
    <message>
        <source>steady</source>
        <extracomment>A CVE&apos;s momentum, in lower case</extracomment>
        <translation type="unfinished">stable</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A CVE&apos;s momentum: new on the list today</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cooling fast</source>
        <translation type="unfinished">retombe vite</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation type="unfinished">retombe</translation>
    </message>
    <message>
        <source>rising</source>
        <translation type="unfinished">monte</translation>
    </message>
    <message>
        <source>surging</source>
        <translation type="unfinished">monte fort</translation>
    </message>
    <message>
        <source>● new</source>
        <extracomment>A CVE&apos;s tag when it is new on the list today; keep the dot</extracomment>
        <translation type="unfinished">● nouveau</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is a glyph (▲, ▼, ■), %2 a momentum such as &quot;rising&quot;</extracomment>
        <translation type="unfinished">%1 %2</translation>
    </message>
    <message>
        <source>Rising</source>
        <extracomment>A filter of the list: new, rising or hot CVEs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exploited</source>
        <extracomment>A filter of the list: known-exploited CVEs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>A filter of the list: the saved CVEs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A filter of the list: every CVE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched</source>
        <extracomment>A filter of the list: the CVEs that match the user&apos;s watch list</extracomment>
        <translation>Surveillés</translation>
    </message>
</context>
<context>
    <name>VexloClient</name>
    <message>
        <source>You&apos;re offline. Showing the last pulse this device saw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlo is catching its breath. Trying again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlo answered with HTTP %1.</source>
        <extracomment>%1 is an HTTP status code such as 502</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlo sent something this version of the app can&apos;t read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service address %1 is not usable: it must be an https address without a path, or plain http on a loopback host.</source>
        <extracomment>%1 is the address the user gave</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlo&apos;s service took too long to answer.</source>
        <translation>Le service de vexlo a mis trop de temps à répondre.</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>The watch list could not be changed: %1</source>
        <extracomment>%1 says why, e.g. &quot;the disk is full&quot;.</extracomment>
        <translation>La liste de surveillance n’a pas pu être modifiée : %1</translation>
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
        <translation>titre</translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <extracomment>The word was found in the titles of this many reports</extracomment>
        <translation>
            <numerusform>%n article</numerusform>
            <numerusform>%n articles</numerusform>
        </translation>
    </message>
    <message>
        <source>repository</source>
        <extracomment>The word was found in the record&apos;s repository name</extracomment>
        <translation>dépôt</translation>
    </message>
    <message>
        <source>description</source>
        <extracomment>The word was found in the record&apos;s description</extracomment>
        <translation>description</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a watch word, %2 where it was found</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Matches your watch list: %1</source>
        <extracomment>%1 lists the words and where each was found</extracomment>
        <translation>Correspond à votre liste de surveillance : %1</translation>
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
        <translation>correspond à votre liste de surveillance : %1</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Liste de surveillance</translation>
    </message>
    <message>
        <source>CVEs whose title or reports name one of these products, vendors or packages are marked on today&apos;s list and kept by the Watched filter (Ctrl+5). Matching happens on this computer; nothing is sent.</source>
        <translation>Les CVE dont le titre ou les articles nomment l’un de ces produits, éditeurs ou paquets sont signalées sur la liste du jour et gardées par le filtre Surveillés (Ctrl+5). La comparaison se fait sur cet ordinateur ; rien n’est envoyé.</translation>
    </message>
    <message>
        <source>Product, vendor or package</source>
        <translation>Produit, éditeur ou paquet</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed word to the watch list</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a watch word</extracomment>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>No words yet. Add the software you run, such as nginx or OpenSSH.</source>
        <translation>Aucun terme pour l’instant. Ajoutez les logiciels que vous utilisez, par exemple nginx ou OpenSSH.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>Both counts together, e.g. &quot;3 words · 2 CVEs on today&apos;s list&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n terme</numerusform>
            <numerusform>%n termes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CVEs on today&apos;s list</source>
        <translation>
            <numerusform>%n CVE sur la liste du jour</numerusform>
            <numerusform>%n CVE sur la liste du jour</numerusform>
        </translation>
    </message>
    <message>
        <source>A CVE on your watch list is trending</source>
        <translation>Une CVE de votre liste de surveillance est en vogue</translation>
    </message>
</context>
<context>
    <name>WatchWord</name>
    <message numerus="yes">
        <source>A watch word can have at most %n characters.</source>
        <translation>
            <numerusform>Un terme surveillé peut avoir au plus %n caractère.</numerusform>
            <numerusform>Un terme surveillé peut avoir au plus %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” needs at least %n letters or digits to be a watch word.</source>
        <extracomment>%1 is the refused word.</extracomment>
        <translation>
            <numerusform>« %1 » doit contenir au moins %n lettre ou chiffre pour être un terme surveillé.</numerusform>
            <numerusform>« %1 » doit contenir au moins %n lettres ou chiffres pour être un terme surveillé.</numerusform>
        </translation>
    </message>
    <message>
        <source>A watch word cannot contain control characters.</source>
        <extracomment>Control characters are tabs, line breaks and other invisible characters.</extracomment>
        <translation>Un terme surveillé ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A watch word cannot be empty.</source>
        <translation>Un terme surveillé ne peut pas être vide.</translation>
    </message>
    <message numerus="yes">
        <source>The watch list holds at most %n words.</source>
        <translation>
            <numerusform>La liste de surveillance contient au plus %n terme.</numerusform>
            <numerusform>La liste de surveillance contient au plus %n termes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WhyTrending</name>
    <message numerus="yes">
        <source>%n articles</source>
        <translation>
            <numerusform>%n article</numerusform>
            <numerusform>%n articles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts</source>
        <translation>
            <numerusform>%n publication</numerusform>
            <numerusform>%n publications</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>from %n publishers</source>
        <translation>
            <numerusform>de %n éditeur</numerusform>
            <numerusform>de %n éditeurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mostly one publisher: %1 has %2 of the %n reports</source>
        <extracomment>%1 is a publisher&apos;s domain, %2 how many of the %n reports it published.</extracomment>
        <translation>
            <numerusform>surtout un éditeur : %1 a %2 des %n articles</numerusform>
            <numerusform>surtout un éditeur : %1 a %2 des %n articles</numerusform>
        </translation>
    </message>
    <message>
        <source>published code: %1</source>
        <translation>code publié : %1</translation>
    </message>
    <message>
        <source>no published code yet</source>
        <translation>pas encore de code publié</translation>
    </message>
    <message>
        <source>%1× its usual attention</source>
        <extracomment>%1 is a multiple such as &quot;3.2&quot;.</extracomment>
        <translation>%1× son attention habituelle</translation>
    </message>
    <message numerus="yes">
        <source>first covered by %1 %n min ago</source>
        <extracomment>%1 is the publisher&apos;s domain.</extracomment>
        <translation>
            <numerusform>d’abord couverte par %1 il y a %n min</numerusform>
            <numerusform>d’abord couverte par %1 il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>first covered by %1 %n h ago</source>
        <extracomment>%1 is the publisher&apos;s domain; &quot;h&quot; stands for hours.</extracomment>
        <translation>
            <numerusform>d’abord couverte par %1 il y a %n h</numerusform>
            <numerusform>d’abord couverte par %1 il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>first covered by %1 %n days ago</source>
        <extracomment>%1 is the publisher&apos;s domain.</extracomment>
        <translation>
            <numerusform>d’abord couverte par %1 il y a %n jour</numerusform>
            <numerusform>d’abord couverte par %1 il y a %n jours</numerusform>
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
        <translation>pourquoi elle est en tendance</translation>
    </message>
</context>
</TS>
