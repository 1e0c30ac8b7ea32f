#pragma once

#include "insight/watchsuggest.h"
#include "viewitems.h"

#include <optional>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

struct ViewContext;

// The settings section of the user's watch list. The QML singleton `WatchList`.
class WatchListModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WatchList)
    QML_SINGLETON
    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QString addTitle READ addTitle CONSTANT)
    Q_PROPERTY(QString noWords READ noWords CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QStringList words READ words NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    // Why the last word could not be added; empty after a success or an edit of the field.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(QString suggestTitle READ suggestTitle CONSTANT)
    Q_PROPERTY(QString suggestNote READ suggestNote CONSTANT)
    Q_PROPERTY(bool suggesting READ suggesting NOTIFY suggestionsChanged)
    Q_PROPERTY(QList<WatchSuggestionItem> suggestions READ suggestions NOTIFY suggestionsChanged)
    // While reading, or after a read that found nothing: the line that says so.
    Q_PROPERTY(QString suggestionsStatus READ suggestionsStatus NOTIFY suggestionsChanged)

public:
    explicit WatchListModel(ViewContext& context, QObject* parent = nullptr);
    ~WatchListModel() override;
    static WatchListModel* create(QQmlEngine* engine, QJSEngine*);

    static QString header();
    static QString footer();
    static QString prompt();
    static QString addTitle();
    static QString noWords();
    static QString symbol();
    QStringList words() const;
    QString countText() const;
    QString problem() const { return m_problem; }
    static QString suggestTitle();
    static QString suggestNote();
    bool suggesting() const { return m_suggesting; }
    QList<WatchSuggestionItem> suggestions() const;
    QString suggestionsStatus() const;

    // Adds the typed word; true when it is on the list afterwards (the field may then be cleared).
    Q_INVOKABLE bool add(const QString& text);
    Q_INVOKABLE void remove(const QString& word);
    Q_INVOKABLE static QString removeTitle(const QString& word);
    Q_INVOKABLE void clearProblem();
    // Reads the installed software and offers what today's list names; the names read are
    // dropped once the suggestions are made.
    Q_INVOKABLE void suggest();
    // Adds one suggestion and takes it off the offer.
    Q_INVOKABLE void addSuggestion(const QString& word);

Q_SIGNALS:
    void changed();
    void problemChanged();
    void suggestionsChanged();

private:
    void setProblem(const QString& problem);

    ViewContext& m_context;
    QString m_problem;
    bool m_suggesting = false;
    // After a read: whether a package database answered, and what it offered.
    std::optional<bool> m_databaseRead;
    QList<WatchSuggest::Suggestion> m_suggestions;
    bool m_offeredNone = false;
};
