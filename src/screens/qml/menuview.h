#pragma once

#include "todayview.h"
#include "viewitems.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

struct ViewContext;
class WindowView;

// The menu bar's menus and their commands. The QML singleton `Menus`; each list holds
// MenuItemData values in the rules' order, separators included.
class MenuView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Menus)
    QML_SINGLETON
    Q_PROPERTY(QString applicationTitle READ applicationTitle CONSTANT)
    Q_PROPERTY(QVariantList application READ application CONSTANT)
    Q_PROPERTY(MenuItemData about READ about CONSTANT)
    Q_PROPERTY(QString aboutTitle READ aboutTitle CONSTANT)
    Q_PROPERTY(QString aboutVersion READ aboutVersion CONSTANT)
    Q_PROPERTY(QString aboutText READ aboutText CONSTANT)
    Q_PROPERTY(MenuItemData quit READ quit CONSTANT)
    Q_PROPERTY(QString pulseTitle READ pulseTitle CONSTANT)
    Q_PROPERTY(QVariantList pulse READ pulse CONSTANT)
    Q_PROPERTY(QString cveTitle READ cveTitle CONSTANT)
    Q_PROPERTY(QVariantList cve READ cve NOTIFY cveChanged)
    Q_PROPERTY(QString exportTitle READ exportTitle CONSTANT)
    Q_PROPERTY(QStringList exportNameFilters READ exportNameFilters CONSTANT)

public:
    MenuView(ViewContext& context, WindowView& window, QObject* parent = nullptr);
    static MenuView* create(QQmlEngine* engine, QJSEngine*);

    static QString applicationTitle();
    static QVariantList application();
    static MenuItemData about();
    static QString aboutTitle();
    static QString aboutVersion();
    static QString aboutText();
    static MenuItemData quit();
    static QString pulseTitle();
    static QVariantList pulse();
    static QString cveTitle();
    QVariantList cve() const;
    static QString exportTitle();
    static QStringList exportNameFilters();

    Q_INVOKABLE void settings();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void pulseMap();
    Q_INVOKABLE void filter(TodayListView::Filter filter);
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void toggleSaved();
    Q_INVOKABLE void openOnTarvik();
    Q_INVOKABLE void copyID();
    // The list as filtered and searched, in the format the file's name asks for; a toast says
    // how it went.
    Q_INVOKABLE void exportList(const QUrl& file);
    Q_INVOKABLE void copyListAsMarkdown();
    // "vexlo-<day>.csv" in the user's documents folder.
    Q_INVOKABLE QUrl exportSuggestion() const;

Q_SIGNALS:
    void cveChanged();

private:
    ViewContext& m_context;
    WindowView& m_window;
};
