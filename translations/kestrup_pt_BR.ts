<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Não foi possível verificar atualizações: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>as informações de atualização no servidor não são válidas.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>nenhum endereço de atualização válido foi informado.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>o servidor de atualizações não foi encontrado. Você está conectado à internet?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>o servidor de atualizações recusou a conexão.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>ocorreu um erro de rede (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>o servidor de atualizações respondeu com o status HTTP %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>o servidor de atualizações não respondeu a tempo.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>o servidor de atualizações redirecionou vezes demais.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>o servidor de atualizações redirecionou para um endereço não permitido.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>as informações de atualização no servidor são de outro produto.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 está disponível. Você tem a versão %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 está atualizado.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 – Verificando atualizações</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Abrir página de download</translation>
    </message>
</context>
</TS>
