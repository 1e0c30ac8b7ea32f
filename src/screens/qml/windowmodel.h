#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

struct ViewContext;

// The window as a whole: what is selected and presented, the toast, and the actions on a CVE that
// the rows, the detail page, the map and the menus share. The QML singleton `App`.
class WindowModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(QString selectedID READ selectedID WRITE setSelectedID NOTIFY selectedIDChanged)
    // The map was asked for: on a compact width it shows as a sheet.
    Q_PROPERTY(bool compactMap READ compactMap WRITE setCompactMap NOTIFY compactMapChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY compactMapChanged)
    Q_PROPERTY(bool settingsPresented READ settingsPresented WRITE setSettingsPresented NOTIFY
                   settingsPresentedChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastTextChanged)
    // The window is on screen, neither hidden, minimised nor closed to the tray: only then does
    // anything on it animate.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit WindowModel(ViewContext& context, QObject* parent = nullptr);
    static WindowModel* create(QQmlEngine* engine, QJSEngine*);

    QString selectedID() const;
    void setSelectedID(const QString& id);
    bool compactMap() const;
    void setCompactMap(bool presented);
    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    bool settingsPresented() const;
    void setSettingsPresented(bool presented);
    QString toastText() const;
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    Q_INVOKABLE void select(const QString& id);
    Q_INVOKABLE void toggleSaved(const QString& id);
    Q_INVOKABLE void copyID(const QString& id);
    Q_INVOKABLE void copyShareText(const QString& id);
    Q_INVOKABLE void copyLink(const QString& id);
    Q_INVOKABLE void openOnTarvik(const QString& id);
    // Whether the record's address can be formed: without it, opening and copying the link are off.
    Q_INVOKABLE bool hasRecordPage(const QString& id) const;
    Q_INVOKABLE void openURL(const QUrl& url);
    Q_INVOKABLE void refresh();
    // The today list's toolbar button: the sheet on a compact width, the detail column otherwise.
    Q_INVOKABLE void showMap();
    Q_INVOKABLE void showSettings();

Q_SIGNALS:
    void selectedIDChanged();
    void compactMapChanged();
    void settingsPresentedChanged();
    void toastTextChanged();
    void shownChanged();

private:
    void honourMapRequest();

    ViewContext& m_context;
    bool m_compact = false;
    bool m_shown = false;
};
