<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>No se pudo buscar actualizaciones: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>la información de actualización del servidor no es válida.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>no se indicó ninguna dirección de actualización válida.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>no se encontró el servidor de actualizaciones. ¿Estás conectado a Internet?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>el servidor de actualizaciones rechazó la conexión.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>se produjo un error de red (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>el servidor de actualizaciones respondió con el estado HTTP %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>el servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>el servidor de actualizaciones redirigió demasiadas veces.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>el servidor de actualizaciones redirigió a una dirección no permitida.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>la información de actualización del servidor es de otro producto.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 está disponible. Tienes la versión %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 está actualizado.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 – Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Abrir la página de descarga</translation>
    </message>
</context>
</TS>
