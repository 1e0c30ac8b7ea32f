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
    <name>AlertRules</name>
    <message>
        <source>CVSS %1</source>
        <extracomment>%1 is a CVSS score such as 9.8</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>New #1 on vexlo: %1</source>
        <extracomment>A notification&apos;s title; %1 is a CVE identifier</extracomment>
        <translation>Nouveau n° 1 sur vexlo : %1</translation>
    </message>
    <message>
        <source>Known exploited, now #%1: %2</source>
        <extracomment>A notification&apos;s title; %1 is the CVE&apos;s rank, %2 its identifier</extracomment>
        <translation>Exploitation connue, maintenant n° %1 : %2</translation>
    </message>
    <message>
        <source>%1 is new on vexlo</source>
        <extracomment>A notification&apos;s title; %1 is a CVE identifier</extracomment>
        <translation>%1 est nouvelle sur vexlo</translation>
    </message>
    <message>
        <source>%1 is rising</source>
        <extracomment>A notification&apos;s title; %1 is a CVE identifier</extracomment>
        <translation>%1 monte</translation>
    </message>
    <message>
        <source>%1 is surging</source>
        <extracomment>A notification&apos;s title; %1 is a CVE identifier</extracomment>
        <translation>%1 monte fort</translation>
    </message>
    <message numerus="yes">
        <source>%n signals today</source>
        <translation>
            <numerusform>%n signal aujourd&apos;hui</numerusform>
            <numerusform>%n signaux aujourd&apos;hui</numerusform>
        </translation>
    </message>
    <message>
        <source>Matches your watch list: %1 · %2</source>
        <extracomment>A notification&apos;s body; %1 is the watch words the CVE matched (&quot;nginx, OpenSSH&quot;), %2 the CVE&apos;s signals, severity and title</extracomment>
        <translation>Correspond à votre liste de surveillance&#xa0;: %1 · %2</translation>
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
        <translation>Réglage modifié pour cette session seulement : %1</translation>
    </message>
    <message>
        <source>Saved list changed for this session only: %1</source>
        <extracomment>%1 says why the change was not saved, such as &quot;the disk is full&quot;</extracomment>
        <translation>Liste des gardées modifiée pour cette session seulement : %1</translation>
    </message>
    <message>
        <source>loading the pulse…</source>
        <extracomment>The status under the list&apos;s heading while the first pulse loads</extracomment>
        <translation>chargement du pouls…</translation>
    </message>
    <message>
        <source>no data yet</source>
        <translation>pas encore de données</translation>
    </message>
    <message>
        <source>Removed %1 for this session only: %2</source>
        <extracomment>%1 is a CVE identifier, %2 why the change was not saved</extracomment>
        <translation>%1 retirée pour cette session seulement : %2</translation>
    </message>
    <message>
        <source>Removed %1 from Saved</source>
        <translation>%1 retirée des gardées</translation>
    </message>
    <message>
        <source>Saved %1 for this session only: %2</source>
        <extracomment>%1 is a CVE identifier, %2 why the change was not saved</extracomment>
        <translation>%1 gardée pour cette session seulement : %2</translation>
    </message>
    <message>
        <source>Saved. You&apos;ll hear when it heats up.</source>
        <translation>Gardée. Vous serez averti quand elle s&apos;emballera.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gardée</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file was not saved; it follows a colon, so it starts in lower case</extracomment>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <extracomment>Why a file was not saved, after a colon; %1 is the file&apos;s name</extracomment>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>another program is writing %1</source>
        <extracomment>Why a file was not saved, after a colon; %1 is the file&apos;s name</extracomment>
        <translation>un autre programme écrit %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <extracomment>Why a file was not saved, after a colon; %1 is the file&apos;s name</extracomment>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>Automation</name>
    <message>
        <source>count must be a whole number from 1 to 20</source>
        <extracomment>&quot;count&quot; is the name of the method&apos;s argument, as the caller wrote it</extracomment>
        <translation>count doit être un nombre entier de 1 à 20</translation>
    </message>
    <message>
        <source>not a CVE identifier</source>
        <translation>pas un identifiant CVE</translation>
    </message>
    <message>
        <source>at most %1 identifiers of at most %2 characters</source>
        <translation>au plus %1 identifiants d’au plus %2 caractères chacun</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>le texte dépasse %1 caractères</translation>
    </message>
    <message>
        <source>at most %1 words of at most %2 characters</source>
        <translation>au plus %1 termes d’au plus %2 caractères</translation>
    </message>
