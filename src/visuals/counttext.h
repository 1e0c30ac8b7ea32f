#pragma once

#include <QLocale>
#include <QString>

// Counts as the user reads them: the locale's digit grouping and the language's plural forms.
namespace CountText {

QString grouped(qint64 value, const QLocale& locale);
// "1 signal", "1,234 signals", in the user's language (Language::count for other counts).
QString signalCount(qint64 value, const QLocale& locale);

} // namespace CountText
