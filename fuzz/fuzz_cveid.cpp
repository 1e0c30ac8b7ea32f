// CVE identifiers: a normalised identifier has the one accepted shape and normalises to itself.

#include "feed/dates.h"
#include "fuzzcheck.h"

#include <QString>

namespace {

bool hasCanonicalShape(const QString& id)
{
    if (id.size() < 13 || id.size() > 28 || !id.startsWith(QLatin1String("CVE-")) || id[8] != u'-')
        return false;
    for (qsizetype i = 4; i < id.size(); ++i) {
        if (i == 8)
            continue;
        if (id[i] < u'0' || id[i] > u'9')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QString> id = CVEID::normalized(text);
    FUZZ_CHECK(CVEID::normalized(QStringLiteral(" \n") + text + QStringLiteral("\r\t ")) == id);
    // Letter case never matters for ASCII (other scripts' case maps need not round-trip).
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        FUZZ_CHECK(CVEID::normalized(text.toLower()) == id);
    if (!id)
        return 0;
    FUZZ_CHECK(hasCanonicalShape(*id));
    FUZZ_CHECK(CVEID::normalized(*id) == id);
    return 0;
}