</context>
<context>
    <name>CVEDetail</name>
    <message>
        <source>#%1 today</source>
        <extracomment>A CVE&apos;s place on today&apos;s list; %1 is the rank with two digits (&quot;07&quot;)</extracomment>
        <translation>n° %1 aujourd&apos;hui</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>vue à l&apos;instant</translation>
    </message>
    <message>
        <source>last seen %1 ago</source>
        <extracomment>%1 is a short age such as &quot;3h&quot;</extracomment>
        <translation>vue il y a %1</translation>
    </message>
    <message>
        <source>Steady: about as much attention as in the hours before.</source>
        <translation>Stable : à peu près autant d&apos;attention que dans les heures précédentes.</translation>
    </message>
    <message numerus="yes">
        <source>New today: it was quiet in the %n hours before.</source>
        <translation>
            <numerusform>Nouvelle aujourd&apos;hui : rien dans l&apos;heure précédente.</numerusform>
            <numerusform>Nouvelle aujourd&apos;hui : rien dans les %n heures précédentes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cooling fast: the conversation has mostly moved on.</source>
        <translation>Retombe vite : la discussion est presque passée à autre chose.</translation>
    </message>
    <message numerus="yes">
        <source>Cooling: less attention in the last %n hours than before.</source>
        <translation>
            <numerusform>Retombe : moins d&apos;attention dans la dernière heure qu&apos;avant.</numerusform>
            <numerusform>Retombe : moins d&apos;attention dans les %n dernières heures qu&apos;avant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rising: more attention in the last %n hours than in the %1 before.</source>
        <extracomment>%n is the recent hours, %1 the hours before them</extracomment>
        <translation>
            <numerusform>Monte : plus d&apos;attention dans la dernière heure que dans les %1 précédentes.</numerusform>
            <numerusform>Monte : plus d&apos;attention dans les %n dernières heures que dans les %1 précédentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Surging: far more attention in the last %n hours than before.</source>
        <translation>
            <numerusform>Monte fort : bien plus d&apos;attention dans la dernière heure qu&apos;avant.</numerusform>
            <numerusform>Monte fort : bien plus d&apos;attention dans les %n dernières heures qu&apos;avant.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on Tarvik</source>
        <extracomment>Text to share; %1 is a CVE identifier</extracomment>
        <translation>%1 sur Tarvik</translation>
    </message>
    <message>
        <source>CVSS %1</source>
        <extracomment>%1 is a CVSS score such as 9.8</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>exploitation connue</translation>
    </message>
    <message>
        <source>%1: %2, #%3 on vexlo today</source>
        <extracomment>Text to share; %1 is the CVE identifier, %2 its title, %3 its rank today</extracomment>
        <translation>%1 : %2, n° %3 sur vexlo aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1: %2 (%3), #%4 on vexlo today</source>
        <extracomment>Text to share; %1 is the CVE identifier, %2 its title, %3 facts such as &quot;critical, CVSS 9.8&quot;, %4 its rank today</extracomment>
        <translation>%1 : %2 (%3), n° %4 sur vexlo aujourd&apos;hui</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the facts of a CVE in a text to share (&quot;critical, CVSS 9.8&quot;)</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>in the last %1h</source>
        <extracomment>A caption under a count; %1 is a number of hours</extracomment>
        <translation>dans les %1 dernières h</translation>
    </message>
    <message>
        <source>in the %1h before</source>
        <extracomment>A caption under a count; %1 is a number of hours</extracomment>
        <translation>dans les %1 h précédentes</translation>
    </message>
    <message>
        <source>references</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case; counts of today&apos;s references, posts, links</extracomment>
        <translation>références</translation>
    </message>
    <message>
        <source>posts</source>
        <translation>publications</translation>
    </message>
    <message>
        <source>links</source>
        <translation>liens</translation>
    </message>
    <message>
        <source>tarvik threat</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case: the publisher&apos;s threat score</extracomment>
        <translation>menace tarvik</translation>
    </message>
    <message>
        <source>epss</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case: the Exploit Prediction Scoring System</extracomment>
        <translation>epss</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>published code</source>
        <extracomment>A fact&apos;s label on the CVE page, in lower case: how many public exploit repositories exist</extracomment>
        <translation>code publié</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+ %n more posts</source>
        <translation>
            <numerusform>+ %n autre publication</numerusform>
            <numerusform>+ %n autres publications</numerusform>
        </translation>
    </message>
    <message>
        <source>momentum</source>
        <extracomment>A section heading on the CVE page, in lower case like the others</extracomment>
        <translation>tendance</translation>
    </message>
    <message>
        <source>last 24 hours</source>
        <translation>dernières 24 heures</translation>
    </message>
    <message>
        <source>today&apos;s attention</source>
        <translation>attention du jour</translation>
    </message>
    <message>
        <source>risk</source>
        <translation>risque</translation>
    </message>
    <message>
        <source>coverage</source>
        <translation>couverture</translation>
    </message>
    <message>
        <source>publishers</source>
        <translation>sources</translation>
    </message>
    <message>
        <source>Not on today&apos;s list</source>
        <translation>Absente de la liste du jour</translation>
    </message>
    <message>
        <source>Nobody is writing about %1 right now. It stays in Saved, and if alerts are on you&apos;ll hear when it heats up.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>Personne n&apos;écrit sur %1 en ce moment. Elle reste dans les gardées et, si les alertes sont activées, vous serez averti quand elle s&apos;emballera.</translation>
    </message>
    <message>
        <source>Nobody is writing about %1 right now. Its full record is on Tarvik.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>Personne n&apos;écrit sur %1 en ce moment. Sa fiche complète est sur Tarvik.</translation>
    </message>
    <message>
        <source>Remove from Saved</source>
        <translation>Retirer des gardées</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gardées</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>button and CVE</comment>
        <extracomment>Read aloud; %1 is &quot;Save&quot; or &quot;Saved&quot;, %2 a CVE identifier</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>CVE page</source>
        <translation>Page de la CVE</translation>
    </message>
    <message>
        <source>CVE record on Tarvik</source>
        <translation>Fiche CVE sur Tarvik</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>Copier l&apos;identifiant</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Copy Share Text</source>
        <translation>Copier le texte à partager</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Copied the share text and link for %1</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>Texte et lien à partager copiés pour %1</translation>
    </message>
    <message>
        <source>Copied the share text for %1. It has no Tarvik link.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>Texte à partager copié pour %1. Il n&apos;a pas de lien Tarvik.</translation>
    </message>
    <message>
        <source>Unavailable: this identifier has no page on Tarvik</source>
        <translation>Indisponible : cet identifiant n&apos;a pas de page sur Tarvik</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>post</source>
        <extracomment>The kind of a report on the CVE page, in lower case</extracomment>
        <translation>publication</translation>
    </message>
    <message>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>Opens the article</source>
        <translation>Ouvre l&apos;article</translation>
    </message>
    <message numerus="yes">
        <source>signals in 24 hours</source>
        <comment>caption</comment>
        <extracomment>The caption under a count of signals, which is shown above it and picks the form; the count is of the last 24 hours, not of the calendar day</extracomment>
        <translation>
            <numerusform>signal en 24 heures</numerusform>
            <numerusform>signaux en 24 heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Signals count every mention of the CVE that vexlo&apos;s sources picked up in the last 24 hours; the references, posts and links above are only those listed today. Tarvik has the full record: affected versions, exploitation, detection and fixes.</source>
        <translation>Les signaux comptent chaque mention de la CVE relevée par les sources de vexlo au cours des dernières 24 heures ; les références, publications et liens ci-dessus ne sont que ceux listés aujourd&apos;hui. Tarvik a la fiche complète : versions touchées, exploitation, détection et correctifs.</translation>
    </message>
</context>
<context>
    <name>CVEEntity</name>
    <message>
        <source>#%1 today</source>
        <extracomment>A CVE&apos;s status in search answers; %1 is its rank on today&apos;s list</extracomment>
        <translation>n° %1 aujourd&apos;hui</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>exploitation connue</translation>
    </message>
    <message>
        <source>not on today&apos;s list</source>
        <translation>absente de la liste du jour</translation>
    </message>
    <message>
        <source>look up on Tarvik</source>
        <translation>chercher sur Tarvik</translation>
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
        <translation>vexlo: impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>vexlo: couldn&apos;t write to standard output: %1</source>
        <translation>vexlo: impossible d’écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>the output was cut short</source>
        <translation>la sortie a été tronquée</translation>
    </message>
    <message>
        <source>%1 is not installed beside vexlo</source>
        <extracomment>%1 is a program&apos;s file name</extracomment>
        <translation>%1 n&apos;est pas installé à côté de vexlo</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is a program&apos;s file name, %2 the system&apos;s reason</extracomment>
        <translation>%1 n&apos;a pas pu démarrer : %2</translation>
    </message>
    <message>
        <source>%1 could not be started</source>
        <extracomment>%1 is a program&apos;s file name</extracomment>
        <translation>%1 n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>%1 is not a CVE identifier</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>%1 n&apos;est pas un identifiant CVE</translation>
    </message>
    <message>
        <source>%1 belongs to the %2 command</source>
        <extracomment>%1 is an option such as --count, %2 the one command that takes it</extracomment>
        <translation>%1 appartient à la commande %2</translation>
    </message>
    <message>
        <source>%1 belongs to the %2 and %3 commands</source>
        <extracomment>%1 is an option such as --count, %2 a list of commands (&quot;trending, history&quot;), %3 the last one</extracomment>
        <translation>%1 appartient aux commandes %2 et %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --count</extracomment>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>too many arguments: %1</source>
        <translation>trop d&apos;arguments : %1</translation>
    </message>
    <message>
        <source>Try &apos;vexlo --help&apos; for more information.</source>
        <translation>Voir &apos;vexlo --help&apos; pour en savoir plus.</translation>
    </message>
    <message>
        <source>vexlo: demo mode keeps no history</source>
        <translation>vexlo: le mode démo ne garde pas d&apos;historique</translation>
    </message>
    <message>
        <source>vexlo: nothing kept about %1 today</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>vexlo: rien de gardé sur %1 aujourd&apos;hui</translation>
    </message>
    <message numerus="yes">
        <source>vexlo: nothing kept about %1 in the last %n days</source>
        <translation>
            <numerusform>vexlo: rien de gardé sur %1 le dernier jour</numerusform>
            <numerusform>vexlo: rien de gardé sur %1 dans les %n derniers jours</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing on today&apos;s list matches %1</source>
        <translation>rien dans la liste du jour ne correspond à %1</translation>
    </message>
    <message>
        <source>nothing to suggest yet</source>
        <translation>rien à suggérer pour le moment</translation>
    </message>
    <message>
        <source>%1 is not saved</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>%1 n&apos;est pas gardée</translation>
    </message>
    <message>
        <source>could not remove %1: %2</source>
        <extracomment>%1 is a CVE identifier, %2 why it could not be removed</extracomment>
        <translation>impossible de retirer %1 : %2</translation>
    </message>
    <message>
        <source>Removed %1 from Saved</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>%1 retirée des gardées</translation>
    </message>
    <message>
        <source>no alert rule %1</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>pas de règle d&apos;alerte %1</translation>
    </message>
    <message>
        <source>could not switch %1: %2</source>
        <extracomment>%1 is an alert rule&apos;s name such as kev, %2 why it could not be switched</extracomment>
        <translation>impossible de changer %1 : %2</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>le service n&apos;a pas pu être joint</translation>
    </message>
    <message>
        <source>this command opens the window</source>
        <translation>cette commande ouvre la fenêtre</translation>
    </message>
    <message>
        <source>%1 is neither a CVE identifier nor a link vexlo opens</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>%1 n&apos;est ni un identifiant CVE ni un lien que vexlo ouvre</translation>
    </message>
    <message>
        <source>--format must be text, json, csv or markdown, not %1</source>
        <extracomment>%1 is what the user gave</extracomment>
        <translation>--format doit être text, json, csv ou markdown, pas %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <extracomment>%1 is an option such as --count, %2 and %3 its range, %4 what the user gave</extracomment>
        <translation>%1 doit être un nombre entier de %2 à %3, pas %4</translation>
    </message>
    <message>
        <source>see which CVEs the security world is talking about right now</source>
        <translation>voir de quelles CVE le monde de la sécurité parle en ce moment</translation>
    </message>
    <message>
        <source>Shows which CVEs the security world is talking about right now. Without a command it opens
