#pragma once

#include "feed/trendingcve.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class AppModel;

// The fixed documents of demo mode, shipped as the resources ":/demo/pulse.json" and
// ":/demo/board.json", moved in time so that they look current.
namespace DemoContent {

// The demo's present lies this far before the time of loading.
inline constexpr Seconds presentOffset{150};

// Fills `model` with the shipped documents and applies the model's "VexloScreen" switch.
void load(AppModel& model);
// The same with the documents' bytes given; bytes that are empty or do not decode give none.
void load(AppModel& model, const QByteArray& pulseJSON, const QByteArray& boardJSON);

// The featured CVE's position in `cves`: among the first eight, the first with the most coverage
// reports; entries without a board item never win. -1 for an empty list.
qsizetype featuredIndex(const QList<TrendingCVE>& cves);
// The featured CVE, then up to three entries ranked 4 to 15 that are known exploited or heating up.
QStringList savedPicks(const QList<TrendingCVE>& cves);

} // namespace DemoContent
