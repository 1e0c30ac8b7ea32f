<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
    <name>ListFilter</name>
    <message>
        <source>Watched</source>
        <extracomment>The list filter that keeps the CVEs matching the user&apos;s watch list.</extracomment>
        <translation>Surveillés</translation>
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
        <source>on your watch list</source>
        <extracomment>The heading over the CVEs that match the user&apos;s watch list.</extracomment>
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
    <message>
        <source>%1, %2</source>
        <extracomment>The source mix of a CVE&apos;s coverage: &quot;12 articles, 30 posts&quot;.</extracomment>
        <translation>%1, %2</translation>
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
