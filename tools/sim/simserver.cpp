/*
 * Answers HTTP/1.1 requests on a loopback port with simulated documents, and spoils the answers on
 * demand. The bytes of a connection gather in m_buffers until read() has a whole request; handle()
 * then passes it either to control(), which changes the options or the clock, or to serve(), which
 * looks up the document's fault and gets the bytes through body(). Simulated time moves only when
 * a request calls for it, through updateClock(). A connection carries one request: its entry
 * leaves m_buffers before the answer starts, and a missing entry is what marks it as answered.
 */
#include "simserver.h"

#include <cmath>
#include <memory>
#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype maximumRequest = 4 * 1024 * 1024;

// A status without a phrase here still gets a complete status line: a fault of 418 is sent as
// HTTP/1.1 418 Status.
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "Status";
    }
}

// documentNamed() reads names back by comparing with these, so a new Document needs a case here
// and a place in that function's list; without them it is called logo and cannot be named.
QString documentName(Document document)
{
    switch (document) {
    case Document::pulse:
        return u"pulse"_s;
    case Document::home:
        return u"home"_s;
    case Document::manifest:
        return u"manifest"_s;
    case Document::logo:
        break;
    }
    return u"logo"_s;
}

// Draws the same picture for the same domain each time, as colour and pattern come from its SHA-1
// hash alone. Of the 20 bytes, the first sets the hue and the next nine switch the cells on.
QByteArray logo(const QString& domain)
{
    const QByteArray digest = QCryptographicHash::hash(domain.toUtf8(), QCryptographicHash::Sha1);
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Scales a byte to the hue range 0 to 359 that fromHsv() accepts: 255 gives 359, 128 gives
    // 180.
    painter.setBrush(QColor::fromHsv(quint8(digest[0]) * 359 / 255, 160, 220));
    painter.drawRoundedRect(QRectF(0, 0, 32, 32), 7, 7);
    painter.setBrush(QColor(255, 255, 255, 200));
    // A 3x3 pattern from the domain's hash tells the logos apart.
    for (int i = 0; i < 9; ++i) {
        if (quint8(digest[1 + i]) & 1)
            painter.drawRect(QRectF(7 + (i % 3) * 6.5, 7 + (i / 3) * 6.5, 5, 5));
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

std::optional<Document> documentNamed(const QString& name)
{
    for (Document document : {Document::pulse, Document::home, Document::manifest, Document::logo}) {
        if (name == documentName(document))
            return document;
    }
    return std::nullopt;
}

// Reads the part after DOC= and returns nullopt for what it cannot read. The plain words match
// only without an argument, so stall:5 falls through to the number check and is refused there,
// while 204:5 gets past the 204 case and becomes an ordinary status fault with Retry-After 5.
std::optional<Fault> Fault::parse(const QString& text)
{
    Fault fault;
    const QString name = text.section(u':', 0, 0);
    // Takes everything after the first colon, so a Retry-After that is an HTTP date keeps the
    // colons of its time.
    const QString argument = text.section(u':', 1);
    const bool hasArgument = text.contains(u':');
    if (name == u"none"_s && !hasArgument)
        return fault;
    // The comma sets the kind first and then yields the whole fault as the value returned; the
    // cases below do the same.
    if (name == u"stall"_s && !hasArgument)
        return fault.kind = Kind::stall, fault;
    if (name == u"cut"_s && !hasArgument)
        return fault.kind = Kind::cut, fault;
    if (name == u"notutf8"_s && !hasArgument)
        return fault.kind = Kind::notUTF8, fault;
    if (name == u"204"_s && !hasArgument)
        return fault.kind = Kind::empty204, fault;
    if (name == u"huge"_s && !hasArgument)
        return fault.kind = Kind::huge, fault;
    if (name == u"endless"_s && !hasArgument)
        return fault.kind = Kind::endless, fault;
    if (name == u"redirect"_s && !hasArgument)
        return fault.kind = Kind::redirect, fault;
    if (name == u"garbage"_s && !hasArgument)
        return fault.kind = Kind::garbage, fault;
    if (name == u"trickle"_s) {
        fault.kind = Kind::trickle;
        if (hasArgument) {
            bool ok = false;
            fault.trickleMilliseconds = argument.toInt(&ok);
            if (!ok || fault.trickleMilliseconds <= 0)
                return std::nullopt;
        }
        return fault;
    }
    bool ok = false;
    const int status = name.toInt(&ok);
    if (!ok || status < 100 || status > 999)
        return std::nullopt;
    fault.kind = Kind::status;
    fault.status = status;
    if (hasArgument)
        fault.retryAfter = argument.toUtf8();
    return fault;
}

QString Fault::text() const
{
    switch (kind) {
    case Kind::none:
        return u"none"_s;
    case Kind::status:
        return QString::number(status) + (retryAfter ? u":"_s + QString::fromUtf8(*retryAfter) : QString());
    case Kind::stall:
        return u"stall"_s;
    case Kind::trickle:
        return u"trickle:"_s + QString::number(trickleMilliseconds);
    case Kind::cut:
        return u"cut"_s;
    case Kind::notUTF8:
        return u"notutf8"_s;
    case Kind::empty204:
        return u"204"_s;
    case Kind::huge:
        return u"huge"_s;
    case Kind::endless:
        return u"endless"_s;
    case Kind::redirect:
        return u"redirect"_s;
    case Kind::garbage:
        break;
    }
    return u"garbage"_s;
}

// The feed is built from m_options because the parameter has been moved from by then. That needs
// m_options declared before m_feed in the class, since members are initialised in the order of
// declaration.
SimServer::SimServer(SimOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_feed(m_options.seed, m_options.start)
{
    m_elapsed.start();
    connect(&m_server, &QTcpServer::newConnection, this, &SimServer::accept);
}

// LocalHost is the IPv4 loopback address. Port 0 lets the system choose, so siteAddress() has a
// usable port only after this has succeeded.
bool SimServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

QString SimServer::siteAddress() const
{
    return u"http://127.0.0.1:"_s + QString::number(port());
}

// Real seconds times the speed give simulated seconds, of which whole minutes count: at speed
// 1440, 30 real seconds make 43200 simulated ones, or 720 minutes. Minutes asked for through
// /_sim/advance come on top. Neither part shrinks, so the feed is not asked to go back.
void SimServer::updateClock()
{
    const double seconds = double(m_elapsed.elapsed()) / 1000.0 * m_options.speed;
    m_feed.advanceTo(std::int64_t(std::floor(seconds / 60.0)) + m_extraMinutes);
}

void SimServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

// Runs for each batch of bytes and starts over at the top of the buffer, so a request may arrive
// in pieces of any size; it returns and waits while the head or the body is incomplete.
void SimServer::read(QTcpSocket* socket)
{
    auto found = m_buffers.find(socket);
    if (found == m_buffers.end())
        return; // already answered
    // A reference into m_buffers: it dies with m_buffers.remove(), so the body is copied out
    // before the entry goes.
    QByteArray& buffer = *found;
    buffer += socket->readAll();
    if (buffer.size() > maximumRequest) {
        m_buffers.remove(socket);
        send(socket, 400, "text/plain", "request too large\n");
        return;
    }
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    Request request;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() != 3) {
        m_buffers.remove(socket);
        send(socket, 400, "text/plain", "bad request line\n");
        return;
    }
    request.method = first[0];
    request.target = first[1];
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    if (length < 0 || length > maximumRequest) {
        m_buffers.remove(socket);
        send(socket, 400, "text/plain", "bad length\n");
        return;
    }
    // The 4 is the length of the blank-line marker: with the head ending at 100 and a length of
    // 20, the request is whole at 124 bytes. Bytes after that are ignored.
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    m_buffers.remove(socket);
    handle(socket, request);
}

// Control calls branch off first, so they are neither recorded nor subject to faults, and work
// even while the documents fail. Other requests are recorded before their method and path are
// checked, so those answered with 405 or 404 appear in /_sim/requests as well.
void SimServer::handle(QTcpSocket* socket, const Request& request)
{
    const QUrl url(QString::fromUtf8(request.target));
    const QString path = url.path();
    const QUrlQuery query(url);

    if (path.startsWith(u"/_sim/"_s)) {
        // Bound to loopback already; the control path checks its peer all the same.
        if (!socket->peerAddress().isLoopback())
            return send(socket, 403, "text/plain", "control is for loopback clients only\n");
        return control(socket, request, path, query);
    }

    QJsonObject headers;
    for (const auto& [name, value] : request.headers)
        headers.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    m_requests.append(QJsonObject{{u"method"_s, QString::fromUtf8(request.method)},
                                  {u"target"_s, QString::fromUtf8(request.target)},
                                  {u"headers"_s, headers}});
    while (m_requests.size() > 100)
        m_requests.removeFirst();

    if (request.method != "GET" && request.method != "HEAD")
        return send(socket, 405, "text/plain", "only GET\n");
    // Set by the redirect fault in serve(), so that following the redirect reaches the document
    // instead of another redirect.
    const bool direct = query.hasQueryItem(u"_sim_direct"_s);
    if (path == u"/api/pulse"_s)
        return serve(socket, Document::pulse, path, direct);
    if (path == u"/"_s)
        return serve(socket, Document::home, path, direct);
    if (path == u"/downloads/mac.json"_s || path == u"/downloads/linux.json"_s)
        return serve(socket, Document::manifest, path, direct);
    if (path.startsWith(u"/logo/"_s) && path.size() > 6)
        return serve(socket, Document::logo, path, direct);
    send(socket, 404, "text/html; charset=utf-8",
         "<!doctype html><title>Not found</title><p>Not found.</p>\n");
}

void SimServer::control(QTcpSocket* socket, const Request& request, const QString& path,
                        const QUrlQuery& query)
{
    if (path == u"/_sim/fault"_s) {
        // Faults take effect one by one in the order of the query, so those ahead of a bad one
        // stay set. An empty query changes nothing and just lists the faults.
        for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
            const std::optional<Document> document = documentNamed(name);
            const std::optional<Fault> fault = Fault::parse(value);
            if (!document || !fault)
                return send(socket, 400, "text/plain",
                            (u"bad fault "_s + name + u'=' + value + u'\n').toUtf8());
            m_options.faults[*document] = *fault;
        }
        QByteArray text;
        for (const auto& [document, fault] : m_options.faults)
            text += (documentName(document) + u'=' + fault.text() + u'\n').toUtf8();
        return send(socket, 200, "text/plain", text);
    }
    if (path == u"/_sim/advance"_s) {
        bool ok = false;
        const qint64 minutes = query.queryItemValue(u"minutes"_s).toLongLong(&ok);
        if (!ok || minutes < 0)
            return send(socket, 400, "text/plain", "minutes must be a whole number of at least 0\n");
        m_extraMinutes += minutes;
        updateClock();
        return send(socket, 200, "text/plain", QByteArray::number(m_feed.minute()) + '\n');
    }
    if (path.startsWith(u"/_sim/fixture/"_s) && request.method == "POST") {
        const std::optional<Document> document = documentNamed(path.mid(14));
        if (!document)
            return send(socket, 404, "text/plain", "no such document\n");
        if (request.body.isEmpty())
            m_options.fixtures.erase(*document);
        else
            m_options.fixtures[*document] = request.body;
        return send(socket, 200, "text/plain", "ok\n");
    }
    if (path == u"/_sim/requests"_s)
        return send(socket, 200, "application/json",
                    QJsonDocument(m_requests).toJson(QJsonDocument::Compact));
    if (path == u"/_sim/state"_s) {
        updateClock();
        // What the plan made happen, for checking a client's changes against.
        QJsonArray events;
        // Events carry minutes since the start, so the start is worked back from the present: an
        // event at minute 90 is dated 5400 seconds after it.
        const QDateTime start = m_feed.now().addSecs(-60 * m_feed.minute());
        for (const LiveFeed::Happening& happening : m_feed.happened())
            events.append(QJsonObject{{u"at"_s, start.addSecs(60 * happening.minute).toString(Qt::ISODate)},
                                      {u"kind"_s, LiveFeed::kindName(happening.kind)},
                                      {u"cve_id"_s, happening.cveID}});
        const QJsonObject state{{u"minute"_s, qint64(m_feed.minute())},
                                {u"as_of"_s, m_feed.now().toString(Qt::ISODateWithMs)},
                                {u"ranking"_s, QJsonArray::fromStringList(m_feed.ranking())},
                                {u"events"_s, events}};
        return send(socket, 200, "application/json", QJsonDocument(state).toJson(QJsonDocument::Compact));
    }
    send(socket, 404, "text/plain", "unknown control\n");
}

QByteArray SimServer::contentType(Document document) const
{
    switch (document) {
    case Document::pulse:
    case Document::manifest:
        return "application/json";
    case Document::home:
        return "text/html; charset=utf-8";
    case Document::logo:
        break;
    }
    return "image/png";
}

// A fixture wins over live content and leaves the clock where it is; otherwise the feed is first
// brought up to the present minute. A logo fixture answers for every domain.
QByteArray SimServer::body(Document document, const QString& path)
{
    if (auto fixture = m_options.fixtures.find(document); fixture != m_options.fixtures.end())
        return fixture->second;
    updateClock();
    switch (document) {
    case Document::pulse:
        return m_feed.pulseJSON(siteAddress());
    case Document::home:
        return m_feed.homePage(siteAddress());
    case Document::manifest:
        return m_options.manifest;
    case Document::logo:
        break;
    }
    return logo(QUrl::fromPercentEncoding(path.mid(6).toUtf8()));
}

// Faults that spoil a body (cut, trickle, notutf8) start from body(), so they work on fixtures as
// well as live content. The other faults never produce the document and so leave the clock alone.
void SimServer::serve(QTcpSocket* socket, Document document, const QString& path, bool direct)
{
    const auto found = m_options.faults.find(document);
    const Fault fault = direct || found == m_options.faults.end() ? Fault() : found->second;
    const QByteArray type = contentType(document);

    switch (fault.kind) {
    case Fault::Kind::none:
        return send(socket, 200, type, body(document, path));
    case Fault::Kind::status: {
        QList<std::pair<QByteArray, QByteArray>> extra;
        if (fault.retryAfter)
            extra.append({"Retry-After", *fault.retryAfter});
        return send(socket, fault.status, "text/html; charset=utf-8",
                    "<!doctype html><title>" + reason(fault.status) +
                        "</title><p>The service is having a moment.</p>\n",
                    extra);
    }
    case Fault::Kind::stall:
        return; // the socket stays open and unanswered until the client gives up
    case Fault::Kind::empty204:
        return send(socket, 204, type, QByteArray());
    case Fault::Kind::redirect:
        return send(socket, 302, "text/plain", "moved\n",
                    {{"Location", path.toUtf8() + (path.contains(u'?') ? "&" : "?") + "_sim_direct=1"}});
    case Fault::Kind::notUTF8: {
        QByteArray bytes = body(document, path);
        // Latin-1 bytes amid the page, away from the payload.
        const qsizetype at = std::max<qsizetype>(0, bytes.indexOf("</head>"));
        bytes.insert(at, "<!-- caf\xe9 cr\xe8me \xff -->\n");
        return send(socket, 200, type, bytes);
    }
    case Fault::Kind::garbage:
        // Not HTTP at all.
        socket->write("SSH-2.0-OpenSSH_9.2\r\n\x00\x01\x02 hello\r\n\r\n");
        socket->disconnectFromHost();
        return;
    case Fault::Kind::huge:
        return send(socket, 200, type, QByteArray(32 * 1024 * 1024 + 4096, ' '));
    case Fault::Kind::endless: {
        // A chunked body that never ends, written as fast as the client takes it: only the
        // client's own cap stops it (and, so the simulator always stops too, 4 GiB).
        socket->write("HTTP/1.1 200 OK\r\nServer: vexlo-sim\r\nConnection: close\r\nContent-Type: " + type +
                      "\r\nTransfer-Encoding: chunked\r\n\r\n");
        // Chunk sizes are hexadecimal: 10000 announces 65536 bytes and must match the 0x10000
        // blanks. Being static, the chunk outlives this call for the later refills.
        static const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, ' ') + "\r\n";
        auto sent = std::make_shared<qint64>(0);
        const auto more = [socket, sent] {
            // Refills only while fewer than four chunks, some 256 KiB, are queued, so a slow
            // client does not make the simulator buffer gigabytes.
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < 4 * chunk.size()) {
                if (*sent >= (qint64(4) << 30)) {
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(chunk);
                *sent += chunk.size();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
    }
    case Fault::Kind::cut: {
        const QByteArray bytes = body(document, path);
        // The head announces the full size and half follows: of 1001 bytes 500 are sent.
        // disconnectFromHost() still delivers what is queued, so the client sees a short body
        // rather than none.
        socket->write(head(200, type, bytes.size(), {}));
        socket->write(bytes.left(bytes.size() / 2));
        socket->disconnectFromHost();
        return;
    }
    case Fault::Kind::trickle: {
        const auto bytes = std::make_shared<QByteArray>(body(document, path));
        socket->write(head(200, type, bytes->size(), {}));
        // As a child of the socket the timer goes with it, whether the client leaves early or the
        // body ends.
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, bytes, sent] {
            // The close comes one tick after the last byte: at 500 ms, a body of 10 bytes is out
            // after 5 seconds and the socket closes at 5.5.
            if (*sent >= bytes->size()) {
                socket->disconnectFromHost();
                return;
            }
            socket->write(bytes->mid(*sent, 1));
            ++*sent;
        });
        timer->start(fault.trickleMilliseconds);
        return;
    }
    }
}

// In HTTP, 204 and 304 answers have no body, so they go without type and length here, and send()
// leaves their body out by the same test; the two must agree. The empty line at the end closes the
// head.
QByteArray SimServer::head(int status, const QByteArray& type, qint64 length,
                           const QList<std::pair<QByteArray, QByteArray>>& extra)
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    text += "Server: vexlo-sim\r\nConnection: close\r\nCache-Control: no-store\r\n";
    if (status != 204 && status != 304) {
        text += "Content-Type: " + type + "\r\n";
        text += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    for (const auto& [name, value] : extra)
        text += name + ": " + value + "\r\n";
    return text + "\r\n";
}

void SimServer::send(QTcpSocket* socket, int status, const QByteArray& type, const QByteArray& body,
                     const QList<std::pair<QByteArray, QByteArray>>& extra)
{
    socket->write(head(status, type, body.size(), extra));
    if (status != 204 && status != 304)
        socket->write(body);
    // The socket closes once the queued bytes are out, as the Connection: close header announces,
    // so nothing may be added to the answer after send().
    socket->disconnectFromHost();
}
