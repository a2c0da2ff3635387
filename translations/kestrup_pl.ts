<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Nie można sprawdzić aktualizacji: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>informacje o aktualizacji na serwerze są nieprawidłowe.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>nie podano prawidłowego adresu aktualizacji.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>nie znaleziono serwera aktualizacji. Czy masz połączenie z internetem?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>serwer aktualizacji odrzucił połączenie.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>wystąpił błąd sieci (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>serwer aktualizacji odpowiedział kodem HTTP %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>serwer aktualizacji nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>serwer aktualizacji przekierował zbyt wiele razy.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>serwer aktualizacji przekierował pod niedozwolony adres.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>informacje o aktualizacji na serwerze dotyczą innego produktu.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 jest już dostępny. Masz wersję %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 jest aktualny.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 – Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
</context>
</TS>
