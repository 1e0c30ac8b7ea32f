/*
 * Fills an application model with the demo's documents and brings it to the screen a demo launch
 * asks for. The bytes are decoded, rebased on a present shortly before the model's clock and
 * handed to the model. The list is then read back from the model to choose the saved CVEs and the
 * selection, so the documents have to be loaded before anything is picked.
 */
#include "model/democontent.h"

#include "model/appmodel.h"

#include <QFile>

using namespace Qt::StringLiterals;

// Resources of a static library are only linked in when something references them (and the
// macro must be used outside any namespace).
static void initializeDemoResources()
{
    Q_INIT_RESOURCE(demo);
}

namespace {

QByteArray resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

qsizetype reportCount(const TrendingCVE& entry)
{
    return entry.board ? entry.board->reports.size() : 0;
}

} // namespace

void DemoContent::load(AppModel& model)
{
    initializeDemoResources();
    load(model, resource(u":/demo/pulse.json"_s), resource(u":/demo/board.json"_s));
}

void DemoContent::load(AppModel& model, const QByteArray& pulseJSON, const QByteArray& boardJSON)
{
    // With an offset of 150 seconds, a model clock at 12:00:00 gives a present of 11:57:30.
    const Time present = model.now() - toDuration(presentOffset);
    std::optional<Pulse> pulse = pulseJSON.isEmpty() ? std::nullopt : Pulse::decode(pulseJSON, present);
    std::optional<HotBoard> board = boardJSON.isEmpty() ? std::nullopt : HotBoard::decode(boardJSON);
    if (pulse) {
        // Rebasing replaces the pulse, so its old time is kept first: the board is moved from that
        // time to the present. Without a pulse there is no such reference and the board stays as
        // decoded.
        const Time readAsOf = pulse->asOf;
        pulse = pulse->rebased(present);
        if (board)
            board = board->rebased(readAsOf, present);
    }
    model.loadDemo(std::move(pulse), std::move(board));

    const QList<TrendingCVE>& cves = model.cves();
    if (cves.isEmpty())
        return;
    const QStringList picks = savedPicks(cves);
    model.setSaved(picks);

    const QString screen = model.launchScreen();
    // The list is not empty here, so savedPicks() holds at least the featured CVE and first() has
    // an element to return.
    if (screen == u"detail"_s)
        model.setSelectedID(picks.first());
    else if (screen == u"map"_s)
        model.setMapPresented(true);
    else if (screen == u"saved"_s)
        model.setFilter(ListFilter::Saved);
    else if (screen == u"settings"_s)
        model.setSettingsPresented(true);
}

qsizetype DemoContent::featuredIndex(const QList<TrendingCVE>& cves)
{
    if (cves.isEmpty())
        return -1;
    qsizetype best = 0;
    const qsizetype end = std::min<qsizetype>(cves.size(), 8);
    for (qsizetype i = 1; i < end; ++i) {
        // The strict comparison keeps the earlier entry on a tie: report counts of 2, 5 and 5 give
        // index 1. When none of these entries has a report, the starting index 0 stands.
        if (cves.at(i).board && reportCount(cves.at(i)) > reportCount(cves.at(best)))
            best = i;
    }
    return best;
}

QStringList DemoContent::savedPicks(const QList<TrendingCVE>& cves)
{
    const qsizetype featured = featuredIndex(cves);
    if (featured < 0)
        return {};
    QStringList picks{cves.at(featured).cveID};
    const qsizetype end = std::min<qsizetype>(cves.size(), 15);
    // Index 3 is the fourth entry. The limit of 4 counts the featured CVE already in the list,
    // which leaves room for three more.
    for (qsizetype i = 3; i < end && picks.size() < 4; ++i) {
        // The featured CVE may itself sit among these ranks; it is saved once.
        if (i != featured && (cves.at(i).inKEV() || cves.at(i).isHeatingUp()))
            picks.append(cves.at(i).cveID);
    }
    return picks;
}