the window.</source>
        <translation>Montre de quelles CVE le monde de la sécurité parle en ce moment. Sans commande, ouvre
la fenêtre.</translation>
    </message>
    <message>
        <source>search and suggest print one CVE a line: the identifier, a tab and its status.</source>
        <translation>search et suggest affichent une CVE par ligne : l&apos;identifiant, une tabulation et son état.</translation>
    </message>
    <message>
        <source>the service&apos;s address when --service is not given</source>
        <translation>l&apos;adresse du service quand --service n&apos;est pas donné</translation>
    </message>
    <message>
        <source>print today&apos;s top N trending CVEs (N from 1 to 20, default 5)</source>
        <translation>afficher les N CVE les plus suivies du jour (N de 1 à 20, 5 par défaut)</translation>
    </message>
    <message>
        <source>how many CVEs to print, from 1 to 20</source>
        <translation>combien de CVE afficher, de 1 à 20</translation>
    </message>
    <message>
        <source>print the whole list (json, csv and markdown only)</source>
        <translation>afficher toute la liste (json, csv et markdown seulement)</translation>
    </message>
    <message>
        <source>how to print it (default text)</source>
        <translation>sous quelle forme (text par défaut)</translation>
    </message>
    <message>
        <source>--all needs --format json, csv or markdown</source>
        <translation>--all demande --format json, csv ou markdown</translation>
    </message>
    <message>
        <source>print the CVEs on today&apos;s list that match TEXT</source>
        <translation>afficher les CVE de la liste du jour qui correspondent à TEXT</translation>
    </message>
    <message>
        <source>search needs the text to look for</source>
        <translation>search demande le texte à chercher</translation>
    </message>
    <message>
        <source>print the suggested CVEs: saved ones first, then the top of the list</source>
        <translation>afficher les CVE suggérées : les gardées, puis le haut de la liste</translation>
    </message>
    <message>
        <source>save a CVE</source>
        <translation>garder une CVE</translation>
    </message>
    <message>
        <source>save needs a CVE identifier</source>
        <translation>save demande un identifiant CVE</translation>
    </message>
    <message>
        <source>take a CVE off the saved list</source>
        <translation>retirer une CVE des gardées</translation>
    </message>
    <message>
        <source>unsave needs a CVE identifier</source>
        <translation>unsave demande un identifiant CVE</translation>
    </message>
    <message>
        <source>open the window on a CVE or on a vexlo link</source>
        <translation>ouvrir la fenêtre sur une CVE ou un lien vexlo</translation>
    </message>
    <message>
        <source>open needs a CVE identifier or a link</source>
        <translation>open demande un identifiant CVE ou un lien</translation>
    </message>
    <message>
        <source>open the window on the pulse map</source>
        <translation>ouvrir la fenêtre sur la carte du pouls</translation>
    </message>
    <message>
        <source>print the CVE&apos;s days on the list as this device kept them: the best rank
and the peak signals of each of the last N days</source>
        <translation>afficher les jours de la CVE sur la liste tels que cet appareil les a gardés : le meilleur rang
et le pic de signaux de chacun des N derniers jours</translation>
    </message>
    <message>
        <source>how many days back, from 1 to 400 (default 30)</source>
        <translation>combien de jours en arrière, de 1 à 400 (30 par défaut)</translation>
    </message>
    <message>
        <source>how to print them (default text)</source>
        <translation>sous quelle forme (text par défaut)</translation>
    </message>
    <message>
        <source>history needs a CVE identifier</source>
        <translation>history demande un identifiant CVE</translation>
    </message>
    <message>
        <source>write today&apos;s list as filtered and searched, to FILE or standard output</source>
        <translation>écrire la liste du jour, filtrée et cherchée, dans FILE ou sur la sortie standard</translation>
    </message>
    <message>
        <source>json, csv or markdown (required)</source>
        <translation>json, csv ou markdown (obligatoire)</translation>
    </message>
    <message>
        <source>the list&apos;s filter (default all)</source>
        <translation>le filtre de la liste (all par défaut)</translation>
    </message>
    <message>
        <source>keep the CVEs that match TEXT</source>
        <translation>garder les CVE qui correspondent à TEXT</translation>
    </message>
    <message>
        <source>the file to replace, whole</source>
        <translation>le fichier à remplacer en entier</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output demande un nom de fichier</translation>
    </message>
    <message>
        <source>export needs --format json, csv or markdown</source>
        <translation>export demande --format json, csv ou markdown</translation>
    </message>
    <message>
        <source>no alert rule %1: the rules are %2</source>
        <extracomment>%1 is what the user gave, %2 the rules&apos; names</extracomment>
        <translation>pas de règle d&apos;alerte %1 : les règles sont %2</translation>
    </message>
    <message>
        <source>alerts %1 needs on or off</source>
        <extracomment>%1 is an alert rule&apos;s name; &quot;on&quot; and &quot;off&quot; are typed as they stand</extracomment>
        <translation>alerts %1 demande on ou off</translation>
    </message>
    <message>
        <source>fetch the list once as the background does, keep it, post the alerts it
calls for and end (the user timer runs this every 30 minutes)</source>
        <translation>récupérer la liste une fois comme en arrière-plan, la garder, envoyer les alertes
qu&apos;elle demande et finir (le minuteur de l&apos;utilisateur le lance toutes les 30 minutes)</translation>
    </message>
    <message>
        <source>check again every 30 minutes until no alert rule is on</source>
        <translation>recommencer toutes les 30 minutes jusqu&apos;à ce qu&apos;aucune règle d&apos;alerte ne soit active</translation>
    </message>
    <message>
        <source>the service&apos;s address: https, or plain http on a loopback host
(default: the environment&apos;s VEXLO_SERVICE_URL, then the build&apos;s)</source>
        <translation>l&apos;adresse du service : https, ou http simple sur un hôte local
(par défaut : VEXLO_SERVICE_URL de l&apos;environnement, puis celle de la compilation)</translation>
    </message>
    <message>
        <source>--service needs an address</source>
        <translation>--service demande une adresse</translation>
    </message>
    <message>
        <source>show the fixed demo content (also -VexloDemo YES)</source>
        <translation>montrer le contenu de démonstration fixe (aussi -VexloDemo YES)</translation>
    </message>
    <message>
        <source>in demo mode, open on today, detail, map, saved or settings
(also -VexloScreen NAME)</source>
        <translation>en mode démo, ouvrir sur today, detail, map, saved ou settings
(aussi -VexloScreen NAME)</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>montrer cette aide</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTIONS] [COMMAND]</source>
        <extracomment>The help&apos;s first line; %1 is the program&apos;s name. OPTIONS and COMMAND may be translated.</extracomment>
        <translation>Utilisation : %1 [OPTIONS] [COMMANDE]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Environnement :</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 says what each exit status means</extracomment>
        <translation>Code de sortie : %1</translation>
    </message>
    <message>
        <source>vexlo: the running vexlo did not answer: %1</source>
        <translation>vexlo: le vexlo en cours n&apos;a pas répondu : %1</translation>
    </message>
    <message>
        <source>vexlo: not a CVE identifier or a vexlo link: %1</source>
        <translation>vexlo: ni un identifiant CVE ni un lien vexlo : %1</translation>
    </message>
    <message>
        <source>trending, search, suggest and export first fetch the list when the one kept is more than
two minutes old, and use the kept one when the service cannot be reached.</source>
        <translation>trending, search, suggest et export récupèrent d&apos;abord la liste quand celle gardée a plus de
