#pragma once

#include <QValidator>

// Keeps a text field to one line of at most maxCharacters characters (code points), such as a
// player's name, however the text comes in (typed, pasted, dropped): control characters and line
// breaks go, a run of them that stood between two words leaving a space, and a text too long
// is cut after its last whole character that fits, a letter kept together with its combining
// marks.
class OneLineValidator : public QValidator {
public:
    explicit OneLineValidator(int maxCharacters, QObject* parent = nullptr);

    // The text as the field keeps it.
    static QString OneLine(const QString& text, int maxCharacters);

    State validate(QString& input, int& pos) const override;

private:
    const int maxCharacters;
};
