#pragma once

#include "platform/linux/dbustypes.h"

#include <functional>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QStringList>

class DiskSearchIndex;

// What activating a search result does: continue it as a search result and bring the window
// up; and what "show all results" does: search the list for the text.
struct SearchActions
{
    std::function<void(const QString& identifier)> activate;
    std::function<void(const QString& text)> launchSearch;
    // Whether the index can answer now; when it cannot, `fillIndex` brings it up to date and
    // calls its argument once, when the index is written or when the search may wait no longer,
    // whichever comes first. Unset: the index always answers at once.
    std::function<bool()> indexIsCurrent;
    std::function<void(std::function<void()> answer)> fillIndex;
};

// What the search adaptors are registered on: Qt gives a call's context (which a delayed reply
// needs) to the registered object, not to its adaptors.
class SearchObject final : public QObject, public QDBusContext
{
    Q_OBJECT
};

// Questions that came while the index was being filled, answered together once it is.
class WaitingSearches
{
public:
    explicit WaitingSearches(const SearchActions& actions) : m_actions(actions) {}
    // True when the call was put off (its reply is delayed); `answer` then makes each reply.
    bool putOff(QDBusContext& context, std::function<QVariant()> answer);

private:
    struct Waiting
    {
        QDBusConnection connection;
        QDBusMessage call;
        std::function<QVariant()> answer;
    };
    void answerAll();

    const SearchActions& m_actions;
    QList<Waiting> m_waiting;
    bool m_filling = false;
};

// org.gnome.Shell.SearchProvider2 over the on-disk index.
class GnomeSearchProviderAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    GnomeSearchProviderAdaptor(SearchObject* parent, const DiskSearchIndex& index, SearchActions actions);

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    VariantMapList GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    const DiskSearchIndex& m_index;
    SearchActions m_actions;
    SearchObject& m_object;
    WaitingSearches m_waiting{m_actions};
};

// org.kde.krunner1 over the same index.
class KRunnerAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    KRunnerAdaptor(SearchObject* parent, const DiskSearchIndex& index, SearchActions actions);

public Q_SLOTS:
    RunnerActionList Actions();
    RunnerMatchList Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);

private:
    RunnerMatchList matches(const QString& query) const;

    const DiskSearchIndex& m_index;
    SearchActions m_actions;
    SearchObject& m_object;
    WaitingSearches m_waiting{m_actions};
};

namespace SearchText {
// Callers may send anything: terms are capped in number and length before they are matched.
QStringList boundedTerms(const QStringList& terms);
// The first line of a description, for one-line result lists.
QString firstLine(const QString& description);
} // namespace SearchText
