/*
 * Fetches a small JSON manifest, compares its build with the running one and publishes the result
 * as an outcome from which the alert's texts and buttons are derived. Both checks share fetch(), a
 * coroutine that limits the reply in time and size; they differ in what they report and in how
 * they use the times and builds kept in the preferences. State changes go through setOutcome(),
 * which raises the signal. Since the checker can go while a fetch waits, a check tests its guard
 * and `m_closing` before touching members again.
 */
#include "macupdates.h"

#include "feed/reading.h"
#include "service/preferences.h"
#include "service/vexloclient.h"
#include "vexloconfig.h"

#include <coroutine>
#include <memory>
#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    // Translations are looked up under this context name, so "Updates" has to match the one in the
    // translation files, not the class name.
    Q_DECLARE_TR_FUNCTIONS(Updates)
};
} // namespace

namespace {

// 72,000 seconds are 20 hours. The comparison is strict, so a check exactly 20 hours after the
// last one goes ahead.
constexpr std::chrono::seconds quietInterval{72'000};

// Resumes when the reply finishes or is deleted unfinished (its manager went first). Without the
// second way a fetch whose manager goes would wait for ever.
struct ReplyEnd
{
    const QPointer<QNetworkReply>& reply;
    QObject* context;

    // A finished reply does not signal again, so waiting on one would never end; a reply already
    // gone cannot signal at all.
    bool await_ready() const noexcept { return !reply || reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        // Both signals can arrive, and resuming the same coroutine handle twice is undefined
        // behaviour, so only the first gets through. The flag is shared on the heap because the
        // coroutine's frame, this awaiter included, may be gone once resume() returns.
        auto resumed = std::make_shared<bool>(false);
        const auto resume = [waiting, resumed] {
            if (std::exchange(*resumed, true))
                return;
            waiting.resume();
        };
        QObject::connect(reply.data(), &QNetworkReply::finished, context, resume);
        // Queued: the reply is mid-destruction when it says so.
        QObject::connect(reply.data(), &QObject::destroyed, context, resume, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Replaces the whole path and drops query and fragment; scheme, host and port stay those of the
// site.
QUrl withPath(const QUrl& site, const QString& path)
{
    QUrl url = site;
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace

// ---- Release and Outcome -------------------------------------------------------------------

std::optional<MacUpdates::Release> MacUpdates::Release::decode(QByteArrayView bytes)
{
    // The parsed object points into memory owned by the parser, so the parser has to stay alive
    // until both texts have been read out.
    simdjson::dom::parser parser;
    const std::optional<Read::Object> object = Read::topLevelObject(parser, bytes);
    if (!object)
        return std::nullopt;
    std::optional<QString> version = Read::requiredText(*object, "version");
    std::optional<QString> build = Read::requiredText(*object, "build");
    if (!version || !build)
        return std::nullopt;
    return Release{std::move(*version), std::move(*build)};
}

MacUpdates::Outcome MacUpdates::Outcome::available(Release release)
{
    return {Case::available, std::move(release), QString()};
}

MacUpdates::Outcome MacUpdates::Outcome::upToDate(QString version)
{
    return {Case::upToDate, Release{}, std::move(version)};
}

MacUpdates::Outcome MacUpdates::Outcome::unreachable()
{
    return {Case::unreachable, Release{}, QString()};
}

QString MacUpdates::Outcome::id() const
{
    switch (kind) {
    case Case::available:
        return u"available-"_s + release.build;
    case Case::upToDate:
        return u"current"_s;
    case Case::unreachable:
        break;
    }
    // The build is part of the identifier, so offers of two different builds can be told apart.
    return u"unreachable"_s;
}

// ---- MacUpdates ----------------------------------------------------------------------------

MacUpdates::MacUpdates(QUrl site, QNetworkAccessManager& network, Preferences& preferences, Clock now,
                       Opener open, Settings settings, QObject* parent)
    : QObject(parent), m_site(std::move(site)), m_network(&network), m_preferences(&preferences),
      m_now(std::move(now)), m_open(std::move(open)),
      m_currentVersion(settings.currentVersion.isEmpty() ? u"?"_s : settings.currentVersion),
      m_currentBuild(settings.currentBuild.isEmpty() ? u"0"_s : settings.currentBuild),
      m_timeout(settings.timeout), m_platform(settings.platform),
      m_userAgent(VexloClient::userAgentFor(VexloClient::bundleVersion(), m_site))
{
}

MacUpdates::MacUpdates(QUrl site, QNetworkAccessManager& network, Preferences& preferences, Clock now,
                       Opener open, QObject* parent)
    : MacUpdates(std::move(site), network, preferences, std::move(now), std::move(open), buildSettings(),
                 parent)
{
}

MacUpdates::~MacUpdates()
{
    // Ends every fetch still waiting while its reply and this object are whole; the checks it
    // returns to see `m_closing` and stop.
    m_closing = true;
    // abort() emits finished and so resumes waiting fetches from inside the loop. Walking a list
    // already taken out of the member keeps the iteration independent of anything they do; a reply
    // deleted earlier by its manager shows up as a null guard.
    const QList<QPointer<QNetworkReply>> replies = std::exchange(m_replies, {});
    for (const QPointer<QNetworkReply>& reply : replies) {
        if (reply)
            reply->abort();
    }
}

MacUpdates::Settings MacUpdates::buildSettings()
{
    return {QString::fromUtf8(VEXLO_VERSION), QString::fromUtf8(VEXLO_BUILD_NUMBER),
            std::chrono::milliseconds(20'000), buildPlatform()};
}

MacUpdates::Platform MacUpdates::buildPlatform()
{
#ifdef Q_OS_MACOS
    return Platform::mac;
#else
    return Platform::linuxDesktop;
#endif
}

QUrl MacUpdates::manifestFor(const QUrl& site, Platform platform)
{
    return withPath(site, platform == Platform::mac ? u"/downloads/mac.json"_s : u"/downloads/linux.json"_s);
}

QUrl MacUpdates::pageFor(const QUrl& site)
{
    return withPath(site, u"/apps"_s);
}

int MacUpdates::compareBuilds(QStringView a, QStringView b)
{
    // Walks both texts together, a digit run or a single character at a time. For "1.10" and "1.9"
    // the runs 1 and 1 are equal, the dots are equal, and then 10 has two digits against one, so
    // the result is 1.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            // Compare the runs by value without converting them, so any length works.
            while (i < a.size() && a[i] == u'0' && i + 1 < a.size() && isAsciiDigit(a[i + 1]))
                ++i;
            // The last digit of a run is kept even if it is zero, so "00" becomes "0" rather than
            // an empty run, and "1.07" equals "1.7".
            while (j < b.size() && b[j] == u'0' && j + 1 < b.size() && isAsciiDigit(b[j + 1]))
                ++j;
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && isAsciiDigit(a[endA]))
                ++endA;
            while (endB < b.size() && isAsciiDigit(b[endB]))
                ++endB;
            // With leading zeros gone, the longer run is the larger number.
            if (endA - i != endB - j)
                return endA - i < endB - j ? -1 : 1;
            // For runs of equal length, character order is numeric order. Equal runs are then
            // skipped whole.
            const int runs = a.sliced(i, endA - i).compare(b.sliced(j, endB - j), Qt::CaseSensitive);
            if (runs != 0)
                return runs < 0 ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return a[i].unicode() < b[j].unicode() ? -1 : 1;
        ++i;
        ++j;
    }
    // Everything shared was equal, so the text with something left over is the larger: "1.2.1"
    // comes after "1.2", and so does "1.2.0".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool MacUpdates::isNewer(const Release& release) const
{
    // The same build is not newer. Where the settings gave no build, the current one is "0", so a
    // release with build "1" counts as newer.
    return compareBuilds(release.build, m_currentBuild) > 0;
}

QString MacUpdates::outcomeID() const
{
    return m_outcome ? m_outcome->id() : QString();
}

// The order of the buttons matters: choose() receives an index into this list and reads
// `opensDownloadPage` from the button found there.
MacUpdates::Alert MacUpdates::alertFor(const Outcome& outcome, const QString& currentVersion,
                                       Platform platform)
{
    switch (outcome.kind) {
    case Outcome::Case::available:
        return {
            Tr::tr("A new version of vexlo"),
            (platform == Platform::mac
                 //: %1 is the new version, %2 the one installed
                 ? Tr::tr(
                       "vexlo %1 is ready on vexlo (you have %2). Download it and drag it to Applications to "
                       "replace this one.")
                 //: %1 is the new version, %2 the one installed
                 : Tr::tr("vexlo %1 is ready on vexlo (you have %2). Download it and install it with your "
                          "package "
                          "manager to replace this one."))
                .arg(outcome.release.version, currentVersion),
            {Button{Tr::tr("Download"), ButtonRole::normal, true},
             Button{Tr::tr("Later"), ButtonRole::cancel, false}}};
    case Outcome::Case::upToDate:
        return {Tr::tr("You're up to date"),
                //: %1 is the installed version
                Tr::tr("vexlo %1 is the newest version.").arg(outcome.currentVersion),
                {Button{Tr::tr("OK"), ButtonRole::cancel, false}}};
    case Outcome::Case::unreachable:
        break;
    }
    return {Tr::tr("Couldn't check for updates"),
            Tr::tr("vexlo could not be reached. Try again later."),
            {Button{Tr::tr("OK"), ButtonRole::cancel, false}}};
}

QString MacUpdates::alertTitle() const
{
    // The alert is built anew on each read instead of being stored, so title, message and buttons
    // cannot drift away from the outcome.
    return m_outcome ? alertFor(*m_outcome, m_currentVersion, m_platform).title : QString();
}

QString MacUpdates::alertMessage() const
{
    return m_outcome ? alertFor(*m_outcome, m_currentVersion, m_platform).message : QString();
}

QStringList MacUpdates::alertButtons() const
{
    QStringList titles;
    if (m_outcome) {
        for (const Button& button : alertFor(*m_outcome, m_currentVersion, m_platform).buttons)
            titles.append(button.title);
    }
    return titles;
}

void MacUpdates::setOutcome(std::optional<Outcome> outcome)
{
    // An equal outcome raises no signal: if two overlapping checks both end with "up to date", the
    // alert is announced once.
    if (m_outcome == outcome)
        return;
    m_outcome = std::move(outcome);
    Q_EMIT outcomeChanged();
}

void MacUpdates::choose(int button)
{
    if (!m_outcome)
        return;
    // Worked out before the outcome is cleared, because the buttons are derived from it. An index
    // outside the list only closes the alert.
    const Alert alert = alertFor(*m_outcome, m_currentVersion, m_platform);
    const bool download =
        button >= 0 && button < alert.buttons.size() && alert.buttons[button].opensDownloadPage;
    // Cleared before the page is opened, so the opener runs with the alert already withdrawn.
    setOutcome(std::nullopt);
    if (download && m_open)
        m_open(page());
}

void MacUpdates::dismiss()
{
    setOutcome(std::nullopt);
}

QCoro::Task<MacUpdates::Fetched> MacUpdates::fetch()
{
    QNetworkRequest request(manifest());
    request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    // The manifest is neither taken from a cache nor stored in one; an old copy could hide a new
    // build.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(int(m_timeout.count()));

    // The manager owns the reply too and deletes it when it goes, so it is only ever reached
    // through a guard. Nothing of `this` is touched once the fetch has waited: the checker may
    // be gone by then.
    const QPointer<QNetworkReply> reply(m_network->get(request));
    // Drops guards of replies that are finished or gone, so the list does not grow with each
    // check.
    m_replies.removeIf([](const QPointer<QNetworkReply>& held) { return !held || held->isFinished(); });
    m_replies.append(reply);
    // Covers each way out of the coroutine. deleteLater() is needed because this can run inside
    // the reply's own finished signal, where deleting it directly is not allowed.
    const auto release = qScopeGuard([&reply] {
        if (reply)
            reply->deleteLater();
    });
    // Receiver for the connections below. Their lambdas refer to locals of this frame, and when
    // the frame ends this object goes too and disconnects them.
    QObject context;
    QByteArray body;
    bool failed = false;

    // The idle time-out alone would let a slow trickle run on for ever.
    QTimer deadline;
    // Runs once from the start of the request and is not restarted by incoming data, so it bounds
    // the whole transfer. Aborting finishes the reply, which wakes the wait below.
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &context, [&] {
        failed = true;
        if (reply)
            reply->abort();
    });
    deadline.start(m_timeout);

    QObject::connect(reply.get(), &QIODevice::readyRead, &context, [&] {
        // The body of any other status is not collected; the transfer is cut short at its first
        // data.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
            failed = true;
            reply->abort();
            return;
        }
        // Asks for at most one byte beyond the limit, which is enough to tell a manifest of
        // exactly 65,536 bytes from a larger one. With 60,000 bytes held, up to 5,537 more are
        // read.
        body += reply->read(maximumManifestSize + 1 - body.size());
        if (body.size() > maximumManifestSize) {
            failed = true;
            reply->abort();
        }
    });

    co_await ReplyEnd{reply, &context};
    deadline.stop();

    // Read before the failure test, so that a 404 can be reported as `notFound` even when the
    // transfer was aborted. A reply that is gone counts as status 0.
    const int status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    if (failed || !reply || reply->error() != QNetworkReply::NoError || status != 200)
        co_return Fetched{std::nullopt, status == 404};
    // Collects what is still buffered when the reply finishes, under the same limit.
    body += reply->read(maximumManifestSize + 1 - body.size());
    if (body.size() > maximumManifestSize)
        co_return Fetched{};
    co_return Fetched{Release::decode(body)};
}

QCoro::Task<> MacUpdates::checkNow()
{
    const QPointer<MacUpdates> self(this);
    const Fetched fetched = co_await fetch();
    // Two cases: the guard is empty once the object is destroyed, but during the destructor's
    // aborts it is still set, and there `m_closing` stops the check.
    if (!self || m_closing)
        co_return;
    const std::optional<Release>& release = fetched.release;
    if (!release) {
        // The Linux manifest is missing while the site has no Linux build: the site was
        // reached and has nothing newer, which is not a failure to reach it.
        setOutcome(fetched.notFound && m_platform == Platform::linuxDesktop
                       ? Outcome::upToDate(m_currentVersion)
                       : Outcome::unreachable());
        co_return;
    }
    // Stored only after a manifest was read, so a failed check does not hold off the next quiet
    // one, while a successful one does for 20 hours.
    m_preferences->setMacUpdateCheckedAt(m_now());
    // The build last offered is not consulted here, so someone who chose "Later" is shown it again
    // on asking.
    setOutcome(isNewer(*release) ? Outcome::available(*release) : Outcome::upToDate(m_currentVersion));
}

QCoro::Task<> MacUpdates::checkInBackground()
{
    if (const std::optional<Time> checkedAt = m_preferences->macUpdateCheckedAt()) {
        // Five hours after the last check this stops; an age of minus one hour lets the check go
        // ahead.
        const Duration elapsed = m_now() - *checkedAt;
        // A time in the future only says the clock was wrong when it was stored; it must not
        // hold the check off until that moment comes round.
        if (elapsed >= Duration::zero() && elapsed < quietInterval)
            co_return;
    }
    const QPointer<MacUpdates> self(this);
    const std::optional<Release> release = (co_await fetch()).release;
    // Failures, a 404 included, end here without storing the time, so the next call tries again.
    if (!self || m_closing || !release)
        co_return;
    // Stored before the comparison, so finding nothing newer also starts the quiet period.
    m_preferences->setMacUpdateCheckedAt(m_now());
    if (!isNewer(*release))
        co_return;
    // Compared as exact text with the one build remembered; a different newer build is offered
    // again.
    if (m_preferences->macUpdateOffered() == release->build)
        co_return;
    m_preferences->setMacUpdateOffered(release->build);
    setOutcome(Outcome::available(*release));
}

void MacUpdates::startCheckNow()
{
    // The check runs up to its first wait before this returns. The callback is empty because the
    // result arrives through setOutcome().
    QCoro::connect(checkNow(), this, [] {});
}

void MacUpdates::startCheckInBackground()
{
    QCoro::connect(checkInBackground(), this, [] {});
}