deux minutes, et utilisent celle gardée quand le service est injoignable.</translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n minute(s) ago</source>
        <translation>
            <numerusform>vexlo: liste affichée conservée il y a %n minute</numerusform>
            <numerusform>vexlo: liste affichée conservée il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n day(s) ago</source>
        <translation>
            <numerusform>vexlo: liste affichée conservée il y a %n jour</numerusform>
            <numerusform>vexlo: liste affichée conservée il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>--since must be a day (yyyy-MM-dd) or a time in UTC (yyyy-MM-ddTHH:MMZ), not %1</source>
        <extracomment>%1 is what the user gave; the formats are typed as they stand</extracomment>
        <translation>--since doit être un jour (yyyy-MM-dd) ou une heure en UTC (yyyy-MM-ddTHH:MMZ), pas %1</translation>
    </message>
    <message>
        <source>print what changed on the list as this device kept it: CVEs that became known
exploited, broke out, are new, jumped in EPSS, climbed or left the top ten</source>
        <translation>afficher ce qui a changé sur la liste telle que cet appareil l&apos;a gardée : CVE devenues
exploitées, apparues en force, nouvelles, en saut d&apos;EPSS, montées ou sorties des dix premières</translation>
    </message>
    <message>
        <source>from this day (yyyy-MM-dd) or time (yyyy-MM-ddTHH:MMZ), in UTC
(default: since the window was last looked at, else the last 24 hours)</source>
        <translation>depuis ce jour (yyyy-MM-dd) ou cette heure (yyyy-MM-ddTHH:MMZ), en UTC
(par défaut : depuis le dernier coup d&apos;œil à la fenêtre, sinon les dernières 24 heures)</translation>
    </message>
    <message>
        <source>over the last N hours, from 1 to 720</source>
        <translation>sur les N dernières heures, de 1 à 720</translation>
    </message>
    <message>
        <source>text, json or markdown (default text)</source>
        <translation>text, json ou markdown (text par défaut)</translation>
    </message>
    <message>
        <source>--since and --hours cannot go together</source>
        <translation>--since et --hours ne vont pas ensemble</translation>
    </message>
    <message>
        <source>changes prints text, json or markdown, not csv</source>
        <translation>changes affiche text, json ou markdown, pas csv</translation>
    </message>
    <message>
        <source>the saved CVEs, the alert rules, the watch list and the other settings (default ~/.config)</source>
        <translation>les CVE gardées, les règles d&apos;alerte, la liste de surveillance et les autres réglages (par défaut ~/.config)</translation>
    </message>
    <message>
        <source>the last good list, shown when the service cannot be reached (default ~/.cache)</source>
        <translation>la dernière bonne liste, montrée quand le service est injoignable (par défaut ~/.cache)</translation>
    </message>
    <message>
        <source>the last good board of reports</source>
        <translation>le dernier bon tableau des rapports</translation>
    </message>
    <message>
        <source>what desktop search finds</source>
        <translation>ce que la recherche du bureau trouve</translation>
    </message>
    <message>
        <source>when the window was last looked at, what the alerts last saw, muted CVEs and when to try the service again (default ~/.local/state)</source>
        <translation>le dernier coup d&apos;œil à la fenêtre, ce que les alertes ont vu en dernier, les CVE en sourdine et quand réessayer le service (par défaut ~/.local/state)</translation>
    </message>
    <message>
        <source>where the window was on each screen</source>
        <translation>où était la fenêtre sur chaque écran</translation>
    </message>
    <message>
        <source>the links that enable the background check&apos;s timer while an alert rule is on</source>
        <translation>les liens qui activent le minuteur de la vérification en arrière-plan tant qu&apos;une règle d&apos;alerte est active</translation>
    </message>
    <message>
        <source>where no user service manager runs: the entry that starts the background check at login</source>
        <translation>là où aucun gestionnaire de services utilisateur ne tourne : l&apos;entrée qui lance la vérification en arrière-plan à la connexion</translation>
    </message>
    <message>
        <source>every list fetched, by the hour for 30 days and by the day for 400 (default ~/.local/share)</source>
        <translation>chaque liste récupérée, par heure pendant 30 jours et par jour pendant 400 (par défaut ~/.local/share)</translation>
    </message>
    <message>
        <source>FORMAT is text, json, csv or markdown. JSON documents carry a version field; their fields
are described in %1/json-output.md.
CSV has a header row, and a cell that a spreadsheet would take for a formula starts with &apos;.
Every list fetched is kept by the hour for 30 days and by the day for 400 days in
$XDG_DATA_HOME/vexlo/history.sqlite, which history reads.</source>
        <extracomment>%1 is the folder of the installed documents</extracomment>
        <translation>FORMAT est text, json, csv ou markdown. Les documents JSON portent un champ de version ; leurs
champs sont décrits dans %1/json-output.md.
Le CSV a une ligne d&apos;en-tête, et une cellule qu&apos;un tableur prendrait pour une formule commence par &apos;.
Chaque liste récupérée est gardée par heure pendant 30 jours et par jour pendant 400 jours dans
$XDG_DATA_HOME/vexlo/history.sqlite, que history lit.</translation>
    </message>
    <message>
        <source>%1 is not on the watch list</source>
        <extracomment>%1 is a word the user asked to take off the watch list</extracomment>
        <translation>%1 n’est pas sur la liste de surveillance</translation>
    </message>
    <message>
        <source>no CVE on today&apos;s list passes --filter %1</source>
        <extracomment>%1 is a filter&apos;s name as typed after --filter, such as watched</extracomment>
        <translation>aucune CVE de la liste du jour ne passe --filter %1</translation>
    </message>
    <message>
        <source>--filter must be all, rising, exploited, saved or watched, not %1</source>
        <extracomment>%1 is what the user gave; the filters&apos; names are typed as they stand</extracomment>
        <translation>--filter doit être all, rising, exploited, saved ou watched, pas %1</translation>
    </message>
    <message>
        <source>watch %1 needs at least one word</source>
        <extracomment>%1 is add or remove, as typed</extracomment>
        <translation>watch %1 demande au moins un terme</translation>
    </message>
    <message>
        <source>%1 only shows the window; run vexlo</source>
        <extracomment>%1 is this program&apos;s file name; vexlo is the command to run instead</extracomment>
        <translation>%1 affiche seulement la fenêtre ; lancez vexlo</translation>
    </message>
    <message>
        <source>vexlo: no session bus to serve</source>
        <translation>vexlo: aucun bus de session, le service ne peut pas démarrer</translation>
    </message>
    <message>
        <source>print each alert rule with on or off, or switch one: saved (saved CVEs
heating up), kev (known exploited entering the top ten), top (a new #1),
watch (CVEs on the watch list heating up), digest (what changed overnight,
once a morning)</source>
        <translation>afficher chaque règle d&apos;alerte avec on ou off, ou en changer une&#xa0;: saved (CVE gardées
qui s&apos;emballent), kev (exploitation connue dans les dix premières), top (un nouveau n° 1),
watch (CVE de la liste de surveillance qui s&apos;emballent), digest (ce qui a changé pendant la nuit,
une fois le matin)</translation>
    </message>
    <message>
        <source>no package database to read here (dpkg, rpm, pacman or Flatpak)</source>
        <translation>aucune base de paquets à lire ici (dpkg, rpm, pacman ou Flatpak)</translation>
    </message>
    <message>
        <source>nothing installed here is named on today&apos;s list</source>
        <translation>rien de ce qui est installé ici n’est nommé sur la liste du jour</translation>
    </message>
    <message>
        <source>0 done, also when a document (export, trending, changes, history with a format) is empty; 1 the service gave nothing to show, search, watch remove, watch suggest or unsave matched nothing, or a save or a write could not be done; 2 bad arguments. check exits 0 after a run or a skip (metered, offline, nothing to alert) and 1 when the service failed.</source>
        <translation>0 fait, même quand un document (export, trending, changes, history avec un format) est vide&#xa0;; 1 le service n&apos;a rien donné, search, watch remove, watch suggest ou unsave n&apos;ont rien trouvé, ou une CVE gardée ou une écriture n&apos;a pas pu aboutir&#xa0;; 2 arguments incorrects. check sort avec 0 après une exécution ou un saut (connexion limitée, hors ligne, rien à signaler) et 1 quand le service a échoué.</translation>
    </message>
    <message>
        <source>print the watch list, one word a line, or add or remove words: products,
vendors or packages whose CVEs the Watched filter keeps; suggest prints the
names of software installed here that today&apos;s list names, each with its CVEs</source>
        <translation>afficher la liste de surveillance, un terme par ligne, ou ajouter ou retirer des termes&#xa0;:
