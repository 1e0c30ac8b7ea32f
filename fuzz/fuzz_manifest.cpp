// The update manifest: a release or nothing, the same every time, and the build comparison is
// a consistent order for whatever build texts a manifest can carry.

#include "fuzzcheck.h"
#include "integrations/macupdates.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const std::optional<MacUpdates::Release> release = MacUpdates::Release::decode(bytes);
    FUZZ_CHECK(MacUpdates::Release::decode(bytes.toByteArray()) == release);

    // Whatever the manifest held, the build comparison is antisymmetric and reflexive.
    const QString other = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size / 2));
    const QString build = release ? release->build
                                  : QString::fromUtf8(reinterpret_cast<const char*>(data + size / 2),
                                                      qsizetype(size - size / 2));
    const int forward = MacUpdates::compareBuilds(build, other);
    const int backward = MacUpdates::compareBuilds(other, build);
    FUZZ_CHECK((forward > 0) == (backward < 0));
    FUZZ_CHECK((forward == 0) == (backward == 0));
    FUZZ_CHECK(MacUpdates::compareBuilds(build, build) == 0);
    return 0;
}
