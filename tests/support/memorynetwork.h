#pragma once

#include <algorithm>
#include <cstring>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStringList>

// A reply answered from memory, at once or when the test releases it.
class MemoryReply final : public QNetworkReply
{
public:
    MemoryReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    void respond(int status, const QByteArray& body, const QByteArray& retryAfter = {})
    {
        if (isFinished())
            return;
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (!retryAfter.isEmpty())
            setRawHeader("Retry-After", retryAfter);
        setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        m_data = body;
        Q_EMIT metaDataChanged();
        if (!m_data.isEmpty())
            Q_EMIT readyRead();
        finish();
    }

    void fail(NetworkError code)
    {
        if (isFinished())
            return;
        setError(code, QStringLiteral("memory network error %1").arg(int(code)));
        Q_EMIT errorOccurred(code);
        finish();
    }

    void abort() override { fail(OperationCanceledError); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_data.size() - m_offset + QNetworkReply::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, qint64(m_data.size()) - m_offset);
        if (count <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_data.constData() + m_offset, size_t(count));
        m_offset += count;
        return count;
    }

private:
    void finish()
    {
        if (isFinished())
            return;
        setFinished(true);
        Q_EMIT finished();
    }

    QByteArray m_data;
    qint64 m_offset = 0;
};

// A network whose answers the test sets per path ("/api/pulse", "/"). With `hold` set, replies
// wait until the test releases them, which is how a test keeps a pass in flight.
class MemoryNetwork final : public QNetworkAccessManager
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        // Anything but NoError fails the reply with that code instead.
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
    };

    using QNetworkAccessManager::QNetworkAccessManager;

    QHash<QString, Answer> answers;
    // A Retry-After header for the answers of a path.
    QHash<QString, QByteArray> retryAfter;
    bool hold = false;
    // Every path requested, in order.
    QStringList requested;

    // The base address itself is requested with an empty path; it is counted as "/".
    static QString pathOf(const QUrl& url) { return url.path().isEmpty() ? QStringLiteral("/") : url.path(); }

    // Answers the oldest held reply for `path` with the current answer; false when none waits.
    bool release(const QString& path)
    {
        for (qsizetype i = 0; i < m_held.size(); ++i) {
            QPointer<MemoryReply> reply = m_held.at(i);
            if (reply && pathOf(reply->url()) == path) {
                m_held.removeAt(i);
                deliver(reply);
                return true;
            }
        }
        return false;
    }

    void releaseAll()
    {
        const QList<QPointer<MemoryReply>> held = std::exchange(m_held, {});
        for (const QPointer<MemoryReply>& reply : held) {
            if (reply)
                deliver(reply);
        }
    }

    int heldCount(const QString& path) const
    {
        return int(std::count_if(m_held.begin(), m_held.end(), [&](const QPointer<MemoryReply>& reply) {
            return reply && pathOf(reply->url()) == path;
        }));
    }

    int requestCount(const QString& path) const { return int(requested.count(path)); }

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice*) override
    {
        auto* reply = new MemoryReply(operation, request, this);
        requested.append(pathOf(request.url()));
        if (hold)
            m_held.append(reply);
        else
            deliver(reply);
        return reply;
    }

private:
    void deliver(MemoryReply* reply)
    {
        const auto found = answers.constFind(pathOf(reply->url()));
        if (found == answers.constEnd()) {
            reply->respond(404, {});
        } else if (found->error != QNetworkReply::NoError) {
            reply->fail(found->error);
        } else {
            reply->respond(found->status, found->body, retryAfter.value(found.key()));
        }
    }

    QList<QPointer<MemoryReply>> m_held;
};