produits, éditeurs ou paquets dont le filtre Surveillées garde les CVE&#xa0;; suggest affiche les
noms des logiciels installés ici que la liste du jour nomme, chacun avec ses CVE</translation>
    </message>
    <message>
        <source>watch takes add, remove or suggest, not %1</source>
        <extracomment>%1 is what the user gave; &quot;add&quot;, &quot;remove&quot; and &quot;suggest&quot; are typed as they stand</extracomment>
        <translation>watch prend add, remove ou suggest, pas %1</translation>
    </message>
    <message>
        <source>the system names no folder for it</source>
        <extracomment>Why the history is unavailable</extracomment>
        <translation>le système ne lui donne aucun dossier</translation>
    </message>
    <message>
        <source>the folder %1 can&apos;t be made</source>
        <extracomment>Why the history is unavailable; %1 is a folder</extracomment>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of vexlo</source>
        <extracomment>Why the history is unavailable; %1 is a file</extracomment>
        <translation>%1 a été écrit par une version plus récente de vexlo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the history is unavailable; %1 is a file, %2 what SQLite says went wrong</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>vexlo: history unavailable: %1</source>
        <extracomment>%1 says why, such as &quot;/home/me/.local/share/vexlo/history.sqlite: disk I/O error&quot;</extracomment>
        <translation>vexlo: historique indisponible : %1</translation>
    </message>
    <message>
        <source>vexlo: the history was damaged; it is kept as %1 and a new one is started</source>
        <extracomment>%1 is the name the damaged file was given</extracomment>
        <translation>vexlo: l&apos;historique était endommagé ; il est conservé sous %1 et un nouveau est commencé</translation>
    </message>
    <message>
        <source>vexlo: this list could not be kept in the history</source>
        <translation>vexlo: cette liste n&apos;a pas pu être conservée dans l&apos;historique</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>%1 n&apos;a pas pu être chargé : %2</translation>
    </message>
    <message>
        <source>You&apos;re offline, and this device has kept no list yet.</source>
        <translation>Vous êtes hors ligne et cet appareil n’a encore conservé aucune liste.</translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message numerus="yes">
        <source>%n signals</source>
        <extracomment>A count of signals (references, posts and links) in one place or hour</extracomment>
        <translation>
            <numerusform>%n signal</numerusform>
            <numerusform>%n signaux</numerusform>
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
        <translation>maint.</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>An age in minutes, as short as possible; %1 is the number</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>An age in hours, as short as possible; %1 is the number</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1d</source>
        <extracomment>An age in days, as short as possible; %1 is the number</extracomment>
        <translation>%1 j</translation>
    </message>
    <message>
        <source>updated just now</source>
        <translation>mis à jour à l&apos;instant</translation>
    </message>
    <message>
        <source>updated %1 ago</source>
        <extracomment>%1 is a short age such as &quot;3h&quot;</extracomment>
        <translation>mis à jour il y a %1</translation>
    </message>
</context>
<context>
    <name>HourlyBars</name>
    <message>
        <source>Signals per hour, last 24 hours</source>
        <translation>Signaux par heure, dernières 24 heures</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>couldn&apos;t save %1</source>
        <extracomment>%1 is a CVE identifier, then why it could not be saved (&quot;CVE-2024-1234: the disk is full&quot;)</extracomment>
        <translation>impossible de garder %1</translation>
    </message>
    <message>
        <source>vexlo didn&apos;t answer. Try again in a minute.</source>
        <translation>vexlo n&apos;a pas répondu. Réessayez dans une minute.</translation>
    </message>
    <message>
        <source>Trending CVEs</source>
        <translation>CVE les plus suivies</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Combien</translation>
    </message>
    <message>
        <source>Get the top %1 trending CVEs</source>
        <extracomment>%1 is a number of CVEs</extracomment>
        <translation>Obtenir les %1 CVE les plus suivies</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>exploitation connue</translation>
    </message>
    <message>
        <source>%1. %2: %3 (%4)</source>
        <extracomment>One line of the trending list; %1 is the rank, %2 the CVE identifier, %3 its title, %4 its facts (&quot;rising, critical, known exploited&quot;)</extracomment>
        <translation>%1. %2 : %3 (%4)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Open CVE</source>
        <translation>Ouvrir une CVE</translation>
    </message>
    <message>
        <source>Save CVE</source>
        <translation>Garder une CVE</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <extracomment>%1 is a CVE identifier</extracomment>
        <translation>%1 gardée.</translation>
    </message>
    <message>
        <source>Open Pulse Map</source>
        <translation>Ouvrir la carte du pouls</translation>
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
    <message>
        <source>Couldn&apos;t open a browser. The link is copied, so you can paste it elsewhere.</source>
        <extracomment>A short notice when the desktop has no browser for a link; the link is on the clipboard</extracomment>
        <translation>Impossible d’ouvrir un navigateur. Le lien est copié, vous pouvez le coller ailleurs.</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>Nothing changed since %1.</source>
        <translation>Rien n’a changé depuis le %1.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>One change, then the CVE&apos;s title.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%n signals</source>
        <translation>
            <numerusform>%n signal</numerusform>
            <numerusform>%n signaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: first seen trending %2</source>
        <extracomment>A history&apos;s first line; %1 is a CVE identifier, %2 a day such as 2027-01-31 or 31 Jan 2027</extracomment>
        <translation>%1 : suivie pour la première fois le %2</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>A date&apos;s format (QLocale) in the command line&apos;s text: day, short month name, year, as in &quot;3 Jan 2027&quot;</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>About vexlo</source>
        <translation>À propos de vexlo</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <extracomment>%1 is the version such as 1.0, %2 the build number</extracomment>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>Which CVEs draw the most public attention today, with data from Tarvik.</source>
        <translation>Les CVE qui attirent le plus l&apos;attention publique aujourd&apos;hui, avec les données de Tarvik.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Pulse Map</source>
        <translation>Carte du pouls</translation>
    </message>
    <message>
        <source>Export List…</source>
        <translation>Exporter la liste…</translation>
    </message>
    <message>
        <source>Copy List as Markdown</source>
        <translation>Copier la liste en Markdown</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exporter la liste</translation>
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
        <translation>%1 exporté</translation>
    </message>
    <message>
        <source>Couldn&apos;t export %1: %2</source>
        <extracomment>%1 is a file name, %2 the reason</extracomment>
        <translation>Impossible d&apos;exporter %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n CVEs as Markdown</source>
        <translation>
            <numerusform>%n CVE copiée en Markdown</numerusform>
            <numerusform>%n CVE copiées en Markdown</numerusform>
        </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Remove from Saved</source>
        <translation>Retirer des gardées</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Open on Tarvik</source>
        <translation>Ouvrir sur Tarvik</translation>
    </message>
    <message>
        <source>Copy CVE ID</source>
        <translation>Copier l&apos;identifiant CVE</translation>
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
    <message>
        <source>Proprietary software of Tarvik Intelligence. All rights reserved.</source>
        <translation>Logiciel propriétaire de Tarvik Intelligence. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Website</source>
        <extracomment>A link in the About window to vexlo&apos;s homepage</extracomment>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <extracomment>A link in the About window that writes to the makers</extracomment>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Search the list</source>
        <extracomment>The shortcut that puts the cursor in the search field</extracomment>
        <translation>Rechercher dans la liste</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <extracomment>The key that goes back from a CVE&apos;s page to the list</extracomment>
        <translation>Retour à la liste</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>export</comment>
        <extracomment>The button of the file chooser that saves the exported list</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <extracomment>The key that opens the first menu of the menu bar, as on most desktops</extracomment>
        <translation>Ouvrir la barre de menus</translation>
    </message>
    <message>
        <source>&amp;Pulse</source>
        <extracomment>The menu of the list&apos;s commands; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Pouls</translation>
    </message>
    <message>
        <source>&amp;CVE</source>
        <extracomment>The menu of the selected CVE&apos;s commands; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;CVE</translation>
    </message>
    <message>
        <source>vexlo Help</source>
        <extracomment>The Help menu&apos;s item that opens the help page installed with vexlo</extracomment>
        <translation>Aide de vexlo</translation>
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
        <translation>%1, %2 : %3. Détectée avant qu&apos;une CVE existe.</translation>
    </message>
    <message>
        <source>Signals per hour over the last 48 hours</source>
        <translation>Signaux par heure sur les dernières 48 heures</translation>
    </message>
    <message>
        <source>Latest hour: %1. Last 24 hours: %2.</source>
        <extracomment>Read aloud; %1 and %2 are counts of signals such as &quot;40 signals&quot;</extracomment>
        <translation>Dernière heure : %1. Dernières 24 heures : %2.</translation>
    </message>
    <message>
        <source>pulse</source>
        <extracomment>The heading of the chart of signals, in lower case like the others</extracomment>
        <translation>pouls</translation>
    </message>
    <message>
        <source>signals in 24 hours</source>
        <extracomment>The caption under the count of signals in the last 24 hours</extracomment>
        <translation>signaux en 24 heures</translation>
    </message>
    <message numerus="yes">
        <source>in the last %n hours</source>
        <extracomment>The caption under a count of signals</extracomment>
        <translation>
            <numerusform>dans la dernière heure</numerusform>
            <numerusform>dans les %n dernières heures</numerusform>
        </translation>
    </message>
    <message>
        <source>signals per hour · last 48 hours · the list still leans on yesterday</source>
        <translation>signaux par heure · dernières 48 heures · la liste s&apos;appuie encore sur hier</translation>
    </message>
    <message>
        <source>signals per hour · last 48 hours</source>
        <translation>signaux par heure · dernières 48 heures</translation>
    </message>
    <message>
        <source>◆ detected before it had a CVE</source>
        <extracomment>Under the chart: what its red diamonds mark</extracomment>
        <translation>◆ détectée avant d&apos;avoir une CVE</translation>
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
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 today, %2</source>
        <extracomment>Read aloud; %1 is a count of signals today, %2 the momentum</extracomment>
        <translation>%1 aujourd&apos;hui, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n signals</source>
        <translation>
            <numerusform>%n signal</numerusform>
            <numerusform>%n signaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, known exploited</source>
        <extracomment>Read aloud after the signals and the momentum</extracomment>
        <translation>%1, exploitation connue</translation>
    </message>
    <message>
        <source>cooling fast</source>
        <extracomment>A word of the map&apos;s colour legend</extracomment>
        <translation>retombe vite</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>retombe</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>monte</translation>
    </message>
    <message>
        <source>surging</source>
        <translation>monte fort</translation>
    </message>
    <message>
        <source>Colours run from cooling fast to surging</source>
        <translation>Les couleurs vont de « retombe vite » à « monte fort »</translation>
    </message>
    <message>
        <source>Pulse Map</source>
        <translation>Carte du pouls</translation>
    </message>
    <message>
        <source>today&apos;s most active CVEs</source>
        <extracomment>The map&apos;s heading, in lower case like the others</extracomment>
        <translation>les CVE les plus actives du jour</translation>
    </message>
    <message>
        <source>Same order as the list. Size = signals today, colour = the last 6 hours against the 42 before.</source>
        <translation>Même ordre que la liste. Taille = signaux du jour, couleur = les 6 dernières heures face aux 42 d&apos;avant.</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes the map</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>known exploited</source>
        <extracomment>The map legend&apos;s entry for the red border and dot of a known-exploited CVE</extracomment>
        <translation>exploitée connue</translation>
    </message>
