#include "counttext.h"

#include "language/language.h"

using namespace Qt::Literals::StringLiterals;

namespace CountText {

QString grouped(qint64 value, const QLocale& locale)
{
    return locale.toString(value);
}

QString signalCount(qint64 value, const QLocale& locale)
{
    //: A count of signals (references, posts and links) in one place or hour
    return Language::count("CountText", QT_TRANSLATE_N_NOOP("CountText", "%n signals"), value, locale);
}

} // namespace CountText
