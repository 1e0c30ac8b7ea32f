#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// Runs vexlo-sim on a free loopback port for one test and stops it, by its own PID, when done.
class SimProcess
{
public:
    // `arguments` are passed to vexlo-sim besides --port 0 and --port-file.
    explicit SimProcess(QStringList arguments = {});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Starts the simulator and waits (up to `timeoutMs`) until it names its port.
    bool start(int timeoutMs = 10'000);
    void stop();

    quint16 port() const { return m_port; }
    QUrl url() const; // http://127.0.0.1:<port>
    qint64 pid() const { return m_process.processId(); }
    QString errorString() const { return m_error; }

    // One blocking request on the control path, e.g. control("/_sim/fault?pulse=503").
    // Returns the answer's body, or an empty array on failure.
    QByteArray control(const QString& pathAndQuery) const;
    // POSTs `body` to the control path (e.g. "/_sim/fixture/pulse").
    QByteArray post(const QString& path, const QByteArray& body) const;

    static QString executable();

private:
    QByteArray request(const QByteArray& method, const QString& path, const QByteArray& body) const;

    QStringList m_arguments;
    QProcess m_process;
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QString m_error;
};
