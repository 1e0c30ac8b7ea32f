// vexlo-sim: a local stand-in for the web service, for running the app and for tests.

#include "simserver.h"
#include "vexloconfig.h"

#include <cstdio>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The text behind --help. It spells out the paths, faults and control calls that
// SimServer::handle(), Fault::parse() and SimServer::control() accept, and nothing ties the two
// together, so a change in any of those has to be repeated here.
const char* description =
    "A local simulator of the vexlo web service, bound to 127.0.0.1 only.\n"
    "\n"
    "Paths:\n"
    "  /api/pulse            the pulse feed (JSON)\n"
    "  /                     the home page, carrying the hot board in\n"
    "                        <script id=\"hot-payload\" type=\"application/json\">\n"
    "  /downloads/mac.json   the update manifest {\"version\", \"build\"}; by default the\n"
    "                        version and build of the vexlo built beside it, so nothing\n"
    "                        newer is offered (--release offers one)\n"
    "  /downloads/linux.json the same manifest for the Linux build\n"
    "  /logo/<domain>        a small generated PNG per domain\n"
    "\n"
    "Modes:\n"
    "  live (default)  about 60 CVEs, ranked by signals in the last 24 hours, that move every\n"
    "                  simulated minute. Each CVE rises, holds and fades over hours; each day\n"
    "                  brings new CVEs, a breakout that takes #1 over some hours, and\n"
    "                  known-exploited additions that climb into the top 10, so the list turns\n"
    "                  over across days (--speed 1440 runs a simulated day a minute).\n"
    "                  Deterministic for a given --seed and minute. vexlo believes a date at\n"
    "                  most a day ahead of its clock: for simulated days in its history, start\n"
    "                  in the past (--speed 1440 --start ten days back reaches now in ten\n"
    "                  minutes).\n"
    "  fixtures        --pulse, --home, --manifest serve those files' exact bytes.\n"
    "\n"
    "Faults (per document: pulse, home, manifest, logo), as DOC=FAULT with FAULT one of\n"
    "  none, CODE or CODE:RETRY-AFTER (e.g. 503:120, 429:1.5, 503:Wed, 21 Oct 2015 07:28:00 GMT),\n"
    "  stall (never answers), trickle or trickle:MS (one byte every MS ms, default 500),\n"
    "  cut (closes the connection mid-body), notutf8 (a page that is not UTF-8),\n"
    "  204 (an empty 204 answer), huge (a body over 32 MiB),\n"
    "  endless (a chunked body that never ends), redirect (302 to itself),\n"
    "  garbage (an answer that is not HTTP).\n"
    "\n"
    "Control (loopback clients only):\n"
    "  GET  /_sim/fault?pulse=503:120&home=none   switch faults at run time\n"
    "  GET  /_sim/advance?minutes=N                move the simulated clock on N minutes\n"
    "  GET  /_sim/state                            minute, as_of, the ranking and the events so far\n"
    "  GET  /_sim/requests                         the last requests with their headers\n"
    "  POST /_sim/fixture/DOC                      serve the posted bytes (empty body: live again)";

// Tells a file that cannot be opened (nullopt) from an empty one (an empty array). The difference
// matters because an empty file given on the command line still becomes a fixture and is served as
// an empty body, whereas an empty POST to /_sim/fixture/DOC removes the fixture.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Prints to stderr, which leaves stdout to the line with the address, and hands back 2 for main()
// to return as the exit code. The temporary stream flushes when it is destroyed at the end of the
// statement.
int fail(const QString& message)
{
    QTextStream(stderr) << "vexlo-sim: " << message << '\n';
    return 2;
}

} // namespace

