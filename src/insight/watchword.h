#pragma once

#include <optional>
#include <QString>
#include <QStringList>
#include <QStringView>

// The rules for a word or short phrase on the user's watch list.
namespace WatchWord {

inline constexpr qsizetype maximumLength = 64;       // characters, after trimming
inline constexpr qsizetype minimumAlphanumerics = 2; // letters or digits
inline constexpr qsizetype maximumCount = 200;       // words on the list

enum class Problem
{
    empty,
    tooLong,
    tooFewLettersOrDigits,
    controlCharacter,
};

// The word as it is kept: trimmed, with every run of blanks inside made one space. No value
// when the trimmed word breaks a rule; `problem` then says which.
std::optional<QString> normalized(QStringView word, Problem* problem = nullptr);
// One line that says why `word` was refused, naming it where that helps.
QString problemText(Problem problem, QStringView word);
QString tooManyText(); // the list is full

// The key words are compared by: two words with the same key are the same word.
QString key(QStringView normalizedWord);
// The position of `word` in `words` by key, or -1.
qsizetype indexOf(const QStringList& words, QStringView word);

// The words of a stored list that meet the rules, as kept; a word a hand edit broke is left out
// of what is shown and matched, and left in the file.
QStringList usable(const QStringList& stored);
// `stored` with each of `words` (normalized) that it lacks added at its end, in their order; no
// value when the list would then hold more than `maximumCount` words.
std::optional<QStringList> withAdded(const QStringList& stored, const QStringList& words);
// `stored` without each of `words`; `missing` gets the words that were not on it.
QStringList withRemoved(const QStringList& stored, const QStringList& words, QStringList* missing = nullptr);

} // namespace WatchWord
