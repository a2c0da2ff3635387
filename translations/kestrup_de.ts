<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>Die Update-Informationen auf dem Server sind ungültig.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>Es wurde keine gültige Update-Adresse angegeben.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>Der Update-Server wurde nicht gefunden. Bist du mit dem Internet verbunden?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>Der Update-Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>Ein Netzwerkfehler ist aufgetreten (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>Der Update-Server antwortete mit dem HTTP-Status %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>Der Update-Server hat zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>Der Update-Server hat auf eine nicht erlaubte Adresse umgeleitet.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>Die Update-Informationen auf dem Server gehören zu einem anderen Produkt.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 ist verfügbar. Du hast Version %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 – Suche nach Updates</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
</context>
</TS>
