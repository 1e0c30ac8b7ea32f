#pragma once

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

    // Adds the typed word; true when it is on the list afterwards (the field may then be cleared).
    Q_INVOKABLE bool add(const QString& text);
    Q_INVOKABLE void remove(const QString& word);
    Q_INVOKABLE static QString removeTitle(const QString& word);
    Q_INVOKABLE void clearProblem();

Q_SIGNALS:
    void changed();
    void problemChanged();

private:
    void setProblem(const QString& problem);

    ViewContext& m_context;
    QString m_problem;
};
