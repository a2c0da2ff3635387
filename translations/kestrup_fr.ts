<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Impossible de rechercher des mises à jour : %1</translation>
    </message>
    <message>
        <source>the update information on the server is not valid.</source>
        <translation>les informations de mise à jour sur le serveur ne sont pas valides.</translation>
    </message>
    <message>
        <source>no valid update address was given.</source>
        <translation>aucune adresse de mise à jour valide n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>the update server was not found. Are you connected to the internet?</source>
        <translation>le serveur de mise à jour est introuvable. Êtes-vous connecté à Internet ?</translation>
    </message>
    <message>
        <source>the update server refused the connection.</source>
        <translation>le serveur de mise à jour a refusé la connexion.</translation>
    </message>
    <message>
        <source>a network error occurred (%1).</source>
        <translation>une erreur réseau s&apos;est produite (%1).</translation>
    </message>
    <message>
        <source>the update server answered with HTTP status %1.</source>
        <translation>le serveur de mise à jour a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>the update server did not answer in time.</source>
        <translation>le serveur de mise à jour n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>the update server redirected too many times.</source>
        <translation>le serveur de mise à jour a effectué trop de redirections.</translation>
    </message>
    <message>
        <source>the update server redirected to an address that is not allowed.</source>
        <translation>le serveur de mise à jour a redirigé vers une adresse non autorisée.</translation>
    </message>
    <message>
        <source>the update information on the server is for another product.</source>
        <translation>les informations de mise à jour sur le serveur concernent un autre produit.</translation>
    </message>
    <message>
        <source>%1 %2 is available. You have version %3.</source>
        <translation>%1 %2 est disponible. Vous avez la version %3.</translation>
    </message>
    <message>
        <source>%1 %2 is up to date.</source>
        <translation>%1 %2 est à jour.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 - Checking for updates</source>
        <translation>%1 – Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
</context>
</TS>
