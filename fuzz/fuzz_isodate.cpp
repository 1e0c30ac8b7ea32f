// Timestamps: the reader of JSON's UTF-8 agrees with the reader of text, and a result does not
// depend on blanks around the text.

#include "feed/dates.h"
#include "feed/textutil.h"
#include "fuzzcheck.h"

#include <QString>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view utf8(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    const std::optional<Time> parsed = ISODate::parse(text);
    FUZZ_CHECK(parsed == ISODate::parse(text));
    // Invalid UTF-8 reads as replacement characters either way; only well-formed input must agree.
    if (QString::fromUtf8(text.toUtf8()) == text && text.toUtf8() == QByteArrayView(utf8))
        FUZZ_CHECK(ISODate::parseUtf8(utf8) == parsed);
    FUZZ_CHECK(ISODate::parse(QStringLiteral(" \t") + text + QStringLiteral("\t ")) == parsed);

    if (parsed) {
        // A day key names a real day that reads back as its midnight.
        const QString day = DayKey::format(*parsed);
        const std::optional<Time> midnight = DayKey::parse(day);
        FUZZ_CHECK(midnight.has_value());
        FUZZ_CHECK(*midnight <= *parsed && *parsed - *midnight < std::chrono::hours(24));
    }
    return 0;
}
