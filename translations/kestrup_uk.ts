<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Не вдалося перевірити оновлення: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>неправильні відомості про оновлення на сервері.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>не вказано правильної адреси оновлень.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>сервер оновлень не знайдено. Ви під’єднані до інтернету?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>сервер оновлень відхилив з’єднання.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>сталася помилка мережі (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>сервер оновлень відповів кодом HTTP %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>сервер оновлень не відповів вчасно.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>сервер оновлень виконав забагато переспрямувань.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>сервер оновлень переспрямував на недозволену адресу.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>відомості про оновлення на сервері стосуються іншого продукту.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>Доступна нова версія: %1 %2. У вас версія %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>У вас остання версія: %1 %2.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Перевірка оновлень...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 — перевірка оновлень</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Відкрити сторінку завантаження</translation>
    </message>
</context>
</TS>
