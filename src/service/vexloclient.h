#pragma once

#include "feed/records.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QCoroTask>
#include <QNetworkReply>
#include <QString>
#include <QUrl>
#include <stop_token>
#include <variant>

class QNetworkAccessManager;

// The deadlines of one request. The defaults are the client's own session: one limit of 40 s for
// the whole answer, whether the service never answers or answers a byte at a time (the request's
// own 60 s never comes into play). Tests shorten them.
struct VexloClientTimeouts
{
    std::chrono::milliseconds overall{40'000};
    std::chrono::milliseconds request{60'000};

    bool operator==(const VexloClientTimeouts&) const = default;
};

// The only way to the web service: one GET per call, no retry, no cache, no coalescing.
//
// Every call resolves to a `VexloClient::Result<Document>`, which holds exactly one of
//   - `Fetched<Document>`: the decoded document and the exact bytes it was decoded from
//     (the pulse feed's body, or the board payload cut from the home page), ready to be stored
//     as the snapshot;
//   - `Failure`: one of the five typed failures, each with its fixed user-facing message;
//   - `OtherError`: anything else (cancellation, TLS, protocol and other transport errors),
//     passed on as its own value with Qt's code and description.
// Calls never throw. `Result::errorDescription()` gives the text the model shows as its problem
// line for either kind of error.
//
// The client must outlive the calls it starts; callers start them with QCoro::connect on an
// object that owns the client, so a gone caller is never resumed.
class VexloClient
{
public:
    struct Failure
    {
        enum class Case
        {
            unavailable,
            http,
            offline,
            unreadable,
            timedOut // the answer did not arrive within the deadline
        };

        Case kind = Case::unreadable;
        // Seconds from a numeric Retry-After; only `unavailable` carries it, and it may be absent.
        std::optional<double> retryAfter;
        // Only `http` carries a status code; it is 0 for every other case.
        int status = 0;

        static Failure unavailable(std::optional<double> retryAfter = std::nullopt);
        static Failure http(int status);
        static Failure offline();
        static Failure unreadable();
        static Failure timedOut();

        QString errorDescription() const;

        bool operator==(const Failure&) const = default;
    };

    struct OtherError
    {
        QNetworkReply::NetworkError code = QNetworkReply::UnknownNetworkError;
        QString description; // Qt's own text for the error

        QString errorDescription() const { return description; }
        bool operator==(const OtherError&) const = default;
    };

    template <typename Document> struct Fetched
    {
        Document document;
        QByteArray bytes;
        // The same bytes as the last document of its kind this client fetched: `document` is that
        // one's decode, not done again, and a snapshot of them need not be written again.
        bool unchanged = false;

        bool operator==(const Fetched&) const = default;
    };

    template <typename Document> struct Result
    {
        std::variant<Fetched<Document>, Failure, OtherError> value;

        bool ok() const { return std::holds_alternative<Fetched<Document>>(value); }
        const Fetched<Document>* fetched() const { return std::get_if<Fetched<Document>>(&value); }
        const Failure* failure() const { return std::get_if<Failure>(&value); }
        const OtherError* otherError() const { return std::get_if<OtherError>(&value); }
        // The message of the failure or other error; absent on success.
        std::optional<QString> errorDescription() const
        {
            if (const Failure* f = failure())
                return f->errorDescription();
            if (const OtherError* e = otherError())
                return e->errorDescription();
            return std::nullopt;
        }

        bool operator==(const Result&) const = default;
    };

    using Timeouts = VexloClientTimeouts;

    // Bodies above this size are cut off and reported as unreadable.
    static constexpr qint64 maximumBodySize = 32 * 1024 * 1024;
    // What Qt's network thread may hold of an answer before it is read here; without a bound it
    // buffers an endless body far past maximumBodySize before the cap is ever checked.
    static constexpr qint64 readBufferSize = 256 * 1024;

    using Clock = std::function<Time()>;

    // `baseURL` is the service's address without a path (see ServiceAddress); `network` is not
    // owned and must outlive the client. `now` dates a pulse feed without "as_of" at the moment
    // it is decoded; empty means the system clock.
    VexloClient(QUrl baseURL, QNetworkAccessManager& network, QString appVersion, Clock now = {},
                Timeouts timeouts = {});

    // The app's version from the build (the CMake project version), "1.0" when the build has none.
    static QString bundleVersion();
    // "vexlo-<platform>/<version> (+<site address>)", the platform being the one built for:
    // "Mac" on macOS, "Linux" elsewhere.
    static QString userAgentFor(const QString& appVersion, const QUrl& site);

    const QUrl& baseURL() const { return m_baseURL; }
    const QString& userAgent() const { return m_userAgent; }

    // GET api/pulse. A stop request aborts the call, which then ends with
    // OtherError{OperationCanceledError}.
    QCoro::Task<Result<Pulse>> pulse(std::stop_token stop = {}) const;
    // GET of the home page; the bytes are the board payload, not the page.
    QCoro::Task<Result<HotBoard>> board(std::stop_token stop = {}) const;

private:
    using Body = std::variant<QByteArray, Failure, OtherError>;
    QCoro::Task<Body> get(QString path, QByteArray accept, std::stop_token stop) const;
    // One request of a get: its body or failure, or where the service sends it on to.
    struct Hop
    {
        Body body;
        std::optional<QUrl> next = std::nullopt;
    };
    QCoro::Task<Hop> request(QUrl url, QByteArray accept, std::stop_token stop,
                             std::chrono::milliseconds left) const;

    QUrl m_baseURL;
    QNetworkAccessManager* m_network;
    QString m_userAgent;
    Clock m_now;
    Timeouts m_timeouts;
    // The last document of each kind (shared with whoever holds it) with its bytes' size and
    // hash, and for a pulse dated by its fetch the time it was given. Only the hash is kept: the
    // bytes of a large list would double what it costs to hold.
    struct Last
    {
        std::optional<Pulse> pulse;
        std::optional<Time> pulseDatedAt;
        std::optional<HotBoard> board;
        std::pair<qsizetype, size_t> pulseBytes{-1, 0}, boardBytes{-1, 0};
    };
    mutable Last m_last;
};

// Choosing the service's base address: the command line's --service, then the environment's
// VEXLO_SERVICE_URL, then the build's default. https is required, except that plain http is
// accepted for loopback hosts (127.0.0.0/8, ::1, localhost), which the simulator and tests use.
namespace ServiceAddress {

// The address when `text` is acceptable, reduced to scheme, host and port; otherwise absent.
std::optional<QUrl> accepted(QStringView text);

// Whether the address's host is this machine (127.0.0.0/8, ::1, localhost).
bool isLoopback(const QUrl& url);

// A redirect is followed only to an address of the same kind (https, or plain http on a loopback
// host, any path), and at most this many times for one document.
bool allowedHop(const QUrl& url);
inline constexpr int maximumRedirects = 5;

struct Choice
{
    std::optional<QUrl> url;
    // Why the chosen text was refused (empty when `url` is present). An override that is refused
    // is an error, never a silent fall-back to the default address.
    QString problem;
};

// `commandLine` and `environment` are empty when not given.
Choice choose(const QString& commandLine, const QString& environment, const QString& buildDefault);

} // namespace ServiceAddress
