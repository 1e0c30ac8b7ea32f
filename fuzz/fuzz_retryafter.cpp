// The Retry-After rule of the service client: which statuses mean "unavailable", and which
// header texts give a number of seconds. The rule is private to the client, so its source is
// compiled into this target.

#include "../src/service/vexloclient.cpp"
#include "fuzzcheck.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// The same rule written another way: the C library's reading of a decimal or exponent literal,
// which must take up the whole text and give a finite value.
std::optional<double> reference(const std::string& text)
{
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    for (char c : text) {
        // strtod also reads hexadecimal floats, infinity and NaN, which the rule does not allow.
        if (c == 'x' || c == 'X' || c == 'n' || c == 'N' || c == 'i' || c == 'I' || c == '\0')
            return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int status = int(data[0]) * 4 + (data[1] & 3);
    const QByteArray header(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    const VexloClient::Failure failure = classifyStatus(status, header);
    const bool unavailable = status == 429 || status == 502 || status == 503 || status == 504;
    if (!unavailable) {
        FUZZ_CHECK(failure == VexloClient::Failure::http(status));
        return 0;
    }
    FUZZ_CHECK(failure.kind == VexloClient::Failure::Case::unavailable && failure.status == 0);
    const std::optional<double> expected = reference(header.toStdString());
    const std::optional<double> seconds = failure.retryAfter;
    if (seconds.has_value() != expected.has_value()) {
        // A literal too small for a double reads as zero in one and as out of range in the other.
        FUZZ_CHECK(expected && errno == ERANGE);
        return 0;
    }
    FUZZ_CHECK(!seconds || *seconds == *expected);
    return 0;
}
