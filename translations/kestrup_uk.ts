<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
