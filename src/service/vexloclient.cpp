#include "vexloclient.h"

#include "vexloconfig.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(VexloClient)
};
} // namespace

// ---- Failure -------------------------------------------------------------------------------

VexloClient::Failure VexloClient::Failure::unavailable(std::optional<double> retryAfter)
{
    // Fields that do not belong to a case stay at nullopt or 0, so the status code behind an
    // unavailable answer is not kept.
    return {Case::unavailable, retryAfter, 0};
}

VexloClient::Failure VexloClient::Failure::http(int status)
{
    return {Case::http, std::nullopt, status};
}

VexloClient::Failure VexloClient::Failure::offline()
{
    return {Case::offline, std::nullopt, 0};
}

VexloClient::Failure VexloClient::Failure::unreadable()
{
    return {Case::unreadable, std::nullopt, 0};
}

VexloClient::Failure VexloClient::Failure::timedOut()
{
    return {Case::timedOut, std::nullopt, 0};
}

QString VexloClient::Failure::errorDescription() const
{
    switch (kind) {
    case Case::unavailable:
        return Tr::tr("vexlo is catching its breath. Trying again shortly.");
    case Case::http:
        //: %1 is an HTTP status code such as 502
        return Tr::tr("vexlo answered with HTTP %1.").arg(status);
    case Case::offline:
        return Tr::tr("You're offline. Showing the last pulse this device saw.");
    case Case::timedOut:
        return Tr::tr("vexlo's service took too long to answer.");
    case Case::unreadable:
        break;
    }
    return Tr::tr("vexlo sent something this version of the app can't read.");
}

// ---- Request helpers -----------------------------------------------------------------------

namespace {

struct DeleteLater
{
    void operator()(QObject* object) const
    {
        // Deletion waits for the event loop because the coroutine can be resumed from inside one
        // of the reply's own signals, where deleting the sender directly would pull it away
        // mid-emission.
        if (object)
            object->deleteLater();
    }
};

// The whole text must spell a finite decimal or exponent number: no blanks, nothing after it.
std::optional<double> wholeNumber(QByteArrayView text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars takes a minus but no plus, so one plus is stripped here. The second check
    // keeps "+-5" from passing as -5 once its plus is gone.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '+' || *first == '-'))
            return std::nullopt;
    }
    if (first == last)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // "120" gives 120, while "12x" stops before the end and is refused. The finite check is needed
    // because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

VexloClient::Failure classifyStatus(int status, const QByteArray& retryAfter)
{
    // These codes count as temporary. Retry-After is understood only as a number: a 503 with "120"
    // gives unavailable(120), and one with the header's date form gives unavailable without a
    // delay.
    if (status == 429 || status == 502 || status == 503 || status == 504)
        return VexloClient::Failure::unavailable(wholeNumber(retryAfter));
    return VexloClient::Failure::http(status);
}

// Transport errors that mean the device has no usable way to the service right now.
bool meansOffline(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return true;
    default:
        return false;
    }
}

