<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
<context>
    <name>ListExport</name>
    <message>
        <source>Nothing changed since %1.</source>
        <translation>Seit %1 hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>One change, then the CVE&apos;s title.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>ListFilter</name>
    <message>
        <source>Watched</source>
        <extracomment>The list filter that keeps the CVEs matching the user&apos;s watch list.</extracomment>
        <translation>Beobachtet</translation>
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
    <name>TodayList</name>
    <message>
        <source>on your watch list</source>
        <extracomment>The heading over the CVEs that match the user&apos;s watch list.</extracomment>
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
</context>
<context>
    <name>WatchWord</name>
    <message numerus="yes">
        <source>A watch word can have at most %n characters.</source>
        <translation>
            <numerusform>Ein Begriff der Beobachtungsliste darf höchstens %n Zeichen haben.</numerusform>
            <numerusform>Ein Begriff der Beobachtungsliste darf höchstens %n Zeichen haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” needs at least %n letters or digits to be a watch word.</source>
        <extracomment>%1 is the refused word.</extracomment>
        <translation>
            <numerusform>„%1“ braucht mindestens %n Buchstaben oder Ziffer, um ein Begriff der Beobachtungsliste zu sein.</numerusform>
            <numerusform>„%1“ braucht mindestens %n Buchstaben oder Ziffern, um ein Begriff der Beobachtungsliste zu sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>A watch word cannot contain control characters.</source>
        <extracomment>Control characters are tabs, line breaks and other invisible characters.</extracomment>
        <translation>Ein Begriff der Beobachtungsliste darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A watch word cannot be empty.</source>
        <translation>Ein Begriff der Beobachtungsliste darf nicht leer sein.</translation>
    </message>
    <message numerus="yes">
        <source>The watch list holds at most %n words.</source>
        <translation>
            <numerusform>Die Beobachtungsliste fasst höchstens %n Begriff.</numerusform>
            <numerusform>Die Beobachtungsliste fasst höchstens %n Begriffe.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WhyTrending</name>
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
    <message>
        <source>%1, %2</source>
        <extracomment>The source mix of a CVE&apos;s coverage: &quot;12 articles, 30 posts&quot;.</extracomment>
        <translation>%1, %2</translation>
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
