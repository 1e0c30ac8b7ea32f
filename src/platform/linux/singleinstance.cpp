/*
 * Settles over D-Bus which process owns the application's name, and passes a later launch's work
 * to that owner. claim asks for the name; when another process holds it, handOver sends the link
 * built by forwardedLink, or a plain Activate, and turns the replies into an exit code and
 * message. save takes its own route through the automation interface and returns nothing when the
 * command line has to do the saving. No state is kept between calls, and each call to the owner
 * blocks for at most handOverTimeoutMs.
 */
#include "platform/linux/singleinstance.h"

#include "integrations/commandline.h"
#include "model/deeplink.h"
#include "platform/linux/dbustypes.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
} // namespace

namespace {
constexpr int handOverTimeoutMs = 10'000;
} // namespace

SingleInstance::Claim SingleInstance::claim(QDBusConnection connection, const QString& name, Handing handing)
{
    // Without a session there is no interface object to ask, so this test also guards the
    // dereference below.
    if (!connection.isConnected() || !connection.interface())
        return Claim::noBus;
    // Replacement needs both sides: takesOver succeeds only against an owner that registered with
    // yields. An owner that used keeps, or itself took the name over, cannot be displaced.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        connection.interface()->registerService(
            name,
            handing == Handing::takesOver ? QDBusConnectionInterface::ReplaceExistingService
                                          : QDBusConnectionInterface::DontQueueService,
            handing == Handing::yields ? QDBusConnectionInterface::AllowReplacement
                                       : QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return Claim::noBus;
    // A refusal is a valid reply with another value, so it means taken, while a failed call was
    // already reported as noBus.
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? Claim::owned : Claim::taken;
}

std::optional<QString> SingleInstance::forwardedLink(const CommandLine::Invocation& invocation)
{
    switch (invocation.subcommand) {
    case CommandLine::Subcommand::map:
        return u"vexlo://map"_s;
    case CommandLine::Subcommand::open: {
        const QUrl url(invocation.text, QUrl::StrictMode);
        if (invocation.text.contains(u':') && url.isValid() && !url.scheme().isEmpty())
            return invocation.text;
        // An identifier travels as the path of a vexlo link, encoded so it stays one segment.
        return u"vexlo://cve/"_s + QString::fromLatin1(QUrl::toPercentEncoding(invocation.text));
    }
    default:
        return std::nullopt;
    }
}

namespace {

QDBusMessage callApplication(QDBusConnection& connection, const QString& name, const QString& method,
                             const std::optional<QString>& link)
{
    QDBusMessage message = QDBusMessage::createMethodCall(name, DBusNames::applicationPath(),
                                                          DBusNames::applicationInterface(), method);
    if (link)
        message << *link;
    // A timeout comes back as an error message, not as a null reply, so callers need only compare
    // the type with ReplyMessage.
    return connection.call(message, QDBus::Block, handOverTimeoutMs);
}

SingleInstance::Outcome unanswered(const QDBusMessage& reply)
{
    return {CommandLine::exitFailed,
            Tr::tr("vexlo: the running vexlo did not answer: %1").arg(reply.errorMessage())};
}

} // namespace

SingleInstance::Outcome SingleInstance::handOver(QDBusConnection connection, const QString& name,
                                                 const CommandLine::Invocation& invocation)
{
    const std::optional<QString> link = forwardedLink(invocation);
    QDBusMessage reply = callApplication(connection, name, link ? u"Open"_s : u"Activate"_s, link);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return unanswered(reply);
    // The owner answers Open with a bool; a reply without arguments counts as a refusal.
    if (link && (reply.arguments().isEmpty() || !reply.arguments().first().toBool())) {
        if (invocation.subcommand != CommandLine::Subcommand::open || !DeepLink::isAddress(invocation.text))
            return {CommandLine::exitUsage,
                    Tr::tr("vexlo: not a CVE identifier or a vexlo link: %1").arg(invocation.text)};
        // The refused text is an address all the same, so a second call without a link raises the
        // window and the launch still ends with exitOK.
        reply = callApplication(connection, name, u"Activate"_s, std::nullopt);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return unanswered(reply);
    }
    return {CommandLine::exitOK, {}};
}

std::optional<SingleInstance::Outcome> SingleInstance::save(QDBusConnection connection, const QString& name,
                                                            const QString& id)
{
    if (!connection.isConnected() || !connection.interface())
        return std::nullopt;
    const QDBusReply<bool> running = connection.interface()->isServiceRegistered(name);
    // A failed query is treated like an absent owner: the caller saves by itself.
    if (!running.isValid() || !running.value())
        return std::nullopt;
    QDBusMessage message = QDBusMessage::createMethodCall(name, DBusNames::applicationPath(),
                                                          DBusNames::automationInterface(), u"SaveCVE"_s);
    message << id;
    // A save is never a reason to start the application: without it the command line saves.
    message.setAutoStartService(false);
    const QDBusMessage reply = connection.call(message, QDBus::Block, handOverTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        const QString answer = reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
        return Outcome{CommandLine::exitOK, {}, answer};
    }
    const QString error = reply.errorName();
    // The first two errors mean the name lost its owner after the check above; the third means the
    // owner rejected the identifier. All three leave the work to the caller.
    if (error == u"org.freedesktop.DBus.Error.ServiceUnknown"_s ||
        error == u"org.freedesktop.DBus.Error.NameHasNoOwner"_s || error == DBusNames::invalidArgumentError())
        return std::nullopt;
    if (error == DBusNames::notStoredError())
        return Outcome{CommandLine::exitFailed, u"vexlo: "_s + reply.errorMessage()};
    // Other errors, a timeout among them, end as a failure and not as nullopt, because the owner
    // may still have received the request.
    return unanswered(reply);
}