// Errors Qt derives from the HTTP status itself (4xx/5xx and the like), as opposed to transport.
bool isStatusError(QNetworkReply::NetworkError error)
{
    // Relies on the numeric order of Qt's enum, where connection and proxy errors come before the
    // content errors. Protocol errors lie in this range too, so get() also asks for a real status
    // before it trusts the answer.
    return error >= QNetworkReply::ContentAccessDenied;
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    // Only numeric addresses parse here; any other name gives a null address, and no lookup is
    // made.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

// ---- VexloClient ---------------------------------------------------------------------------

VexloClient::VexloClient(QUrl baseURL, QNetworkAccessManager& network, QString appVersion, Clock now,
                         Timeouts timeouts)
    : m_baseURL(std::move(baseURL)), m_network(&network), m_userAgent(userAgentFor(appVersion, m_baseURL)),
      m_now(now ? std::move(now) : Clock([] { return Time(std::chrono::system_clock::now()); })),
      m_timeouts(timeouts)
{
}

QString VexloClient::bundleVersion()
{
    const QString version = QString::fromUtf8(VEXLO_VERSION);
    return version.isEmpty() ? u"1.0"_s : version;
}

QString VexloClient::userAgentFor(const QString& appVersion, const QUrl& site)
{
    QString address = site.toString(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
    // StripTrailingSlash leaves a path that is nothing but "/" in place, so that slash is removed
    // by hand.
    if (address.endsWith(u'/'))
        address.chop(1);
#ifdef Q_OS_MACOS
    const QString product = u"vexlo-Mac/"_s;
#else
    const QString product = u"vexlo-Linux/"_s;
#endif
    return product + appVersion + u" (+"_s + address + u")"_s;
}

QCoro::Task<VexloClient::Body> VexloClient::get(QString path, QByteArray accept, std::stop_token stop) const
{
    QUrl url = m_baseURL;
    if (!path.isEmpty()) {
        QString base = url.path();
        if (!base.endsWith(u'/'))
            base += u'/';
        url.setPath(base + path);
    }

    // Redirects are followed here rather than by Qt: each hop must meet the rule the service's
    // own address meets (Qt's "no less safe" policy let a loopback service send the request to
    // any plain-http host), and one deadline covers them all.
    using Steady = std::chrono::steady_clock;
    const Steady::time_point deadline = Steady::now() + std::min(m_timeouts.overall, m_timeouts.request);
    for (int hops = 0;; ++hops) {
        const auto left =
            std::max(std::chrono::milliseconds(0),
                     std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()));
        Hop hop = co_await request(url, accept, stop, left);
        if (!hop.next)
            co_return std::move(hop.body);
        if (!ServiceAddress::allowedHop(*hop.next)) {
            co_return OtherError{
                QNetworkReply::InsecureRedirectError,
                //: %1 is the address the service redirected to
                Tr::tr("vexlo's service sent the request on to %1, an address vexlo doesn't use.")
                    .arg(hop.next->toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded))};
        }
        if (hops == ServiceAddress::maximumRedirects) {
            const int most = ServiceAddress::maximumRedirects;
            co_return OtherError{
                QNetworkReply::TooManyRedirectsError,
                Tr::tr("vexlo's service sent the request on more than %n time(s).", nullptr, most)};
        }
        url = *hop.next;
    }
}

