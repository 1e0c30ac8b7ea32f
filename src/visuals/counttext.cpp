/*
 * Turns counts into the text a user reads: signalCount supplies both words, phrase picks one, and
 * grouped writes the digits for the locale.
 */
#include "counttext.h"

using namespace Qt::Literals::StringLiterals;

namespace CountText {

QString grouped(qint64 value, const QLocale& locale)
{
    return locale.toString(value);
}

QString phrase(qint64 value, const QString& singular, const QString& plural, const QLocale& locale)
{
    return grouped(value, locale) + u' ' + (value == 1 ? singular : plural);
}

QString signalCount(qint64 value, const QLocale& locale)
{
    return phrase(value, u"signal"_s, u"signals"_s, locale);
}

} // namespace CountText
