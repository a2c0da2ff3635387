<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Не удалось проверить обновления: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>неверные сведения об обновлении на сервере.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>не указан правильный адрес обновлений.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>сервер обновлений не найден. Вы подключены к интернету?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>сервер обновлений отклонил соединение.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>произошла ошибка сети (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>сервер обновлений ответил с кодом HTTP %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>сервер обновлений не ответил вовремя.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>сервер обновлений выполнил слишком много перенаправлений.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>сервер обновлений перенаправил на недопустимый адрес.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>сведения об обновлении на сервере относятся к другому продукту.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>Доступна новая версия: %1 %2. У вас версия %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>У вас последняя версия: %1 %2.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 — проверка обновлений</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
</context>
</TS>
