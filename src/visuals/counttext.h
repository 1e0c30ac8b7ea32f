#pragma once

#include <QLocale>
#include <QString>

// Counts as the user reads them: the locale's digit grouping, and the singular word for exactly 1.
namespace CountText {

QString grouped(qint64 value, const QLocale& locale);
// "1 signal", "1,234 signals".
QString phrase(qint64 value, const QString& singular, const QString& plural, const QLocale& locale);
QString signalCount(qint64 value, const QLocale& locale);

} // namespace CountText
