#include "platform/qt/OneLineValidator.h"

#include <algorithm>

#include <QTextBoundaryFinder>

namespace {

// The C0 and C1 controls (NUL, tab, line feed, escape, next line, ...), DEL, and the line and
// paragraph separators.
bool BreaksTheLine(QChar c) {
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// Of a text without half surrogate pairs.
qsizetype CodePoints(QStringView text) {
    return text.size() -
           std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// Where the longest beginning of line of at most maxCharacters code points ends: at a boundary
// between two characters as the player sees them, unless the first of them alone is longer.
qsizetype CutPosition(const QString& line, int maxCharacters) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    qsizetype cut = 0;
    qsizetype kept = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        kept += CodePoints(QStringView(line).sliced(cut, next - cut));
        if (kept > maxCharacters) {
            break;
        }
        cut = next;
    }
    if (cut > 0) {
        return cut;
    }
    for (int character = 0; character < maxCharacters; ++character) {
        cut += line[cut].isHighSurrogate() ? 2 : 1;
    }
    return cut;
}

}  // namespace

OneLineValidator::OneLineValidator(int maxCharacters, QObject* parent)
    : QValidator(parent), maxCharacters(maxCharacters) {}

QString OneLineValidator::OneLine(const QString& text, int maxCharacters) {
    QString line;
    line.reserve(text.size());
    bool separated = false;  // line-breaking characters came after the last character kept
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (BreaksTheLine(c)) {
            separated = true;
            continue;
        }
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (c.isSurrogate() && !pair) {
            continue;  // half a character, not one
        }
        if (separated && !line.isEmpty() && !line.back().isSpace() && !c.isSpace()) {
            line += QChar::Space;
        }
        separated = false;
        line += c;
        if (pair) {
            line += text[++i];
        }
    }
    if (CodePoints(line) > maxCharacters) {
        line.truncate(CutPosition(line, maxCharacters));
    }
    return line;
}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const {
    const QString line = OneLine(input, maxCharacters);
    if (line != input) {
        // The cursor stays after what was kept before it, and after the space that line breaks
        // there became when a word follows.
        QString upToCursor = input.left(pos);
        const auto following = std::find_if(input.begin() + pos, input.end(),
                                            [](QChar c) { return !BreaksTheLine(c); });
        const bool beforeCharacter = following != input.end();
        if (beforeCharacter) {
            upToCursor += following->isSpace() ? QChar::Space : QChar('x');  // a word goes on there
        }
        const qsizetype kept =
            OneLine(upToCursor, maxCharacters).size() - (beforeCharacter ? 1 : 0);
        pos = static_cast<int>(std::clamp<qsizetype>(kept, 0, line.size()));
        input = line;
    }
    return Acceptable;
}
