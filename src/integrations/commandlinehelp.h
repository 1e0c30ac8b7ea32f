#pragma once

#include <QString>

// `vexlo --help`, the manual page vexlo(1) and the shell completions, written from the one
// description of the command line (commandlinedescription.h); the options it marks unlisted are
// said nowhere.
namespace CommandLineHelp {

// `vexlo --help`.
QString helpText();
// vexlo(1) in the man macros; `version` goes in the page's footer and `date` (yyyy-MM-dd, the
// release's) beside it.
QString manPage(const QString& version, const QString& date);
QString bashCompletion();
QString zshCompletion();
QString fishCompletion();

// Text as roff prints it literally: backslashes, hyphens and a leading dot or quote escaped.
QString roffEscaped(const QString& text);

} // namespace CommandLineHelp
