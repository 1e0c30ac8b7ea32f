/*
 * Prepares raw launch arguments before the command line parses them. One function strips the
 * service option and reports it; the other finds the first positional argument and, if that is a
 * URL, rewrites or drops it.
 */
#include "platform/desktop.h"

#include "integrations/commandline.h"
#include "model/deeplink.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

bool looksLikeURL(const QString& argument)
{
    const qsizetype colon = argument.indexOf(u':');
    // "x:" alone is no scheme worth reading; a scheme is letters first (RFC 3986).
    if (colon < 2 || !argument.at(0).isLetter())
        return false;
    // Strict parsing does not repair malformed text, so such an argument stays an ordinary
    // positional.
    const QUrl url(argument, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty();
}

} // namespace

bool Desktop::takeServiceOption(QStringList& arguments)
{
    // Every occurrence goes, so a repeated option cannot reach the parser.
    return arguments.removeAll(u"--gapplication-service"_s) > 0;
}

QStringList Desktop::launchArguments(const QStringList& arguments)
{
    QStringList result = arguments;
    // Starts at 1 to step over the program name.
    for (qsizetype i = 1; i < result.size(); ++i) {
        const QString& argument = result[i];
        if (argument == u"--"_s)
            break;
        if (argument.startsWith(u'-')) {
            // An option written with "=" carries its own value; otherwise the next argument is
            // skipped, so that a value is not mistaken for the command.
            if (!argument.contains(u'=') && CommandLine::takesValue(argument))
                ++i;
            continue;
        }
        // The first positional is the command, or the launcher's URL.
        if (!looksLikeURL(argument))
            break;
        if (DeepLink::isAddress(argument))
            result.insert(i, u"open"_s);
        else
            result.removeAt(i);
        // Only the first positional is examined. Stopping also matters because `argument` refers
        // into the list that was just changed.
        break;
    }
    return result;
}
