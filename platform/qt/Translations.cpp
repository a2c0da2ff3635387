#include "platform/qt/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr const char* GameCatalogue = "tesmo";
// libkestrup.so carries its catalogue among its own resources.
constexpr const char* UpdateCatalogue = "kestrup";

bool HasGameCatalogue(const QString& language) {
    return QFileInfo::exists(
        QStringLiteral("%1/%2_%3.qm")
            .arg(Translations::CatalogueFolder(), QLatin1String(GameCatalogue), language));
}

// "zh-Hans-CN" -> zh_Hans_CN, zh_Hans, zh, then the locale's own name for it (zh_CN).
QStringList Candidates(const QString& uiLanguage) {
    QString tag = uiLanguage;
    tag.replace(u'-', u'_');
    QStringList candidates;
    for (;;) {
        candidates.append(tag);
        const qsizetype cut = tag.lastIndexOf(u'_');
        if (cut <= 0) {
            break;
        }
        tag.truncate(cut);
    }
    const QLocale locale(uiLanguage);
    if (locale.language() != QLocale::C) {
        candidates.append(locale.name());
    }
    return candidates;
}

}  // namespace

Translations::Translations(const QStringList& uiLanguages)
    : FLanguage(ChooseLanguage(uiLanguages)) {
    if (FLanguage.isEmpty()) {
        return;
    }
    const QString ours = CatalogueFolder();
    Install(QLatin1String(GameCatalogue), ours);
    Install(QLatin1String(UpdateCatalogue), ours);
    Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations() {
    for (const auto& translator : FTranslators) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

QString Translations::CatalogueFolder() {
    return QStringLiteral(":/i18n");
}

QString Translations::ChooseLanguage(const QStringList& uiLanguages) {
    // Qt follows zh-TW with a bare zh, which would mean Simplified Chinese: a language keeps the
    // script its first mention asked for.
    QHash<QLocale::Language, QLocale::Script> scripts;
    for (const QString& uiLanguage : uiLanguages) {
        const QLocale wanted(uiLanguage);
        if (!scripts.contains(wanted.language())) {
            scripts.insert(wanted.language(), wanted.script());
        }
        const QLocale::Script script = scripts.value(wanted.language());
        for (const QString& candidate : Candidates(uiLanguage)) {
            if (candidate == u"en") {
                return {};
            }
            if (HasGameCatalogue(candidate) && QLocale(candidate).script() == script) {
                return candidate;
            }
        }
    }
    return {};
}

void Translations::Install(const QString& catalogue, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // QTranslator shortens the name itself (qtbase_pt_BR, then qtbase_pt) when a file is missing.
    if (translator->load(catalogue + u'_' + FLanguage, folder) &&
        QCoreApplication::installTranslator(translator.get())) {
        FTranslators.push_back(std::move(translator));
    }
}
