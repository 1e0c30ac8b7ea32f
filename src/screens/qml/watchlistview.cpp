/*
 * Offers the watch list to QML as separate values, with no copy of the words kept here. Each read
 * of the words or the count goes to AppModel, whose two signals are passed on as changed(). The
 * one state held is the problem text of the last edit, which has its own signal, so a rejected
 * word does not make the list look changed.
 */
#include "watchlistview.h"

#include "model/appmodel.h"
#include "screens/watchlisttext.h"
#include "viewcontext.h"

WatchListView::WatchListView(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(&context.model, &AppModel::watchWordsChanged, this, &WatchListView::changed);
    connect(&context.model, &AppModel::watchMatchesChanged, this, &WatchListView::changed);
}

WatchListView::~WatchListView() = default;

WatchListView* WatchListView::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<WatchListView>(engine);
}

QString WatchListView::header()
{
    return WatchListText::header();
}

QString WatchListView::footer()
{
    return WatchListText::footer();
}

QString WatchListView::prompt()
{
    return WatchListText::fieldPrompt();
}

QString WatchListView::addTitle()
{
    return WatchListText::addTitle();
}

QString WatchListView::noWords()
{
    return WatchListText::noWords();
}

QString WatchListView::symbol()
{
    return WatchListText::symbol();
}

QStringList WatchListView::words() const
{
    return m_context.model.watchWords();
}

QString WatchListView::countText() const
{
    const AppModel& model = m_context.model;
    // With no words the text is empty, so a count of zero is not shown.
    return model.watchWords().isEmpty()
               ? QString()
               : WatchListText::countText(model.watchWords().size(), model.watchMatches().size());
}

bool WatchListView::add(const QString& text)
{
    const std::optional<QString> problem = m_context.model.addWatchWords({text});
    // Success yields an empty text, which also clears the problem left by an earlier attempt.
    setProblem(problem.value_or(QString()));
    return !problem;
}

void WatchListView::remove(const QString& word)
{
    setProblem(m_context.model.removeWatchWords({word}).value_or(QString()));
}

QString WatchListView::removeTitle(const QString& word)
{
    return WatchListText::removeTitle(word);
}

void WatchListView::clearProblem()
{
    setProblem(QString());
}

void WatchListView::setProblem(const QString& problem)
{
    // Clearing an already empty problem, as on repeated calls of clearProblem(), emits nothing.
    if (m_problem == problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}
