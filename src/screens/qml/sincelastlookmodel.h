#pragma once

#include "insight/changes.h"
#include "model/appmodel.h"

#include <functional>
#include <optional>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

struct ViewContext;
class StateFile;

// One line of the section: the change in words, and the CVE it opens.
struct ChangeLineItem
{
    Q_GADGET
    QML_VALUE_TYPE(changeLineItem)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString cveID MEMBER cveID CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
public:
    QString text;
    QString cveID;
    QString accessibleName;
    bool operator==(const ChangeLineItem&) const = default;
};

// Everything the section shows, made by the rules in one go.
struct SinceLastLookContent
{
    Q_GADGET
    QML_VALUE_TYPE(sinceLastLookContent)
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString countText MEMBER countText CONSTANT)
    Q_PROPERTY(QList<ChangeLineItem> lines MEMBER lines CONSTANT)
    Q_PROPERTY(bool canExpand MEMBER canExpand CONSTANT)
    Q_PROPERTY(QString showAllTitle MEMBER showAllTitle CONSTANT)
    Q_PROPERTY(QString showFewerTitle MEMBER showFewerTitle CONSTANT)
    Q_PROPERTY(QString dismissTitle MEMBER dismissTitle CONSTANT)
public:
    bool shown = false;
    QString title;
    QString countText;
    QList<ChangeLineItem> lines;
    bool canExpand = false;
    QString showAllTitle;
    QString showFewerTitle;
    QString dismissTitle;
    bool operator==(const SinceLastLookContent&) const = default;
};

// "Since you last looked" above the today list: what changed while the window was not shown,
// said once on opening after six hours away, until dismissed. The QML singleton `SinceLastLook`.
//
// The last look is the moment the window was last shown to the user: it moves whenever the
// window is shown, hidden or closed, and never while the application lives only in the tray.
class SinceLastLookModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SinceLastLook)
    QML_SINGLETON
    Q_PROPERTY(SinceLastLookContent content READ content NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    // The changes between two moments; none when no history is kept.
    using Source = std::function<QList<Change>(Time from, Time to)>;

    SinceLastLookModel(ViewContext& context, const StateFile& state, Source source,
                       QObject* parent = nullptr);
    static SinceLastLookModel* create(QQmlEngine* engine, QJSEngine*);

    const SinceLastLookContent& content() const { return m_content; }
    bool shown() const { return m_content.shown; }
    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    const QList<Change>& changes() const { return m_changes; }

    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void open(const QString& cveID);

    // The window's phase as the window host forwards it. Coming into view after six hours or
    // more fills the section; every change while or since in view moves the last look. A
    // changes link (the morning digest's) opened meanwhile shows its changes instead, expanded.
    void scenePhaseChanged(AppModel::ScenePhase phase, Time now);

Q_SIGNALS:
    void changed();
    void expandedChanged();

private:
    bool inView() const;
    // The changes since the link's moment (the last day when it names none), whatever was shown.
    void showRequested(const DeepLink& link, Time now);
    void fill(QList<Change> changes, bool expanded);
    void update();
    SinceLastLookContent read() const;

    ViewContext& m_context;
    const StateFile& m_state;
    Source m_source;
    std::optional<AppModel::ScenePhase> m_phase;
    std::optional<Time> m_lastWritten;
    QList<Change> m_changes;
    bool m_dismissed = false;
    bool m_expanded = false;
    SinceLastLookContent m_content;
};
