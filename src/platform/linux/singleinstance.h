#pragma once

#include <optional>
#include <QDBusConnection>
#include <QString>

namespace CommandLine {
struct Invocation;
}

// One process runs the application: the first owns the bus name, later launches hand their link
// or command to it and end.
namespace SingleInstance {

enum class Claim
{
    owned,
    taken,
    noBus
};

enum class Handing
{
    // The owner keeps the name for as long as it runs.
    keeps,
    // The owner lets a successor take the name from it (a bus-started service).
    yields,
    // Takes the name from an owner that yields it.
    takesOver
};

// Asks for the application's bus name without queueing for it.
Claim claim(QDBusConnection connection, const QString& name, Handing handing = Handing::keeps);

// The link a window launch hands over: `open`'s link (a bare identifier as its vexlo:// link),
// vexlo://map for `map`, nothing for the bare program, which only brings the window up.
std::optional<QString> forwardedLink(const CommandLine::Invocation& invocation);

struct Outcome
{
    int exitCode = 0;
    // Said on standard error when the hand-over did not work out; empty otherwise.
    QString message;
    // The running instance's answer, for standard output.
    QString answer = {};
};

// Hands `invocation` to the process that owns `name`. A web or vexlo address that is not one of
// the application's links only brings the running window up.
Outcome handOver(QDBusConnection connection, const QString& name, const CommandLine::Invocation& invocation);

// Hands `vexlo save ID` to the process that owns `name`, whose model is then the one that saves.
// Nothing when no process owns the name (the bus never starts one for this) or it ended before
// answering, or when it does not take `id` as an identifier: the command line then goes on by
// itself.
std::optional<Outcome> save(QDBusConnection connection, const QString& name, const QString& id);

} // namespace SingleInstance
