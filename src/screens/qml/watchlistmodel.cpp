#include "watchlistmodel.h"

#include "model/appmodel.h"
#include "screens/watchlisttext.h"
#include "viewcontext.h"

WatchListModel::WatchListModel(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(&context.model, &AppModel::watchWordsChanged, this, &WatchListModel::changed);
    connect(&context.model, &AppModel::watchMatchesChanged, this, &WatchListModel::changed);
}

WatchListModel::~WatchListModel() = default;

WatchListModel* WatchListModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<WatchListModel>(engine);
}

QString WatchListModel::header()
{
    return WatchListText::header();
}

QString WatchListModel::footer()
{
    return WatchListText::footer();
}

QString WatchListModel::prompt()
{
    return WatchListText::fieldPrompt();
}

QString WatchListModel::addTitle()
{
    return WatchListText::addTitle();
}

QString WatchListModel::noWords()
{
    return WatchListText::noWords();
}

QString WatchListModel::symbol()
{
    return WatchListText::symbol();
}

QStringList WatchListModel::words() const
{
    return m_context.model.watchWords();
}

QString WatchListModel::countText() const
{
    const AppModel& model = m_context.model;
    return model.watchWords().isEmpty()
               ? QString()
               : WatchListText::countText(model.watchWords().size(), model.watchMatches().size());
}

bool WatchListModel::add(const QString& text)
{
    const std::optional<QString> problem = m_context.model.addWatchWords({text});
    setProblem(problem.value_or(QString()));
    return !problem;
}

void WatchListModel::remove(const QString& word)
{
    setProblem(m_context.model.removeWatchWords({word}).value_or(QString()));
}

QString WatchListModel::removeTitle(const QString& word)
{
    return WatchListText::removeTitle(word);
}

void WatchListModel::clearProblem()
{
    setProblem(QString());
}

void WatchListModel::setProblem(const QString& problem)
{
    if (m_problem == problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}
