<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Impossibile cercare aggiornamenti: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>le informazioni di aggiornamento sul server non sono valide.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>non è stato indicato un indirizzo di aggiornamento valido.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>il server degli aggiornamenti non è stato trovato. Sei connesso a Internet?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>il server degli aggiornamenti ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>si è verificato un errore di rete (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>il server degli aggiornamenti ha risposto con lo stato HTTP %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>il server degli aggiornamenti non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>il server degli aggiornamenti ha reindirizzato troppe volte.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>il server degli aggiornamenti ha reindirizzato a un indirizzo non consentito.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>le informazioni di aggiornamento sul server riguardano un altro prodotto.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 è disponibile. Hai la versione %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 è aggiornato.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 – Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Apri la pagina di download</translation>
    </message>
</context>
</TS>
