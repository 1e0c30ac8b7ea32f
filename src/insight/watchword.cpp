/*
 * Cleans, checks and compares the words of a watch list. One word goes through `normalized`, which
 * either returns its kept form or names the first rule it breaks. `key` folds case, `indexOf`
 * builds on both to decide whether two words are the same, and the list functions ask `indexOf`
 * before they add or remove. No state is held here: lists come in as const references and a new
 * list goes back, so the caller has to store it.
 */
#include "insight/watchword.h"

#include <QCoreApplication>

namespace {

// Bidi controls reorder the text around them, so a word holding one would show something
// other than what it matches.
bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

namespace WatchWord {

// The first broken rule wins, in the order empty, control character, too long, too few letters or
// digits. `problem` is written only on refusal.
std::optional<QString> normalized(QStringView word, Problem* problem)
{
    auto refuse = [problem](Problem p) -> std::optional<QString> {
        if (problem)
            *problem = p;
        return std::nullopt;
    };
    const QStringView trimmed = word.trimmed();
    if (trimmed.isEmpty())
        return refuse(Problem::empty);

    QString result;
    result.reserve(trimmed.size());
    qsizetype characters = 0;
    qsizetype alphanumerics = 0;
    bool inBlank = false;
    bool control = false;
    // Counts code points rather than UTF-16 units, so a character stored as a surrogate pair uses
    // up one place of the limit.
    for (char32_t c : trimmed.toUcs4()) {
        // Tabs and line breaks inside are control characters too: a word is one line.
        if (QChar::category(c) == QChar::Other_Control || isBidiControl(c)) {
            control = true;
            break;
        }
        // Must follow the control test, since isSpace accepts tabs and line breaks too. The blank
        // is held back until the next character, so a run of three adds one space and counts as
        // one.
        if (QChar::isSpace(c)) {
            inBlank = true;
            continue;
        }
        if (inBlank) {
            result += u' ';
            ++characters;
            inBlank = false;
        }
        result += QStringView(QChar::fromUcs4(c));
        ++characters;
        if (QChar::isLetterOrNumber(c))
            ++alphanumerics;
    }
    if (control)
        return refuse(Problem::controlCharacter);
    if (characters > maximumLength)
        return refuse(Problem::tooLong);
    // "C++" has one letter and is refused; "C++11" has three letters or digits and passes.
    if (alphanumerics < minimumAlphanumerics)
        return refuse(Problem::tooFewLettersOrDigits);
    return result;
}

QString problemText(Problem problem, QStringView word)
{
    switch (problem) {
    case Problem::empty:
        break;
    case Problem::tooLong:
        return QCoreApplication::translate("WatchWord", "A watch word can have at most %n characters.",
                                           nullptr, int(maximumLength));
    case Problem::tooFewLettersOrDigits:
        //: %1 is the refused word.
        return QCoreApplication::translate("WatchWord",
                                           "“%1” needs at least %n letters or digits to be a watch word.",
                                           nullptr, int(minimumAlphanumerics))
            .arg(word.trimmed());
    case Problem::controlCharacter:
        //: Control characters are tabs, line breaks and other invisible characters.
        return QCoreApplication::translate("WatchWord", "A watch word cannot contain control characters.");
    }
    return QCoreApplication::translate("WatchWord", "A watch word cannot be empty.");
}

QString tooManyText()
{
    // The watch command recognises a full list by comparing an error with this text, so both must
    // stay identical.
    return QCoreApplication::translate("WatchWord", "The watch list holds at most %n words.", nullptr,
                                       int(maximumCount));
}

QString key(QStringView normalizedWord)
{
    return normalizedWord.toString().toCaseFolded();
}

qsizetype indexOf(const QStringList& words, QStringView word)
{
    // A word that breaks the rules is looked up as trimmed, so a stray "a" in a stored list can
    // still be found and removed.
    const std::optional<QString> normal = normalized(word);
    const QString wanted = key(normal ? QStringView(*normal) : word.trimmed());
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (key(words.at(i)) == wanted)
            return i;
    }
    return -1;
}

QStringList usable(const QStringList& stored)
{
    QStringList result;
    for (const QString& word : stored) {
        if (const std::optional<QString> kept = normalized(word); kept && indexOf(result, *kept) < 0)
            result.append(*kept);
    }
    return result;
}

std::optional<QStringList> withAdded(const QStringList& stored, const QStringList& words)
{
    QStringList result = stored;
    for (const QString& word : words) {
        if (indexOf(result, word) < 0)
            result.append(word);
    }
    // All or nothing: 199 stored and two new words give no value. A list already over the limit
    // passes if nothing new was added.
    if (result.size() > maximumCount && result.size() > stored.size())
        return std::nullopt;
    return result;
}

QStringList withRemoved(const QStringList& stored, const QStringList& words, QStringList* missing)
{
    QStringList result = stored;
    for (const QString& word : words) {
        const qsizetype at = indexOf(result, word);
        if (at >= 0)
            result.removeAt(at);
        else if (missing)
            missing->append(word);
    }
    return result;
}

} // namespace WatchWord
