#include "watchlistmodel.h"

#include "model/appmodel.h"
#include "screens/watchlisttext.h"
#include "service/installedsoftware.h"
#include "viewcontext.h"

#include <QCoro/QCoroTask>
#include <QPointer>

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

QString WatchListModel::suggestTitle()
{
    return WatchListText::suggestTitle();
}

QString WatchListModel::suggestNote()
{
    return WatchListText::suggestNote();
}

QList<WatchSuggestionItem> WatchListModel::suggestions() const
{
    QList<WatchSuggestionItem> items;
    for (const WatchSuggest::Suggestion& suggestion : m_suggestions)
        items.append({suggestion.word, WatchListText::suggestionDetail(suggestion.cveIDs),
                      WatchListText::addSuggestionTitle(suggestion.word)});
    return items;
}

QString WatchListModel::suggestionsStatus() const
{
    if (m_suggesting)
        return WatchListText::suggestingText();
    if (m_databaseRead && m_offeredNone)
        return WatchListText::noSuggestions(*m_databaseRead);
    return {};
}

void WatchListModel::suggest()
{
    if (m_suggesting)
        return;
    m_suggesting = true;
    Q_EMIT suggestionsChanged();
    QCoro::connect(InstalledSoftware::read(), this, [this](const InstalledSoftware::Names& installed) {
        const AppModel& model = m_context.model;
        m_suggestions = WatchSuggest::suggestions(installed.names, model.cves(), model.watchWords());
        m_databaseRead = installed.databases > 0;
        m_offeredNone = m_suggestions.isEmpty();
        m_suggesting = false;
        Q_EMIT suggestionsChanged();
    });
}

void WatchListModel::addSuggestion(const QString& word)
{
    if (!add(word))
        return;
    m_suggestions.removeIf(
        [&word](const WatchSuggest::Suggestion& suggestion) { return suggestion.word == word; });
    Q_EMIT suggestionsChanged();
}
