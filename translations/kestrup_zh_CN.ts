<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>无法检查更新：%1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>服务器上的更新信息无效。</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>未提供有效的更新地址。</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>找不到更新服务器。你是否已连接到互联网？</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>更新服务器拒绝了连接。</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>发生网络错误（%1）。</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>更新服务器返回了 HTTP 状态 %1。</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>更新服务器未及时响应。</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>更新服务器重定向次数过多。</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>更新服务器重定向到了不允许的地址。</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>服务器上的更新信息属于其他产品。</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 已发布。你的版本是 %3。</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 已是最新版本。</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 - 正在检查更新</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>打开下载页面</translation>
    </message>
</context>
</TS>
