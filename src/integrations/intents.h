#pragma once

#include "cveentity.h"
#include "feed/time.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

class AppModel;

// The one error an action reports to the user.
struct IntentError
{
    enum class Case
    {
        unavailable,
        notStored
    };

    Case kind = Case::unavailable;
    QString detail = {}; // notStored: what could not be stored and why

    static IntentError unavailable() { return {Case::unavailable}; }
    static IntentError notStored(const QString& id, const QString& reason)
    {
        return {Case::notStored, id + QStringLiteral(": ") + reason};
    }
    // "vexlo didn't answer. Try again in a minute.", or "couldn't save CVE-…: the disk is full".
    QString message() const;

    bool operator==(const IntentError&) const = default;
};

// The four actions offered to automation (the command line, D-Bus). Each is a value holding its
// parameters; `perform` works on the model on the main thread, so an action run while the window
// is open changes what the window shows.

// Lists today's top CVEs; refreshes first when the list is missing or more than two minutes old.
struct TrendingCVEsIntent
{
    static constexpr qint64 defaultCount = 5;
    static constexpr qint64 minimumCount = 1;
    static constexpr qint64 maximumCount = 20;
    static constexpr bool opensAppWhenRun = false;
    // A list older than this is refreshed before it is used.
    static constexpr Seconds maximumListAge{120};

    // "Trending CVEs"; the parameter's title "How many"; the summary around the parameter.
    static QString title();
    static QString countTitle();
    static QString parameterSummary(const QString& count);

    qint64 count = defaultCount;

    struct Result
    {
        QList<CVEEntity> entities;
        // One line per entity: "<rank>. <id>: <title> (<momentum>[, <severity>][, known exploited])".
        QString dialog;

        bool operator==(const Result&) const = default;
    };

    static bool isValidCount(qint64 count) { return count >= minimumCount && count <= maximumCount; }
    // Whether the list must be fetched before it is shown: none yet, more than two minutes old,
    // or dated in the future (a clock behind the service's would otherwise keep it fresh).
    static bool needsRefresh(std::optional<Time> lastSuccess, Time now);
    // The line the dialog shows for an entry.
    static QString line(const TrendingCVE& entry);

    // `now` is the moment the action runs; the list's age is measured from it. A count outside
    // 1…20 is taken as the nearest allowed one.
    QCoro::Task<std::variant<Result, IntentError>> perform(AppModel& model, Time now) const;
};

// Opens the CVE's detail page; the application comes to the front.
struct OpenCVEIntent
{
    static constexpr bool opensAppWhenRun = true;
    static QString title(); // "Open CVE"

    CVEEntity cve;

    void perform(AppModel& model) const;
};

// Saves the CVE (a saved one stays saved) without bringing the application to the front.
struct SaveCVEIntent
{
    static constexpr bool opensAppWhenRun = false;
    static QString title(); // "Save CVE"

    CVEEntity cve;

    // The dialog "Saved <id>.", or notStored when the saved list could not be stored.
    std::variant<QString, IntentError> perform(AppModel& model) const;
};

// Presents the pulse map; the application comes to the front.
struct OpenPulseMapIntent
{
    static constexpr bool opensAppWhenRun = true;
    static QString title(); // "Open Pulse Map"

    void perform(AppModel& model) const;
};

// The ready-made shortcuts. Phrases carry the tokens below, filled in by whoever presents them.
namespace VexloShortcuts {

inline constexpr QStringView applicationToken = u"${applicationName}";
inline constexpr QStringView cveToken = u"${cve}";

enum class Action
{
    trendingCVEs,
    openCVE,
    saveCVE,
    openPulseMap
};

struct Shortcut
{
    Action action;
    QStringList phrases;
    QString shortTitle;
    // A symbol-image name; the desktop side maps it to an icon of its own.
    QString systemImageName;

    bool operator==(const Shortcut&) const = default;
};

// In the order they are offered.
QList<Shortcut> appShortcuts();

// A phrase with its tokens replaced.
QString phrase(QStringView pattern, const QString& applicationName, const QString& cve = QString());

} // namespace VexloShortcuts