// Checks the options one after another, collecting them in SimOptions, and returns at the first
// bad one, so the server is built and the port opened only after these checks have passed.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"vexlo-sim"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    parser.addHelpOption();
    const QCommandLineOption portOption(u"port"_s, u"Port to listen on (0: any free port)."_s, u"N"_s,
                                        u"0"_s);
    const QCommandLineOption portFileOption(u"port-file"_s, u"Write the chosen port to FILE."_s, u"FILE"_s);
    const QCommandLineOption seedOption(u"seed"_s, u"Seed of the live content."_s, u"N"_s, u"1"_s);
    const QCommandLineOption speedOption(
        u"speed"_s, u"Run the simulated clock N times faster (0 stops it)."_s, u"N"_s, u"1"_s);
    const QCommandLineOption startOption(u"start"_s, u"Simulated time at launch (ISO 8601; default now)."_s,
                                         u"TIME"_s);
    const QCommandLineOption pulseOption(u"pulse"_s, u"Serve FILE as /api/pulse."_s, u"FILE"_s);
    const QCommandLineOption homeOption(u"home"_s, u"Serve FILE as the home page."_s, u"FILE"_s);
    const QCommandLineOption manifestOption(
        u"manifest"_s, u"Serve FILE as /downloads/mac.json and /downloads/linux.json."_s, u"FILE"_s);
    // A run of the app against the simulator opens on the list, not on an update alert.
    const QString runningRelease =
        QString::fromUtf8(VEXLO_VERSION) + u':' + QString::fromUtf8(VEXLO_BUILD_NUMBER);
    const QCommandLineOption releaseOption(u"release"_s,
                                           u"The manifest's release (default "_s + runningRelease +
                                               u", the vexlo built beside it)."_s,
                                           u"VERSION:BUILD"_s, runningRelease);
    const QCommandLineOption faultOption(u"fault"_s, u"A fault, DOC=FAULT (repeatable)."_s, u"DOC=FAULT"_s);
    parser.addOptions({portOption, portFileOption, seedOption, speedOption, startOption, pulseOption,
                       homeOption, manifestOption, releaseOption, faultOption});
    // Ends the process itself on --help or an unknown option, so the code below sees only a
    // command line the parser has accepted.
    parser.process(app);

    SimOptions options;
    bool ok = false;
    // Checked against 65535 while still a uint, because the later cast to quint16 would wrap:
    // 65536 would turn into 0, which means any free port.
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535)
        return fail(u"--port needs a number from 0 to 65535"_s);
    options.seed = parser.value(seedOption).toULongLong(&ok);
    if (!ok)
        return fail(u"--seed needs a whole number"_s);
    // Zero is allowed and leaves the clock to /_sim/advance alone. A negative speed would make
    // simulated time run backwards, which LiveFeed::advanceTo() does not do.
    options.speed = parser.value(speedOption).toDouble(&ok);
    if (!ok || options.speed < 0)
        return fail(u"--speed needs a number of at least 0"_s);
    options.start = QDateTime::currentDateTimeUtc();
    if (parser.isSet(startOption)) {
        // Qt reads an ISO time without a zone as local time, so a start meant as UTC needs its
        // trailing Z.
        options.start = QDateTime::fromString(parser.value(startOption), Qt::ISODateWithMs);
        if (!options.start.isValid())
            return fail(u"--start needs an ISO 8601 time"_s);
    }
    const std::pair<const QCommandLineOption*, Document> files[] = {{&pulseOption, Document::pulse},
                                                                    {&homeOption, Document::home},
                                                                    {&manifestOption, Document::manifest}};
    for (const auto& [option, document] : files) {
        if (!parser.isSet(*option))
            continue;
        std::optional<QByteArray> bytes = readFile(parser.value(*option));
        if (!bytes)
            return fail(u"cannot read "_s + parser.value(*option));
        // The bytes are read once, at launch: later edits of the file go unnoticed, and a POST to
        // /_sim/fixture/DOC is the way to change them while running.
        options.fixtures[document] = *bytes;
    }
    const QString release = parser.value(releaseOption);
    if (!release.contains(u':'))
        return fail(u"--release needs VERSION:BUILD"_s);
    // The first colon splits the release: 2.1:57 gives version 2.1 and build 57, and in 2.1:57:3
    // the build is 57:3. Both go into the manifest as JSON strings, the build too.
    options.manifest = QJsonDocument(QJsonObject{{u"version"_s, release.section(u':', 0, 0)},
                                                 {u"build"_s, release.section(u':', 1)},
                                                 {u"notes"_s, u"Fixes and improvements."_s}})
                           .toJson(QJsonDocument::Compact);
    // pulse=503:120 splits into the document pulse and the fault 503:120, which Fault::parse()
    // takes apart further. When a document is named twice, the later fault replaces the earlier.
    for (const QString& text : parser.values(faultOption)) {
        const std::optional<Document> document = documentNamed(text.section(u'=', 0, 0));
        const std::optional<Fault> fault = Fault::parse(text.section(u'=', 1));
        if (!document || !fault || !text.contains(u'='))
            return fail(u"bad --fault "_s + text + u" (see --help)"_s);
        options.faults[*document] = *fault;
    }

    SimServer server(std::move(options));
    if (!server.listen(quint16(port)))
        return fail(u"cannot listen on 127.0.0.1:"_s + QString::number(port) + u": "_s +
                    server.errorString());

    // This has to follow listen(): with --port 0 the number is known only once the system has
    // chosen it.
    if (parser.isSet(portFileOption)) {
        // Written whole or not at all, so a reader that sees the file sees the port.
        QSaveFile file(parser.value(portFileOption));
        // commit() puts the finished file in place under its name; if any of the three steps
        // fails, a file already there is left as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(server.port()) + '\n') < 0 ||
            !file.commit())
            return fail(u"cannot write "_s + parser.value(portFileOption));
    }
    std::printf("vexlo-sim listening on http://127.0.0.1:%u\n", unsigned(server.port()));
    // Stdout is buffered in blocks when it goes to a pipe, so without the flush a script waiting
    // for this line would not see it while the server runs.
    std::fflush(stdout);
    return app.exec();
}