QCoro::Task<VexloClient::Hop> VexloClient::request(QUrl url, QByteArray accept, std::stop_token stop,
                                                   std::chrono::milliseconds left) const
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", accept);
    request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A silent service and a trickling one meet the same deadline, the overall one below; Qt's
    // own transfer limit only stands behind it.
    request.setTransferTimeout(int(std::max(m_timeouts.overall, m_timeouts.request).count()));
    // A compressed answer is bounded like any other, by maximumBodySize of what it unpacks to.
    // Qt's own check against a compression bomb stalls the reply on Qt 6.4 ("Internal problem,
    // this method must only be called once") until the transfer times out. No upstream report
    // found; our bound stays either way, so this can go only once Qt's check no longer stalls
    // (try from Qt 6.5 with tst_service_client's compressed cases).
    request.setDecompressedSafetyCheckThreshold(-1);

    // Qt ends an idle time-out, our overall deadline and an abort alike as
    // OperationCanceledError, so every abort of ours records why it happened.
    enum class Abort
    {
        none,
        overall,
        tooLarge,
        status,
        cancelled
    };
    Abort abortReason = Abort::none;
    QByteArray body;
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(m_network->get(request));
    reply->setReadBufferSize(readBufferSize);
    qint64 skipped = 0;
    // Connections die with this frame, not with the reply, which deleteLater keeps a while longer.
    QObject context;

    auto abortFor = [&](Abort reason) {
        if (abortReason == Abort::none)
            abortReason = reason;
        reply->abort();
    };

    QTimer overall;
    overall.setSingleShot(true);
    QObject::connect(&overall, &QTimer::timeout, &context, [&] { abortFor(Abort::overall); });
    overall.start(left);

    QObject::connect(reply.get(), &QIODevice::readyRead, &context, [&] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
            // The body of a failed answer is never read; Qt ends the reply with the status's own
            // error, and an abort here would race with it. Only an error page too large to keep
            // is cut off.
            if (abortReason == Abort::none)
                abortReason = Abort::status;
            // Skipped rather than left: a full read buffer would stall the answer until it idles out.
            skipped += reply->skip(reply->bytesAvailable());
            if (skipped > maximumBodySize)
                reply->abort();
            return;
        }
        if (body.capacity() == 0) {
            // Room for the whole answer at once: growing step by step copies it each time and keeps
            // old and new buffer alike, and untouched room costs no memory.
            bool declared = false;
            const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
            body.reserve(declared && length >= 0 && length <= maximumBodySize ? length : maximumBodySize + 1);
        }
        body += reply->read(maximumBodySize + 1 - body.size());
        if (body.size() > maximumBodySize)
            abortFor(Abort::tooLarge);
    });

    std::optional<std::stop_callback<std::function<void()>>> onStop;
    if (stop.stop_possible())
        onStop.emplace(stop, std::function<void()>([&] { abortFor(Abort::cancelled); }));

    if (!reply->isFinished())
        co_await reply.get();
    overall.stop();
    onStop.reset();

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.toInt();
    const QByteArray retryAfter = reply->rawHeader("Retry-After");

    if ((abortReason == Abort::none || abortReason == Abort::status) && isRedirect(status)) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (target.isValid())
            co_return Hop{QByteArray(), url.resolved(target)};
    }

    switch (abortReason) {
    case Abort::tooLarge:
        co_return Hop{Failure::unreadable()};
    case Abort::overall:
        co_return Hop{Failure::timedOut()};
    case Abort::cancelled:
        co_return Hop{
            OtherError{error == QNetworkReply::NoError ? QNetworkReply::OperationCanceledError : error,
                       reply->errorString()}};
    case Abort::status:
        co_return Hop{classifyStatus(status, retryAfter)};
    case Abort::none:
        break;
    }

    // With no abort of ours, a cancellation is Qt's transfer time-out.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        co_return Hop{Failure::timedOut()};
    if (meansOffline(error))
        co_return Hop{Failure::offline()};
    if (error != QNetworkReply::NoError && !(isStatusError(error) && statusAttribute.isValid()))
        co_return Hop{OtherError{error, reply->errorString()}};
    if (!statusAttribute.isValid())
        co_return Hop{Failure::unreadable()};
    if (status < 200 || status > 299)
        co_return Hop{classifyStatus(status, retryAfter)};

    body += reply->read(maximumBodySize + 1 - body.size());
    if (body.size() > maximumBodySize)
        co_return Hop{Failure::unreadable()};
    // A connection closed mid-body can still end "successfully" with what arrived.
    bool declared = false;
    const qlonglong length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
    const bool compressed = !reply->rawHeader("Content-Encoding").isEmpty();
    if (declared && !compressed && body.size() < length)
        co_return Hop{Failure::offline()};
    body.squeeze();
    co_return Hop{body};
}

namespace {

// Equal for equal bytes. The seed is the process's own, so no document can be made to match
// another's.
std::pair<qsizetype, size_t> digestOf(const QByteArray& bytes)
{
    return {bytes.size(),
            qHashBits(bytes.constData(), size_t(bytes.size()), size_t(QHashSeed::globalSeed()))};
}

} // namespace

