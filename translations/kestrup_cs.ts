<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Nelze vyhledat aktualizace: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>informace o aktualizaci na serveru nejsou platné.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>nebyla zadána platná adresa aktualizací.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>server aktualizací nebyl nalezen. Jste připojeni k internetu?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>server aktualizací odmítl spojení.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>došlo k chybě sítě (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>server aktualizací odpověděl stavem HTTP %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>server aktualizací neodpověděl včas.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>server aktualizací přesměroval příliš mnohokrát.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>server aktualizací přesměroval na nepovolenou adresu.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>informace o aktualizaci na serveru patří k jinému produktu.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 je k dispozici. Máte verzi %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 je aktuální.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Hledání aktualizací...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 – Hledání aktualizací</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Otevřít stránku ke stažení</translation>
    </message>
</context>
</TS>
