/*
 * Launches the simulator as a child process, learns its port by polling a file in a temporary
 * directory, and then talks to it over plain blocking sockets. A successful start() must come
 * first, since url() and both request calls use the port it stores. Each request opens its own
 * connection, so no socket state carries over between calls.
 */
#include "simprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QThread>

using namespace Qt::StringLiterals;

SimProcess::SimProcess(QStringList arguments) : m_arguments(std::move(arguments)) {}

SimProcess::~SimProcess()
{
    // This runs before the members are destroyed, so the child is killed while the directory
    // holding its port file still exists.
    stop();
}

QString SimProcess::executable()
{
    return QString::fromUtf8(VEXLO_SIM_EXECUTABLE);
}

bool SimProcess::start(int timeoutMs)
{
    const QString portFile = m_dir.filePath(u"port"_s);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(executable(), QStringList{u"--port"_s, u"0"_s, u"--port-file"_s, portFile} + m_arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly)) {
            bool ok = false;
            // A file that exists but is still empty fails toUInt, leaving `ok` false, so the loop
            // polls again.
            m_port = quint16(file.readAll().trimmed().toUInt(&ok));
            if (ok && m_port != 0)
                return true;
        }
        if (m_process.state() == QProcess::NotRunning) {
            m_error = u"vexlo-sim exited with code %1"_s.arg(m_process.exitCode());
            return false;
        }
        QThread::msleep(5);
    }
    m_error = u"vexlo-sim did not name its port in time"_s;
    stop();
    return false;
}

void SimProcess::stop()
{
    // Makes repeated calls harmless, such as the destructor running after an explicit stop().
    if (m_process.state() == QProcess::NotRunning)
        return;
    // QProcess signals the child it started, by its PID, and nothing else.
    m_process.kill();
    m_process.waitForFinished(5'000);
}

QUrl SimProcess::url() const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(u"127.0.0.1"_s);
    url.setPort(m_port);
    return url;
}

QByteArray SimProcess::control(const QString& pathAndQuery) const
{
    return request("GET", pathAndQuery, {});
}

QByteArray SimProcess::post(const QString& path, const QByteArray& body) const
{
    return request("POST", path, body);
}

QByteArray SimProcess::request(const QByteArray& method, const QString& path, const QByteArray& body) const
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    if (!socket.waitForConnected(5'000))
        return {};
    socket.write(method + ' ' + QUrl(path).toEncoded() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    QByteArray answer;
    // The simulator closes the connection after each answer.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5'000))
        answer += socket.readAll();
    // Bytes that arrive together with the close end the loop while still buffered; this collects
    // them.
    answer += socket.readAll();
    const qsizetype end = answer.indexOf("\r\n\r\n");
    // Any 2xx status passes. A 204 with no body also yields an empty array, so callers can't tell
    // it from a failure.
    if (!answer.startsWith("HTTP/1.1 2") || end < 0)
        return {};
    return answer.mid(end + 4);
}