QCoro::Task<VexloClient::Result<Pulse>> VexloClient::pulse(std::stop_token stop) const
{
    Body body = co_await get(u"api/pulse"_s, "application/json"_ba, std::move(stop));
    if (Failure* failure = std::get_if<Failure>(&body))
        co_return Result<Pulse>{*failure};
    if (OtherError* other = std::get_if<OtherError>(&body))
        co_return Result<Pulse>{*other};
    QByteArray bytes = std::get<QByteArray>(std::move(body));
    const Time now = m_now();
    // The service answers with the same list until it moves: comparing the bytes costs a small
    // part of decoding them again.
    const std::pair<qsizetype, size_t> digest = digestOf(bytes);
    if (Last& last = m_last; last.pulse && digest == last.pulseBytes) {
        if (last.pulseDatedAt && last.pulse->asOf == *last.pulseDatedAt) {
            last.pulse->asOf = now;
            last.pulseDatedAt = now;
        }
        co_return Result<Pulse>{Fetched<Pulse>{*last.pulse, std::move(bytes), true}};
    }
    std::optional<Pulse> pulse = Pulse::decode(bytes, now);
    if (!pulse)
        co_return Result<Pulse>{Failure::unreadable()};
    m_last.pulse = *pulse;
    m_last.pulseDatedAt = pulse->asOfKnown ? std::nullopt : std::optional(now);
    m_last.pulseBytes = digest;
    co_return Result<Pulse>{Fetched<Pulse>{std::move(*pulse), std::move(bytes)}};
}

QCoro::Task<VexloClient::Result<HotBoard>> VexloClient::board(std::stop_token stop) const
{
    Body body = co_await get(QString(), "text/html"_ba, std::move(stop));
    if (Failure* failure = std::get_if<Failure>(&body))
        co_return Result<HotBoard>{*failure};
    if (OtherError* other = std::get_if<OtherError>(&body))
        co_return Result<HotBoard>{*other};

    // A page that is not UTF-8 has no payload either.
    std::optional<QByteArray> payload = HotBoard::payloadFromPage(std::get<QByteArray>(body));
    if (!payload)
        co_return Result<HotBoard>{Failure::unreadable()};
    const std::pair<qsizetype, size_t> digest = digestOf(*payload);
    if (m_last.board && digest == m_last.boardBytes)
        co_return Result<HotBoard>{Fetched<HotBoard>{*m_last.board, std::move(*payload), true}};
    std::optional<HotBoard> board = HotBoard::decode(*payload);
    if (!board)
        co_return Result<HotBoard>{Failure::unreadable()};
    m_last.board = *board;
    m_last.boardBytes = digest;
    co_return Result<HotBoard>{Fetched<HotBoard>{std::move(*board), std::move(*payload)}};
}

// ---- ServiceAddress ------------------------------------------------------------------------

std::optional<QUrl> ServiceAddress::accepted(QStringView text)
{
    // Strict mode refuses malformed text where the tolerant default would try to repair it.
    const QUrl url(text.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        return std::nullopt;
    if (!url.path().isEmpty() && url.path() != u"/"_s)
        return std::nullopt;
    const QString scheme = url.scheme();
    // Plain http passes only for this machine itself; QUrl has already lower-cased the scheme, so
    // an exact comparison is enough.
    if (scheme != u"https"_s && !(scheme == u"http"_s && isLoopbackHost(url.host())))
        return std::nullopt;
    // Rebuilt from the checked parts alone, so an address with a final slash and one without give
    // the same result. A missing port is -1 on both sides and stays missing.
    QUrl result;
    result.setScheme(scheme);
    result.setHost(url.host());
    result.setPort(url.port());
    return result;
}

bool ServiceAddress::isLoopback(const QUrl& url)
{
    return isLoopbackHost(url.host());
}

bool ServiceAddress::allowedHop(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == u"https"_s || (scheme == u"http"_s && isLoopbackHost(url.host()));
}

ServiceAddress::Choice ServiceAddress::choose(const QString& commandLine, const QString& environment,
                                              const QString& buildDefault)
{
    const QString& text = !commandLine.isEmpty()   ? commandLine
                          : !environment.isEmpty() ? environment
                                                   : buildDefault;
    if (std::optional<QUrl> url = accepted(text))
        return {std::move(url), QString()};
    return {std::nullopt,
            //: %1 is the address the user gave
            Tr::tr("The service address %1 is not usable: it must be an https address without a path, "
                   "or plain http on a loopback host.")
                .arg(text)};
}
