<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AlertRules</name>
    <message numerus="yes">
        <source>%n signals today</source>
        <translation>
            <numerusform>%n signal today</numerusform>
            <numerusform>%n signals today</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVEDetail</name>
    <message numerus="yes">
        <source>New today: it was quiet in the %n hours before.</source>
        <translation>
            <numerusform>New today: it was quiet in the %n hour before.</numerusform>
            <numerusform>New today: it was quiet in the %n hours before.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cooling: less attention in the last %n hours than before.</source>
        <translation>
            <numerusform>Cooling: less attention in the last %n hour than before.</numerusform>
            <numerusform>Cooling: less attention in the last %n hours than before.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rising: more attention in the last %n hours than in the %1 before.</source>
        <extracomment>%n is the recent hours, %1 the hours before them</extracomment>
        <translation>
            <numerusform>Rising: more attention in the last %n hour than in the %1 before.</numerusform>
            <numerusform>Rising: more attention in the last %n hours than in the %1 before.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Surging: far more attention in the last %n hours than before.</source>
        <translation>
            <numerusform>Surging: far more attention in the last %n hour than before.</numerusform>
            <numerusform>Surging: far more attention in the last %n hours than before.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+ %n more posts</source>
        <translation>
            <numerusform>+ %n more post</numerusform>
            <numerusform>+ %n more posts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>signals in 24 hours</source>
        <comment>caption</comment>
        <extracomment>The caption under a count of signals, which is shown above it and picks the form; the count is of the last 24 hours, not of the calendar day</extracomment>
        <translation>
            <numerusform>signal in 24 hours</numerusform>
            <numerusform>signals in 24 hours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>vexlo: nothing kept about %1 in the last %n days</source>
        <translation>
            <numerusform>vexlo: nothing kept about %1 in the last %n day</numerusform>
            <numerusform>vexlo: nothing kept about %1 in the last %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n minute(s) ago</source>
        <translation>
            <numerusform>vexlo: showing the list kept %n minute ago</numerusform>
            <numerusform>vexlo: showing the list kept %n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n day(s) ago</source>
        <translation>
            <numerusform>vexlo: showing the list kept %n day ago</numerusform>
            <numerusform>vexlo: showing the list kept %n days ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message numerus="yes">
        <source>%n signals</source>
        <extracomment>A count of signals (references, posts and links) in one place or hour</extracomment>
        <translation>
            <numerusform>%n signal</numerusform>
            <numerusform>%n signals</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Digest</name>
    <message numerus="yes">
        <source>%n newly known exploited</source>
        <translation>
            <numerusform>%n newly known exploited</numerusform>
            <numerusform>%n newly known exploited</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breakouts</source>
        <translation>
            <numerusform>%n breakout</numerusform>
            <numerusform>%n breakouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new on the list</source>
        <translation>
            <numerusform>%n new on the list</numerusform>
            <numerusform>%n new on the list</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n EPSS jumps</source>
        <translation>
            <numerusform>%n EPSS jump</numerusform>
            <numerusform>%n EPSS jumps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message numerus="yes">
        <source>%n signals</source>
        <translation>
            <numerusform>%n signal</numerusform>
            <numerusform>%n signals</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message numerus="yes">
        <source>Copied %n CVEs as Markdown</source>
        <translation>
            <numerusform>Copied %n CVE as Markdown</numerusform>
            <numerusform>Copied %n CVEs as Markdown</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PulseChart</name>
    <message numerus="yes">
        <source>in the last %n hours</source>
        <extracomment>The caption under a count of signals</extracomment>
        <translation>
            <numerusform>in the last %n hour</numerusform>
            <numerusform>in the last %n hours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PulseMap</name>
    <message numerus="yes">
        <source>%n signals</source>
        <translation>
            <numerusform>%n signal</numerusform>
            <numerusform>%n signals</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RankHistory</name>
    <message numerus="yes">
        <source>up %n places since yesterday</source>
        <extracomment>Read aloud: how many places a CVE moved up on the list</extracomment>
        <translation>
            <numerusform>up %n place since yesterday</numerusform>
            <numerusform>up %n places since yesterday</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>down %n places since yesterday</source>
        <extracomment>Read aloud: how many places a CVE moved down on the list</extracomment>
        <translation>
            <numerusform>down %n place since yesterday</numerusform>
            <numerusform>down %n places since yesterday</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>on the list %n days</source>
        <translation>
            <numerusform>on the list %n day</numerusform>
            <numerusform>on the list %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>peak %n signals on %1</source>
        <extracomment>%1 is a day such as &quot;2 Jan&quot;</extracomment>
        <translation>
            <numerusform>peak %n signal on %1</numerusform>
            <numerusform>peak %n signals on %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SinceLastLook</name>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n change</numerusform>
            <numerusform>%n changes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpotlightItems</name>
    <message numerus="yes">
        <source>%n signals</source>
        <translation>
            <numerusform>%n signal</numerusform>
            <numerusform>%n signals</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayList</name>
    <message numerus="yes">
        <source>%n CVEs</source>
        <translation>
            <numerusform>%n CVE</numerusform>
            <numerusform>%n CVEs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signals today</source>
        <translation>
            <numerusform>%n signal today</numerusform>
            <numerusform>%n signals today</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of your %n watch words is in today&apos;s titles or reports. Add more under Watch list in Settings (Ctrl+,).</source>
        <translation>
            <numerusform>Your %n watch word is not in today&apos;s titles or reports. Add more under Watch list in Settings (Ctrl+,).</numerusform>
            <numerusform>None of your %n watch words is in today&apos;s titles or reports. Add more under Watch list in Settings (Ctrl+,).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VexloClient</name>
    <message numerus="yes">
        <source>vexlo&apos;s service sent the request on more than %n time(s).</source>
        <translation>
            <numerusform>vexlo&apos;s service sent the request on more than %n time.</numerusform>
            <numerusform>vexlo&apos;s service sent the request on more than %n times.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchListText</name>
    <message numerus="yes">
        <source>%n reports</source>
        <extracomment>The word was found in the titles of this many reports</extracomment>
        <translation>
            <numerusform>%n report</numerusform>
            <numerusform>%n reports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 +%n</source>
        <extracomment>A watch word (%1) and how many more words match the row.</extracomment>
        <translation>
            <numerusform>%1 +%n</numerusform>
            <numerusform>%1 +%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CVEs on today&apos;s list</source>
        <translation>
            <numerusform>%n CVE on today&apos;s list</numerusform>
            <numerusform>%n CVEs on today&apos;s list</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first CVE identifier a suggested word matches; %n how many others it matches</extracomment>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchWord</name>
    <message numerus="yes">
        <source>A watch word can have at most %n characters.</source>
        <translation>
            <numerusform>A watch word can have at most %n character.</numerusform>
            <numerusform>A watch word can have at most %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” needs at least %n letters or digits to be a watch word.</source>
        <extracomment>%1 is the refused word.</extracomment>
        <translation>
            <numerusform>“%1” needs at least %n letter or digit to be a watch word.</numerusform>
            <numerusform>“%1” needs at least %n letters or digits to be a watch word.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The watch list holds at most %n words.</source>
        <translation>
            <numerusform>The watch list holds at most %n word.</numerusform>
            <numerusform>The watch list holds at most %n words.</numerusform>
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
            <numerusform>%n post</numerusform>
            <numerusform>%n posts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>from %n publishers</source>
        <translation>
            <numerusform>from %n publisher</numerusform>
            <numerusform>from %n publishers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mostly one publisher: %1 has %2 of the %n reports</source>
        <extracomment>%1 is a publisher&apos;s domain, %2 how many of the %n reports it published.</extracomment>
        <translation>
            <numerusform>mostly one publisher: %1 has %2 of the %n report</numerusform>
            <numerusform>mostly one publisher: %1 has %2 of the %n reports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>first covered by %1 %n min ago</source>
        <extracomment>%1 is the publisher&apos;s domain.</extracomment>
        <translation>
            <numerusform>first covered by %1 %n min ago</numerusform>
            <numerusform>first covered by %1 %n min ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>first covered by %1 %n h ago</source>
        <extracomment>%1 is the publisher&apos;s domain; &quot;h&quot; stands for hours.</extracomment>
        <translation>
            <numerusform>first covered by %1 %n h ago</numerusform>
            <numerusform>first covered by %1 %n h ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>first covered by %1 %n days ago</source>
        <extracomment>%1 is the publisher&apos;s domain.</extracomment>
        <translation>
            <numerusform>first covered by %1 %n day ago</numerusform>
            <numerusform>first covered by %1 %n days ago</numerusform>
        </translation>
    </message>
</context>
</TS>
