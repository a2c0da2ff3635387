<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Kan niet naar updates zoeken: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>de update-informatie op de server is ongeldig.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>er is geen geldig update-adres opgegeven.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>de updateserver is niet gevonden. Ben je verbonden met internet?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>de updateserver heeft de verbinding geweigerd.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>er is een netwerkfout opgetreden (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>de updateserver antwoordde met HTTP-status %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>de updateserver antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>de updateserver heeft te vaak doorgestuurd.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>de updateserver stuurde door naar een niet-toegestaan adres.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>de update-informatie op de server is voor een ander product.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 is beschikbaar. Je hebt versie %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 is up-to-date.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 – Zoeken naar updates</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Downloadpagina openen</translation>
    </message>
</context>
</TS>
