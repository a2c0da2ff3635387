#pragma once

#include <ostream>

#include <QHash>
#include <QString>

// Failed comparisons of texts print them readably.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A catalogue of the game as its translators wrote it, read from the source tree's .ts file:
// the text a window should show for a source text of a context. English (an empty language) is
// the source text itself.
class Catalogue {
public:
    Catalogue(const QString& name, const QString& language);

    QString Text(const char* context, const char* source) const;
    bool IsEmpty() const { return texts.isEmpty(); }

private:
    QHash<QString, QString> texts;
};
