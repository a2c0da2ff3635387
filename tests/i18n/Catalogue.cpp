#include "tests/i18n/Catalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

QString Key(const QString& context, const QString& source) {
    return context + u'\x1f' + source;
}

}  // namespace

Catalogue::Catalogue(const QString& name, const QString& language) {
    if (language.isEmpty()) {
        return;
    }
    QFile file(QStringLiteral(TESMO_TRANSLATIONS_DIR "/%1_%2.ts").arg(name, language));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            texts.insert(Key(context, source), xml.readElementText());
        }
    }
}

QString Catalogue::Text(const char* context, const char* source) const {
    const QString text = QString::fromUtf8(source);
    return texts.value(Key(QString::fromUtf8(context), text), text);
}
