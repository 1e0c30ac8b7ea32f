#pragma once

#include "livefeed.h"

#include <map>
#include <optional>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

enum class Document
{
    pulse,
    home,
    manifest,
    logo
};

// What a document's answer does instead of the normal one.
struct Fault
{
    enum class Kind
    {
        none,
        status,
        stall,
        trickle,
        cut,
        notUTF8,
        empty204,
        huge,
        endless,
        redirect,
        garbage
    };

    Kind kind = Kind::none;
    int status = 0;
    std::optional<QByteArray> retryAfter; // raw header text
    int trickleMilliseconds = 500;

    // "none", "503", "503:120", "429:Wed, 21 Oct 2015 07:28:00 GMT", "stall", "trickle",
    // "trickle:200", "cut", "notutf8", "204", "huge", "endless", "redirect", "garbage".
    static std::optional<Fault> parse(const QString& text);
    QString text() const;
};

std::optional<Document> documentNamed(const QString& name);

struct SimOptions
{
    quint64 seed = 1;
    double speed = 1; // simulated seconds per real second; 0 stops the clock
    QDateTime start;  // simulated time at launch
    std::map<Document, QByteArray> fixtures;
    std::map<Document, Fault> faults;
    QByteArray manifest;
};

// A small HTTP/1.1 server on 127.0.0.1 that answers like the web service and can misbehave on
// purpose. It closes every connection after one answer.
class SimServer : public QObject
{
    Q_OBJECT
public:
    explicit SimServer(SimOptions options, QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

private:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };

    void accept();
    void read(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const Request& request);
    void control(QTcpSocket* socket, const Request& request, const QString& path, const QUrlQuery& query);
    void serve(QTcpSocket* socket, Document document, const QString& path, bool direct);
    QByteArray body(Document document, const QString& path);
    QByteArray contentType(Document document) const;
    void updateClock();
    QString siteAddress() const;

    static void send(QTcpSocket* socket, int status, const QByteArray& type, const QByteArray& body,
                     const QList<std::pair<QByteArray, QByteArray>>& extra = {});
    static QByteArray head(int status, const QByteArray& type, qint64 length,
                           const QList<std::pair<QByteArray, QByteArray>>& extra);

    SimOptions m_options;
    QTcpServer m_server;
    LiveFeed m_feed;
    QElapsedTimer m_elapsed;
    qint64 m_extraMinutes = 0;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QJsonArray m_requests;
};
