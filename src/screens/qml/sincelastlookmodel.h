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
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QList<ChangeLineItem> lines READ lines NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY changed)
    Q_PROPERTY(bool canExpand READ canExpand NOTIFY changed)
    Q_PROPERTY(QString showAllTitle READ showAllTitle CONSTANT)
    Q_PROPERTY(QString showFewerTitle READ showFewerTitle CONSTANT)
    Q_PROPERTY(QString dismissTitle READ dismissTitle CONSTANT)

public:
    // The changes between two moments; none when no history is kept.
    using Source = std::function<QList<Change>(Time from, Time to)>;

    SinceLastLookModel(ViewContext& context, const StateFile& state, Source source,
                       QObject* parent = nullptr);
    static SinceLastLookModel* create(QQmlEngine* engine, QJSEngine*);

    bool shown() const { return !m_changes.isEmpty() && !m_dismissed; }
    static QString title();
    QString countText() const;
    QList<ChangeLineItem> lines() const;
    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    bool canExpand() const;
    static QString showAllTitle();
    static QString showFewerTitle();
    static QString dismissTitle();
    const QList<Change>& changes() const { return m_changes; }

    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void open(const QString& cveID);

    // The window's phase as the window host forwards it. Coming into view after six hours or
    // more fills the section; every change while or since in view moves the last look. A
    // changes link (the morning digest's) opened meanwhile shows its changes instead, expanded.
    void scenePhaseChanged(AppModel::ScenePhase phase, Time now);

Q_SIGNALS:
    void changed();

private:
    bool inView() const;
    // The changes since the link's moment (the last day when it names none), whatever was shown.
    void showRequested(const DeepLink& link, Time now);
    void fill(QList<Change> changes, bool expanded);

    ViewContext& m_context;
    const StateFile& m_state;
    Source m_source;
    std::optional<AppModel::ScenePhase> m_phase;
    std::optional<Time> m_lastWritten;
    QList<Change> m_changes;
    bool m_dismissed = false;
    bool m_expanded = false;
};
