/*
 * Works out the lines that explain a CVE's attention from its board entry, today's signals and the
 * peaks of earlier days. The context comes either from the constructor or, for an object made in
 * QML, from componentComplete(). Until attach() has run, update() does nothing, so an id set
 * earlier takes effect when attach() calls it. After that, a new id or a model signal recomputes
 * the lines.
 */
#include "whytrendingmodel.h"

#include "history/historystore.h"
#include "model/appmodel.h"
#include "model/clock.h"
#include "screens/sincelastlook.h"
#include "viewcontext.h"

WhyTrendingModel::WhyTrendingModel(QObject* parent) : QObject(parent) {}

WhyTrendingModel::WhyTrendingModel(ViewContext& context, QObject* parent) : QObject(parent)
{
    attach(context);
}

void WhyTrendingModel::componentComplete()
{
    if (m_context)
        return;
    if (ViewContext* context = ViewContext::of(this))
        attach(*context);
}

void WhyTrendingModel::attach(ViewContext& context)
{
    m_context = &context;
    for (auto signal : {&AppModel::cvesChanged, &AppModel::historyRecorded})
        connect(&context.model, signal, this, &WhyTrendingModel::update);
    update();
}

void WhyTrendingModel::setCveID(const QString& id)
{
    if (id == m_cveID)
        return;
    m_cveID = id;
    Q_EMIT cveIDChanged();
    update();
}

QString WhyTrendingModel::title()
{
    return WhyTrendingCard::title();
}

void WhyTrendingModel::update()
{
    if (!m_context)
        return;
    const AppModel& model = m_context->model;
    const Time now = m_context->clock.now();
    const std::optional<TrendingCVE> cve = model.cve(m_cveID);
    QList<WhyLineItem> lines;
    // An id the model does not know leaves the lines empty, which also clears those of the
    // previous id.
    if (cve) {
        // The usual level is measured on the days before the list's own day.
        QList<qint64> peaks;
        if (HistoryStore* history = model.history()) {
            // The day follows the list, not the clock: a list dated the 9th but read on the 10th
            // makes the 9th today, and its peak is left out.
            const Time today = HistoryStore::dayOf(model.pulse() ? model.pulse()->asOf : now);
            for (const HistoryDay& day :
                 history->days(m_cveID, today - std::chrono::days(Changes::lookbackDays), today))
                if (day.day < today)
                    peaks.append(day.peakSignals);
        }
        // Without a pulse the count is passed as absent rather than as zero.
        const std::optional<qint64> signalsToday =
            cve->pulse ? std::optional(cve->signalsToday()) : std::nullopt;
        for (const WhyTrending::Line& line :
             WhyTrending::lines(WhyTrendingCard::evidence(cve->board, signalsToday, peaks), now))
            lines.append({line.text, line.isWarning});
    }
    if (lines == m_lines)
        return;
    m_lines = std::move(lines);
    Q_EMIT changed();
}
