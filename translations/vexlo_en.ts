<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>TodayList</name>
    <message numerus="yes">
        <source>None of your %n watch words is in today&apos;s titles or reports. Add more under Watch list in Settings (Ctrl+,).</source>
        <translation>
            <numerusform>Your %n watch word is not in today&apos;s titles or reports. Add more under Watch list in Settings (Ctrl+,).</numerusform>
            <numerusform>None of your %n watch words is in today&apos;s titles or reports. Add more under Watch list in Settings (Ctrl+,).</numerusform>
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
</context>
</TS>