</context>
<context>
    <name>RankHistory</name>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>A date&apos;s format (QLocale): day, short month name, year, as in &quot;3 Jan 2027&quot;</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A day&apos;s format (QLocale): day and short month name, as in &quot;3 Jan&quot;</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>new today</source>
        <extracomment>A CVE&apos;s movement on the list: not on yesterday&apos;s list</extracomment>
        <translation>nouvelle aujourd&apos;hui</translation>
    </message>
    <message numerus="yes">
        <source>up %n places since yesterday</source>
        <extracomment>Read aloud: how many places a CVE moved up on the list</extracomment>
        <translation>
            <numerusform>%n place de plus depuis hier</numerusform>
            <numerusform>%n places de plus depuis hier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>down %n places since yesterday</source>
        <extracomment>Read aloud: how many places a CVE moved down on the list</extracomment>
        <translation>
            <numerusform>%n place de moins depuis hier</numerusform>
            <numerusform>%n places de moins depuis hier</numerusform>
        </translation>
    </message>
    <message>
        <source>new on the list today</source>
        <translation>nouvelle sur la liste aujourd&apos;hui</translation>
    </message>
    <message>
        <source>same place as yesterday</source>
        <translation>même place qu&apos;hier</translation>
    </message>
    <message>
        <source>last 30 days</source>
        <extracomment>A section heading on the CVE page, in lower case like the others</extracomment>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>first seen trending %1</source>
        <extracomment>%1 is a date such as &quot;3 Jan 2027&quot;</extracomment>
        <translation>suivie pour la première fois le %1</translation>
    </message>
    <message>
        <source>Last 30 days: not on the list</source>
        <translation>30 derniers jours : absente de la liste</translation>
    </message>
    <message>
        <source>Last 30 days: %1, %2, %3</source>
        <extracomment>Read aloud; %1 says how many days (&quot;on the list 3 days&quot;), %2 the peak (&quot;peak 40 signals on 2 Jan&quot;), %3 the best rank (&quot;best rank #4 on 1 Jan&quot;)</extracomment>
        <translation>30 derniers jours : %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>on the list %n days</source>
        <translation>
            <numerusform>%n jour sur la liste</numerusform>
            <numerusform>%n jours sur la liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>peak %n signals on %1</source>
        <extracomment>%1 is a day such as &quot;2 Jan&quot;</extracomment>
        <translation>
            <numerusform>pic de %n signal le %1</numerusform>
            <numerusform>pic de %n signaux le %1</numerusform>
        </translation>
    </message>
    <message>
        <source>best rank #%1 on %2</source>
        <extracomment>%1 is a rank, %2 a day such as &quot;1 Jan&quot;</extracomment>
        <translation>meilleur rang n° %1 le %2</translation>
    </message>
    <message>
        <source>Bars: the most signals in 24 hours each day; today&apos;s fainter bar, the signals since midnight UTC. Dots: the best rank that day, higher is better.</source>
        <extracomment>Under the CVE page&apos;s chart of its last 30 days</extracomment>
        <translation>Barres : le plus de signaux en 24 heures chaque jour ; la barre plus pâle d&apos;aujourd&apos;hui : les signaux depuis minuit UTC. Points : le meilleur rang du jour, plus haut est meilleur.</translation>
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
        <translation>Autoriser les notifications</translation>
    </message>
    <message>
        <source>Allow notifications again</source>
        <translation>Autoriser à nouveau les notifications</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>A theme: follow the desktop&apos;s light or dark style</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>The daily digest by email</source>
        <translation>Le résumé quotidien par e-mail</translation>
    </message>
    <message>
        <source>vexlo on the web</source>
        <translation>vexlo sur le web</translation>
    </message>
    <message>
        <source>Vulnerabilities without a CVE</source>
        <translation>Vulnérabilités sans CVE</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <translation>Canal Telegram</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>A saved CVE heats up</source>
        <translation>Une CVE gardée s&apos;emballe</translation>
    </message>
    <message>
        <source>A known-exploited CVE enters the top 10</source>
        <translation>Une CVE exploitée entre dans les 10 premières</translation>
    </message>
    <message>
        <source>A new #1 on the list</source>
        <translation>Un nouveau n° 1 sur la liste</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Follow vexlo</source>
        <translation>Suivre vexlo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>vexlo and Tarvik</source>
        <extracomment>Where the data comes from</extracomment>
        <translation>vexlo et Tarvik</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>vexlo ranks CVEs by how much attention they get right now: references, posts and links, every minute. It is published by Tarvik Intelligence. The app has no account and collects nothing; saved CVEs stay on this device.</source>
        <translation>vexlo classe les CVE selon l&apos;attention qu&apos;elles reçoivent en ce moment : références, publications et liens, chaque minute. Il est publié par Tarvik Intelligence. L&apos;app n&apos;a pas de compte et ne collecte rien ; les CVE gardées restent sur cet appareil.</translation>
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
        <translation>Les alertes sur les CVE gardées et sur le haut de la liste s’affichent comme notifications du bureau. Vous pourrez changer cela plus tard dans les réglages.</translation>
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
    <message>
        <source>This system does not let vexlo check in the background, so alerts come only from the refreshes of its open window. They appear as desktop notifications, at most three at a time and one per CVE a day. &quot;Heats up&quot; means new, rising or surging.</source>
        <translation>Ce système ne permet pas à vexlo de vérifier en arrière-plan : les alertes ne viennent donc que des actualisations de sa fenêtre ouverte. Elles s&apos;affichent en notifications de bureau, au plus trois à la fois et une par CVE et par jour. « S&apos;emballe » veut dire nouvelle, en hausse ou en forte hausse.</translation>
    </message>
    <message>
        <source>While an alert is on, vexlo checks the list in the background about every 30 minutes while you are logged in, also after a reboot, whether its window is open or not. Alerts appear as desktop notifications, at most three at a time and one per CVE a day. &quot;Heats up&quot; means new, rising or surging.</source>
        <translation>Tant qu&apos;une alerte est active, vexlo vérifie la liste en arrière-plan environ toutes les 30 minutes pendant que vous êtes connecté, y compris après un redémarrage, que sa fenêtre soit ouverte ou non. Les alertes s&apos;affichent en notifications de bureau, au plus trois à la fois et une par CVE et par jour. « S&apos;emballe » veut dire nouvelle, en hausse ou en forte hausse.</translation>
    </message>
    <message>
        <source>A morning digest of what changed overnight</source>
        <extracomment>A switch among the alert rules: one notification each morning after seven</extracomment>
        <translation>Un résumé matinal de ce qui a changé pendant la nuit</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A day&apos;s format (QLocale): day and short month name, as in &quot;3 Jan&quot;</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>When a muted CVE&apos;s alerts come back; %1 is a day, as in &quot;3 Jan&quot;</extracomment>
        <translation>jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>Unmute %1</source>
        <extracomment>The accessible name of the Unmute button beside a muted CVE</extracomment>
        <translation>Réactiver %1</translation>
    </message>
    <message>
        <source>Muted alerts</source>
        <translation>Alertes en sourdine</translation>
    </message>
    <message>
        <source>Unmute</source>
        <extracomment>Lets a muted CVE alert again</extracomment>
        <translation>Réactiver</translation>
    </message>
    <message>
        <source>Check on metered connections too</source>
        <extracomment>A switch: background checks also go out on a metered (paid by the amount) connection</extracomment>
        <translation>Vérifier aussi sur les connexions limitées</translation>
    </message>
    <message>
        <source>Background checks wait while the computer is offline, and on a metered connection unless this is on. The next check that goes out catches up; the open window refreshes either way.</source>
        <translation>Les vérifications en arrière-plan attendent tant que l&apos;ordinateur est hors ligne, et sur une connexion limitée sauf si cette option est activée. La vérification suivante rattrape le retard ; la fenêtre ouverte s&apos;actualise dans tous les cas.</translation>
    </message>
</context>
<context>
    <name>Severity</name>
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
        <source>unscored</source>
        <extracomment>A CVE with no severity yet</extracomment>
        <translation>non notée</translation>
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
    <name>SpotlightItems</name>
    <message>
        <source>#%1 on vexlo today</source>
        <extracomment>A search result&apos;s fact; %1 is the CVE&apos;s rank today</extracomment>
        <translation>n° %1 sur vexlo aujourd&apos;hui</translation>
    </message>
    <message numerus="yes">
        <source>%n signals</source>
        <translation>
            <numerusform>%n signal</numerusform>
            <numerusform>%n signaux</numerusform>
        </translation>
    </message>
    <message>
        <source>CVSS %1</source>
        <extracomment>A search result&apos;s fact; %1 is a CVSS score such as 9.8</extracomment>
        <translation>CVSS %1</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>exploitation connue</translation>
    </message>
    <message>
        <source>Saved in vexlo</source>
        <translation>Gardée dans vexlo</translation>
    </message>
</context>
<context>
    <name>TodayList</name>
    <message>
        <source>CVE, product or publisher</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>CVE, produit ou source</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The title of the list filter picker</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>trending today</source>
        <extracomment>The list&apos;s heading, in lower case like the others</extracomment>
        <translation>en vogue aujourd&apos;hui</translation>
    </message>
    <message>
        <source>new, rising or hot</source>
        <translation>nouvelles, en hausse ou brûlantes</translation>
    </message>
    <message>
        <source>known exploited</source>
        <translation>exploitation connue</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gardées</translation>
    </message>
    <message numerus="yes">
        <source>%n CVEs</source>
        <translation>
            <numerusform>%n CVE</numerusform>
            <numerusform>%n CVE</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <extracomment>%1 is what the user searched for</extracomment>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Vérifiez l&apos;orthographe ou faites une nouvelle recherche.</translation>
    </message>
    <message>
        <source>Nothing saved yet</source>
        <translation>Rien de gardé pour le moment</translation>
    </message>
    <message>
        <source>Save a CVE from its menu or its page (Ctrl+S). Saved CVEs stay here, and you can get an alert when one heats up.</source>
        <translation>Gardez une CVE depuis son menu ou sa page (Ctrl+S). Les CVE gardées restent ici, et vous pouvez recevoir une alerte quand l&apos;une d&apos;elles s&apos;emballe.</translation>
    </message>
    <message>
        <source>None on today&apos;s list</source>
        <translation>Aucune dans la liste du jour</translation>
    </message>
    <message>
        <source>No CVE on CISA&apos;s known-exploited list is trending right now.</source>
        <translation>Aucune CVE de la liste KEV de la CISA n&apos;est suivie en ce moment.</translation>
    </message>
    <message>
        <source>Nothing here right now</source>
        <translation>Rien ici pour le moment</translation>
    </message>
    <message>
        <source>Try another filter.</source>
        <translation>Essayez un autre filtre.</translation>
    </message>
    <message>
        <source>No pulse yet</source>
        <translation>Pas encore de pouls</translation>
    </message>
    <message>
        <source>Press Ctrl+R to load today&apos;s list.</source>
        <translation>Ctrl+R charge la liste du jour.</translation>
    </message>
    <message>
        <source>not on today&apos;s list</source>
        <extracomment>The heading above saved CVEs that are not on today&apos;s list</extracomment>
        <translation>absente de la liste du jour</translation>
    </message>
    <message>
        <source>quiet today</source>
        <translation>calme aujourd&apos;hui</translation>
    </message>
    <message>
        <source>before the CVE</source>
        <extracomment>The heading above vulnerabilities that have no CVE identifier yet</extracomment>
        <translation>avant la CVE</translation>
    </message>
    <message>
        <source>no CVE yet</source>
        <translation>pas encore de CVE</translation>
    </message>
    <message>
        <source>Tarvik Intelligence ↗</source>
        <extracomment>A link to the publisher&apos;s site; keep the arrow</extracomment>
        <translation>Tarvik Intelligence ↗</translation>
    </message>
    <message>
        <source>Pulse Map</source>
        <translation>Carte du pouls</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>today&apos;s list</source>
        <extracomment>Read aloud: the name of the list of CVEs</extracomment>
        <translation>liste du jour</translation>
    </message>
    <message>
        <source>%1. %2. %3</source>
        <extracomment>Read aloud; %1 is the rank, %2 the CVE identifier, %3 its title</extracomment>
        <translation>%1. %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>%n signals today</source>
        <translation>
            <numerusform>%n signal aujourd&apos;hui</numerusform>
            <numerusform>%n signaux aujourd&apos;hui</numerusform>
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
        <translation>sujet brûlant</translation>
    </message>
    <message>
        <source>signals</source>
        <extracomment>The caption under a CVE&apos;s count of signals today</extracomment>
        <translation>signaux</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gardées</translation>
    </message>
    <message>
        <source>%1 · no CVE yet</source>
        <extracomment>%1 is how long ago the record was seen, such as &quot;3h ago&quot;</extracomment>
        <translation>%1 · pas encore de CVE</translation>
    </message>
    <message>
        <source>Opens the record on Tarvik</source>
        <translation>Ouvre la fiche sur Tarvik</translation>
    </message>
    <message>
        <source>Remove from Saved</source>
        <translation>Retirer des gardées</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Open on Tarvik</source>
        <translation>Ouvrir sur Tarvik</translation>
    </message>
    <message>
        <source>Copy CVE ID</source>
        <translation>Copier l&apos;identifiant CVE</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Unsave</source>
        <translation>Ne plus garder</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>A short notice; %1 is a CVE identifier</extracomment>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>You&apos;re offline. Today&apos;s list loads once you&apos;re back online.</source>
        <translation>Vous êtes hors ligne. La liste du jour se chargera dès votre retour en ligne.</translation>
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
    <message>
        <source>Nothing on today&apos;s list</source>
        <translation>Rien sur la liste du jour</translation>
    </message>
    <message>
        <source>vexlo&apos;s list for today holds no CVE yet. Press Ctrl+R to look again.</source>
        <translation>La liste du jour de vexlo ne contient encore aucune CVE. Appuyez sur Ctrl+R pour vérifier à nouveau.</translation>
    </message>
    <message>
        <source>Signals count every mention of a CVE that vexlo&apos;s sources picked up in the last 24 hours. Full exploitation, detection and remediation context for every CVE lives on Tarvik.</source>
        <translation>Les signaux comptent chaque mention d&apos;une CVE relevée par les sources de vexlo au cours des dernières 24 heures. Le contexte complet d&apos;exploitation, de détection et de correction de chaque CVE se trouve sur Tarvik.</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open vexlo</source>
        <translation>Ouvrir vexlo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>Autoriser les notifications</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TrendingCVE</name>
    <message>
        <source>steady</source>
        <extracomment>A CVE&apos;s momentum, in lower case</extracomment>
        <translation>stable</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>A CVE&apos;s momentum: new on the list today</extracomment>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>cooling fast</source>
        <translation>retombe vite</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>retombe</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>monte</translation>
    </message>
    <message>
        <source>surging</source>
        <translation>monte fort</translation>
    </message>
    <message>
        <source>● new</source>
        <extracomment>A CVE&apos;s tag when it is new on the list today; keep the dot</extracomment>
        <translation>● nouvelle</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is a glyph (▲, ▼, ■), %2 a momentum such as &quot;rising&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Rising</source>
        <extracomment>A filter of the list: new, rising or hot CVEs</extracomment>
        <translation>En hausse</translation>
    </message>
    <message>
        <source>Exploited</source>
        <extracomment>A filter of the list: known-exploited CVEs</extracomment>
        <translation>Exploitées</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>A filter of the list: the saved CVEs</extracomment>
        <translation>Gardées</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A filter of the list: every CVE</extracomment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Watched</source>
        <extracomment>A filter of the list: the CVEs that match the user&apos;s watch list</extracomment>
        <translation>Surveillées</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>A new version of vexlo</source>
        <translation>Une nouvelle version de vexlo</translation>
    </message>
    <message>
        <source>vexlo %1 is ready on vexlo (you have %2). Download it and drag it to Applications to replace this one.</source>
        <translation>vexlo %1 est prêt sur vexlo (vous avez %2). Téléchargez-le et glissez-le dans Applications pour remplacer celui-ci.</translation>
    </message>
    <message>
        <source>vexlo %1 is ready on vexlo (you have %2). Download it and install it with your package manager to replace this one.</source>
        <translation>vexlo %1 est prêt sur vexlo (vous avez %2). Téléchargez-le et installez-le avec votre gestionnaire de paquets pour remplacer celui-ci.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message>
        <source>vexlo %1 is the newest version.</source>
        <extracomment>%1 is the installed version</extracomment>
        <translation>vexlo %1 est la version la plus récente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Impossible de vérifier les mises à jour</translation>
    </message>
    <message>
        <source>vexlo could not be reached. Try again later.</source>
        <translation>vexlo n&apos;a pas pu être joint. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>VexloClient</name>
    <message>
        <source>You&apos;re offline. Showing the last pulse this device saw.</source>
        <translation>Vous êtes hors ligne. Voici le dernier pouls vu par cet appareil.</translation>
    </message>
    <message>
        <source>vexlo is catching its breath. Trying again shortly.</source>
        <translation>vexlo reprend son souffle. Nouvel essai sous peu.</translation>
    </message>
    <message>
        <source>vexlo answered with HTTP %1.</source>
        <extracomment>%1 is an HTTP status code such as 502</extracomment>
        <translation>vexlo a répondu avec HTTP %1.</translation>
    </message>
    <message>
        <source>vexlo sent something this version of the app can&apos;t read.</source>
        <translation>vexlo a envoyé quelque chose que cette version de l&apos;app ne sait pas lire.</translation>
    </message>
    <message>
        <source>The service address %1 is not usable: it must be an https address without a path, or plain http on a loopback host.</source>
        <extracomment>%1 is the address the user gave</extracomment>
        <translation>L&apos;adresse du service %1 n&apos;est pas utilisable : elle doit être une adresse https sans chemin, ou du http simple sur un hôte local.</translation>
    </message>
    <message>
        <source>vexlo&apos;s service took too long to answer.</source>
        <translation>Le service de vexlo a mis trop de temps à répondre.</translation>
    </message>
    <message>
        <source>vexlo&apos;s service sent the request on to %1, an address vexlo doesn&apos;t use.</source>
        <extracomment>%1 is the address the service redirected to</extracomment>
        <translation>Le service de vexlo a renvoyé la requête vers %1, une adresse que vexlo n&apos;utilise pas.</translation>
    </message>
    <message numerus="yes">
        <source>vexlo&apos;s service sent the request on more than %n time(s).</source>
        <translation>
            <numerusform>Le service de vexlo a renvoyé la requête plus de %n fois.</numerusform>
            <numerusform>Le service de vexlo a renvoyé la requête plus de %n fois.</numerusform>
        </translation>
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
        <translation>Les CVE dont le titre ou les articles nomment l’un de ces produits, éditeurs ou paquets sont signalées sur la liste du jour et gardées par le filtre Surveillées (Ctrl+5). La comparaison se fait sur cet ordinateur ; rien n’est envoyé.</translation>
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
    <message>
        <source>Suggest from installed software</source>
        <translation>Suggérer d’après les logiciels installés</translation>
    </message>
    <message>
        <source>Reads the names of the software installed on this computer (dpkg, rpm, pacman, Flatpak) when you press it, and offers those today&apos;s list names. The names are never stored, sent or logged.</source>
        <translation>Lit, quand vous appuyez, les noms des logiciels installés sur cet ordinateur (dpkg, rpm, pacman, Flatpak) et propose ceux que la liste du jour nomme. Les noms ne sont jamais enregistrés, envoyés ni journalisés.</translation>
    </message>
    <message>
        <source>Reading the installed software…</source>
        <translation>Lecture des logiciels installés…</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>%1 is a suggested watch word</extracomment>
        <translation>Ajouter %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first CVE identifier a suggested word matches; %n how many others it matches</extracomment>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing installed here is named on today&apos;s list.</source>
        <translation>Rien de ce qui est installé ici n’est nommé sur la liste du jour.</translation>
    </message>
    <message>
        <source>No package database to read here (dpkg, rpm, pacman or Flatpak).</source>
        <translation>Aucune base de paquets à lire ici (dpkg, rpm, pacman ou Flatpak).</translation>
    </message>
</context>
<context>
    <name>WatchWord</name>
    <message numerus="yes">
        <source>A watch word can have at most %n characters.</source>
        <translation>
            <numerusform>Un mot surveillé peut avoir au plus %n caractère.</numerusform>
            <numerusform>Un mot surveillé peut avoir au plus %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” needs at least %n letters or digits to be a watch word.</source>
        <extracomment>%1 is the refused word.</extracomment>
        <translation>
            <numerusform>« %1 » doit avoir au moins %n lettre ou chiffre pour être un mot surveillé.</numerusform>
            <numerusform>« %1 » doit avoir au moins %n lettres ou chiffres pour être un mot surveillé.</numerusform>
        </translation>
    </message>
    <message>
        <source>A watch word cannot contain control characters.</source>
        <extracomment>Control characters are tabs, line breaks and other invisible characters.</extracomment>
        <translation>Un mot surveillé ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A watch word cannot be empty.</source>
        <translation>Un mot surveillé ne peut pas être vide.</translation>
    </message>
    <message numerus="yes">
        <source>The watch list holds at most %n words.</source>
        <translation>
            <numerusform>La liste de surveillance contient au plus %n mot.</numerusform>
            <numerusform>La liste de surveillance contient au plus %n mots.</numerusform>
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
