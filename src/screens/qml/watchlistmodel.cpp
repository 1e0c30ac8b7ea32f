/*
 * Keeps one snapshot of the watch list section for QML and emits changed() when replaceContent
 * reports a difference. Model signals and edits to the local state all lead to update(), which has
 * read() rebuild the whole content. The words and matches stay in AppModel; the problem text and
 * the suggestion state live here, so code that alters those must call update() itself.
 */
#include "watchlistmodel.h"

#include "model/appmodel.h"
#include "screens/watchlisttext.h"
#include "service/installedsoftware.h"
#include "viewcontext.h"

#include <QCoro/QCoroTask>
#include <QPointer>

WatchListModel::WatchListModel(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(&context.model, &AppModel::watchWordsChanged, this, &WatchListModel::update);
    connect(&context.model, &AppModel::watchMatchesChanged, this, &WatchListModel::update);
    // Filled directly rather than through update(), since nothing can be connected to changed()
    // yet.
    m_content = read();
}

WatchListModel::~WatchListModel() = default;

WatchListModel* WatchListModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<WatchListModel>(engine);
}

void WatchListModel::update()
{
    if (replaceContent(m_content, read()))
        Q_EMIT changed();
}

WatchListContent WatchListModel::read() const
{
    const AppModel& model = m_context.model;
    WatchListContent c;
    c.header = WatchListText::header();
    c.footer = WatchListText::footer();
    c.prompt = WatchListText::fieldPrompt();
    c.addTitle = WatchListText::addTitle();
    c.noWords = WatchListText::noWords();
    c.symbol = WatchListText::symbol();
    for (const QString& word : model.watchWords())
        c.words.append(WatchWordItem{word, WatchListText::removeTitle(word)});
    if (!model.watchWords().isEmpty())
        c.countText = WatchListText::countText(model.watchWords().size(), model.watchMatches().size());
    c.problem = m_problem;
    c.suggestTitle = WatchListText::suggestTitle();
    c.suggestNote = WatchListText::suggestNote();
    c.suggesting = m_suggesting;
    for (const WatchSuggest::Suggestion& suggestion : m_suggestions)
        c.suggestions.append({suggestion.word, WatchListText::suggestionDetail(suggestion.cveIDs),
                              WatchListText::addSuggestionTitle(suggestion.word)});
    // A running read hides the outcome of an earlier one, whose flags and suggestions stay until
    // the new result replaces them.
    if (m_suggesting)
        c.suggestionsStatus = WatchListText::suggestingText();
    else if (m_databaseRead && m_offeredNone)
        c.suggestionsStatus = WatchListText::noSuggestions(*m_databaseRead);
    return c;
}

bool WatchListModel::add(const QString& text)
{
    const std::optional<QString> problem = m_context.model.addWatchWords({text});
    // No value means the model reported no problem, so the empty text clears the message of an
    // earlier attempt.
    setProblem(problem.value_or(QString()));
    return !problem;
}

void WatchListModel::remove(const QString& word)
{
    setProblem(m_context.model.removeWatchWords({word}).value_or(QString()));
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
    update();
}

void WatchListModel::suggest()
{
    if (m_suggesting)
        return;
    m_suggesting = true;
    update();
    // The result arrives later; with this as context, the callback is not run once the object is
    // gone.
    QCoro::connect(InstalledSoftware::read(), this, [this](const InstalledSoftware::Names& installed) {
        const AppModel& model = m_context.model;
        m_suggestions = WatchSuggest::suggestions(installed.names, model.cves(), model.watchWords());
        m_databaseRead = installed.databases > 0;
        // Fixed when the read ends: if two suggestions are offered and both get added, the list is
        // empty but this stays false, so the line for no suggestions does not appear.
        m_offeredNone = m_suggestions.isEmpty();
        m_suggesting = false;
        update();
    });
}

void WatchListModel::addSuggestion(const QString& word)
{
    if (!add(word))
        return;
    m_suggestions.removeIf(
        [&word](const WatchSuggest::Suggestion& suggestion) { return suggestion.word == word; });
    // A model signal during add() would refresh the content while the suggestion is still listed,
    // so the removal needs its own update.
    update();
}
