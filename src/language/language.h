#pragma once

#include <functional>
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the texts are shown in: the desktop's choice among the catalogues vexlo has, or
// English. Numbers and dates follow the locale (QLocale), not this.
namespace Language {

// The languages the environment asks for, most wanted first, read as gettext reads them:
// LANGUAGE (a colon-separated list) unless the messages locale is C or POSIX, then the first
// set of LC_ALL, LC_MESSAGES and LANG. Codesets and modifiers are dropped ("de_DE").
QStringList wanted(const std::function<QString(const char*)>& environment);

// The catalogue to load for `wanted` among `available` (names like "de"), or empty for English:
// each wanted language tried as it stands, then without its territory; the first English one
// or the end of the list means English.
QString choose(const QStringList& wanted, const QStringList& available);

// The languages vexlo has catalogues for, besides English.
QStringList available();

// Installs Qt's own catalogue and vexlo's for the environment's language on the running
// application; returns the language chosen, empty for English. Loading nothing is not an error:
// a language vexlo lacks shows English.
QString install();

// A count's text in the current language, the count in `locale`'s digits ("1,234 signals",
// "1.234 Signale"). Mark `source` for lupdate where it is written:
//     Language::count("Context", QT_TRANSLATE_N_NOOP("Context", "%n signals"), n, locale)
// (Qt's own %n has no digit grouping, and %Ln only the default locale's.)
QString count(const char* context, const char* source, qint64 n, const QLocale& locale,
              const char* disambiguation = nullptr);

// A count as the translator's plural forms take it (an int), keeping its last digits, which are
// what plural rules look at.
int pluralCount(qint64 n);

// Installs the catalogue at `path` (a .qm file) ahead of all others; false when it does not load.
bool installCatalogue(const QString& path);

} // namespace Language
