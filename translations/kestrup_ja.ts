<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>アップデートを確認できませんでした: %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>サーバー上のアップデート情報が正しくありません。</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>有効なアップデートのアドレスが指定されていません。</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>アップデートサーバーが見つかりません。インターネットに接続されていますか?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>アップデートサーバーが接続を拒否しました。</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>ネットワークエラーが発生しました (%1)。</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>アップデートサーバーが HTTP ステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>アップデートサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>アップデートサーバーのリダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>アップデートサーバーが許可されていないアドレスにリダイレクトしました。</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>サーバー上のアップデート情報は別の製品のものです。</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 が公開されています。お使いのバージョンは %3 です。</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 は最新版です。</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 - アップデートの確認</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
</context>
</TS>
