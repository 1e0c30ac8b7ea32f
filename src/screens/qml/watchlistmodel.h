#pragma once

#include "insight/watchsuggest.h"
#include "viewitems.h"

#include <optional>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

struct ViewContext;

// A word of the watch list, with its remove button's accessible name.
struct WatchWordItem
{
    Q_GADGET
    QML_VALUE_TYPE(watchWordItem)
    Q_PROPERTY(QString word MEMBER word CONSTANT)
    Q_PROPERTY(QString removeName MEMBER removeName CONSTANT)
public:
    QString word;
    QString removeName;
    bool operator==(const WatchWordItem&) const = default;
};

// Everything the settings' watch list section shows, made by the rules in one go.
struct WatchListContent
{
    Q_GADGET
    QML_VALUE_TYPE(watchListContent)
    Q_PROPERTY(QString header MEMBER header CONSTANT)
    Q_PROPERTY(QString footer MEMBER footer CONSTANT)
    Q_PROPERTY(QString prompt MEMBER prompt CONSTANT)
    Q_PROPERTY(QString addTitle MEMBER addTitle CONSTANT)
    Q_PROPERTY(QString noWords MEMBER noWords CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QList<WatchWordItem> words MEMBER words CONSTANT)
    Q_PROPERTY(QString countText MEMBER countText CONSTANT)
    // Why the last word could not be added; empty after a success or an edit of the field.
    Q_PROPERTY(QString problem MEMBER problem CONSTANT)
    Q_PROPERTY(QString suggestTitle MEMBER suggestTitle CONSTANT)
    Q_PROPERTY(QString suggestNote MEMBER suggestNote CONSTANT)
    Q_PROPERTY(bool suggesting MEMBER suggesting CONSTANT)
    Q_PROPERTY(QList<WatchSuggestionItem> suggestions MEMBER suggestions CONSTANT)
    // While reading, or after a read that found nothing: the line that says so.
    Q_PROPERTY(QString suggestionsStatus MEMBER suggestionsStatus CONSTANT)
public:
    QString header;
    QString footer;
    QString prompt;
    QString addTitle;
    QString noWords;
    QString symbol;
    QList<WatchWordItem> words;
    QString countText;
    QString problem;
    QString suggestTitle;
    QString suggestNote;
    bool suggesting = false;
    QList<WatchSuggestionItem> suggestions;
    QString suggestionsStatus;
    bool operator==(const WatchListContent&) const = default;
};

// The settings section of the user's watch list, as one WatchListContent. The QML singleton
// `WatchList`.
class WatchListModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WatchList)
    QML_SINGLETON
    Q_PROPERTY(WatchListContent content READ content NOTIFY changed)

public:
    explicit WatchListModel(ViewContext& context, QObject* parent = nullptr);
    ~WatchListModel() override;
    static WatchListModel* create(QQmlEngine* engine, QJSEngine*);

    const WatchListContent& content() const { return m_content; }

    // Adds the typed word; true when it is on the list afterwards (the field may then be cleared).
    Q_INVOKABLE bool add(const QString& text);
    Q_INVOKABLE void remove(const QString& word);
    Q_INVOKABLE void clearProblem();
    // Reads the installed software and offers what today's list names; the names read are
    // dropped once the suggestions are made.
    Q_INVOKABLE void suggest();
    // Adds one suggestion and takes it off the offer.
    Q_INVOKABLE void addSuggestion(const QString& word);

Q_SIGNALS:
    void changed();

private:
    void setProblem(const QString& problem);
    void update();
    WatchListContent read() const;

    ViewContext& m_context;
    WatchListContent m_content;
    QString m_problem;
    bool m_suggesting = false;
    // After a read: whether a package database answered, and what it offered.
    std::optional<bool> m_databaseRead;
    QList<WatchSuggest::Suggestion> m_suggestions;
    bool m_offeredNone = false;
};
