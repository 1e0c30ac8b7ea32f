<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n minute(s) ago</source>
        <translation>
            <numerusform>vexlo: showing the list kept %n minute ago</numerusform>
            <numerusform>vexlo: showing the list kept %n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vexlo: showing the list kept %n hour(s) ago</source>
        <translation>
            <numerusform>vexlo: showing the list kept %n hour ago</numerusform>
            <numerusform>vexlo: showing the list kept %n hours ago</numerusform>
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
</TS>
