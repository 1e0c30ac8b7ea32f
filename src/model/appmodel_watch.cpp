/*
 * Adds and removes watch words and keeps the matches in line with them. Words to add are checked,
 * stored in the preferences and read back before the model adopts them; the demo skips storage and
 * works on the model's own list. Adopting a changed list rebuilds the matcher, and the matches and
 * alert schedule follow. A returned text is a problem to show; no value means success.
 */
#include "insight/watchword.h"
#include "model/appmodel.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The first word that breaks the rules, said; else the words as they are kept.
std::optional<QString> refusal(const QStringList& words, QStringList* kept)
{
    // Words ahead of the first bad one are already in kept when this returns, so the caller must
    // drop the list on a refusal.
    for (const QString& word : words) {
        WatchWord::Problem problem{};
        const std::optional<QString> normal = WatchWord::normalized(word, &problem);
        if (!normal)
            return WatchWord::problemText(problem, word);
        kept->append(*normal);
    }
    return std::nullopt;
}

QString notStored(AtomicFile::Outcome outcome, const Preferences& preferences)
{
    //: %1 says why, e.g. "the disk is full".
    return QCoreApplication::translate("WatchList", "The watch list could not be changed: %1")
        .arg(AtomicFile::reason(outcome.problem, QFileInfo(preferences.filePath()).fileName()));
}

} // namespace

std::optional<QString> AppModel::addWatchWords(const QStringList& words)
{
    QStringList kept;
    if (std::optional<QString> problem = refusal(words, &kept))
        return problem;
    if (m_isDemo) {
        const std::optional<QStringList> added = WatchWord::withAdded(m_watchWords, kept);
        if (!added)
            return WatchWord::tooManyText();
        adoptWatchWords(*added);
        return std::nullopt;
    }
    bool full = false;
    const Preferences::Outcome outcome = m_preferences.updateWatchWords([&](const QStringList& stored) {
        const std::optional<QStringList> added = WatchWord::withAdded(stored, kept);
        // No value means the list would grow too long. The flag carries that reason past the
        // outcome check, which reports storage problems.
        full = !added;
        return added;
    });
    if (!outcome)
        return notStored(outcome, m_preferences);
    adoptWatchWords(WatchWord::usable(m_preferences.watchWords()));
    if (full)
        return WatchWord::tooManyText();
    return std::nullopt;
}

std::optional<QString> AppModel::removeWatchWords(const QStringList& words, QStringList* missing)
{
    if (m_isDemo) {
        adoptWatchWords(WatchWord::withRemoved(m_watchWords, words, missing));
        return std::nullopt;
    }
    QStringList notThere;
    const Preferences::Outcome outcome = m_preferences.updateWatchWords([&](const QStringList& stored) {
        notThere.clear();
        const QStringList left = WatchWord::withRemoved(stored, words, &notThere);
        // Equal sizes mean nothing was removed: taking an unknown word from three leaves three,
        // and no value is returned.
        return left.size() == stored.size() ? std::nullopt : std::optional<QStringList>(left);
    });
    if (!outcome)
        return notStored(outcome, m_preferences);
    if (missing)
        *missing = notThere;
    adoptWatchWords(WatchWord::usable(m_preferences.watchWords()));
    return std::nullopt;
}

void AppModel::adoptWatchWords(QStringList words)
{
    if (m_watchWords == words)
        return;
    m_watchWords = std::move(words);
    m_watchMatcher = WatchMatcher(m_watchWords);
    // Listeners see the new words but still the old matches, which rematch replaces and signals on
    // its own.
    Q_EMIT watchWordsChanged();
    if (rematch())
        updateListViews();
    // The first word or the last one gone can start or end the schedule of the watch rule.
    syncAlertSchedule();
}

bool AppModel::rematch()
{
    QHash<QString, WatchMatch> matches = m_watchMatcher.matchAll(m_cves);
    if (matches == m_watchMatches)
        return false;
    m_watchMatches = std::move(matches);
    Q_EMIT watchMatchesChanged();
    return true;
}
