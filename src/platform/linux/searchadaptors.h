#pragma once

#include "platform/linux/dbustypes.h"

#include <functional>
#include <QDBusAbstractAdaptor>
#include <QStringList>

class DiskSearchIndex;

// What activating a search result does: continue it as a search result and bring the window
// up; and what "show all results" does: search the list for the text.
struct SearchActions
{
    std::function<void(const QString& identifier)> activate;
    std::function<void(const QString& text)> launchSearch;
};

// org.gnome.Shell.SearchProvider2 over the on-disk index.
class GnomeSearchProviderAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    GnomeSearchProviderAdaptor(QObject* parent, const DiskSearchIndex& index, SearchActions actions);

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    VariantMapList GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    const DiskSearchIndex& m_index;
    SearchActions m_actions;
};

// org.kde.krunner1 over the same index.
class KRunnerAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    KRunnerAdaptor(QObject* parent, const DiskSearchIndex& index, SearchActions actions);

public Q_SLOTS:
    RunnerActionList Actions();
    RunnerMatchList Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);

private:
    const DiskSearchIndex& m_index;
    SearchActions m_actions;
};

namespace SearchText {
// Callers may send anything: terms are capped in number and length before they are matched.
QStringList boundedTerms(const QStringList& terms);
// The first line of a description, for one-line result lists.
QString firstLine(const QString& description);
} // namespace SearchText
