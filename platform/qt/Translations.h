#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

class QTranslator;

// The game's catalogues, its update library's and Qt's own, in the first of the desktop's
// languages that the game speaks, installed for as long as this object lives. English is the
// source text: a desktop that prefers English, or a language the game does not speak, gets none.
class Translations {
public:
    // The languages as QLocale::system().uiLanguages() gives them, most preferred first.
    explicit Translations(const QStringList& uiLanguages);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language chosen ("de", "pt_BR"), or empty for English.
    const QString& Language() const { return FLanguage; }

    // Where the game's and the update library's catalogues are, as the build embeds them.
    static QString CatalogueFolder();
    // Each language in turn, and each one shortened tag by tag (pt_BR before pt), up to the
    // first the game has a catalogue for; empty when English comes first or nothing matches.
    static QString ChooseLanguage(const QStringList& uiLanguages);

private:
    void Install(const QString& catalogue, const QString& folder);

    QString FLanguage;
    std::vector<std::unique_ptr<QTranslator>> FTranslators;
};
