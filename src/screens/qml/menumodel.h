#pragma once

#include "todaymodel.h"
#include "viewitems.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>

struct ViewContext;
class WindowModel;

// The menu bar's menus and their commands. The QML singleton `Menus`; each list holds
// MenuItemData values in the rules' order, separators included.
class MenuModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Menus)
    QML_SINGLETON
    Q_PROPERTY(QString applicationTitle READ applicationTitle CONSTANT)
    Q_PROPERTY(MenuItemData about READ about CONSTANT)
    Q_PROPERTY(QString aboutVersion READ aboutVersion CONSTANT)
    Q_PROPERTY(QString aboutText READ aboutText CONSTANT)
    Q_PROPERTY(QString aboutLicence READ aboutLicence CONSTANT)
    Q_PROPERTY(QString aboutWebsite READ aboutWebsite CONSTANT)
    Q_PROPERTY(QString aboutReportProblem READ aboutReportProblem CONSTANT)
    Q_PROPERTY(QString helpTitle READ helpTitle CONSTANT)
    Q_PROPERTY(MenuItemData keyboardShortcuts READ keyboardShortcuts CONSTANT)
    Q_PROPERTY(MenuItemData help READ help CONSTANT)
    // Every shortcut of the window, for the shortcuts window.
    Q_PROPERTY(QList<ShortcutRowItem> shortcutRows READ shortcutRows CONSTANT)
    Q_PROPERTY(MenuItemData quit READ quit CONSTANT)
    Q_PROPERTY(QString pulseTitle READ pulseTitle CONSTANT)
    Q_PROPERTY(QString cveTitle READ cveTitle CONSTANT)
    // Every command of the menus by name; the CVE menu's follow the selection and its saved state.
    Q_PROPERTY(MenuContent commands READ commands NOTIFY cveChanged)
    Q_PROPERTY(QString exportTitle READ exportTitle CONSTANT)
    Q_PROPERTY(QString exportAccept READ exportAccept CONSTANT)
    Q_PROPERTY(QStringList exportNameFilters READ exportNameFilters CONSTANT)
    // The sheet shown where the file chooser could not open.
    Q_PROPERTY(bool exportFallbackPresented READ exportFallbackPresented NOTIFY exportFallbackChanged)
    Q_PROPERTY(QString exportFallbackTitle READ exportFallbackTitle CONSTANT)
    Q_PROPERTY(QString exportFallbackMessage READ exportFallbackMessage NOTIFY exportFallbackChanged)
    Q_PROPERTY(ExportFallbackButtons exportFallbackButtons READ exportFallbackButtons CONSTANT)

public:
    MenuModel(ViewContext& context, WindowModel& window, QObject* parent = nullptr);
    static MenuModel* create(QQmlEngine* engine, QJSEngine*);

    static QString applicationTitle();
    static MenuItemData about();
    static QString aboutVersion();
    static QString aboutText();
    static QString aboutLicence();
    static QString aboutWebsite();
    static QString aboutReportProblem();
    static QString helpTitle();
    static MenuItemData keyboardShortcuts();
    static MenuItemData help();
    static QList<ShortcutRowItem> shortcutRows();
    static MenuItemData quit();
    static QString pulseTitle();
    static QString cveTitle();
    MenuContent commands() const;
    static QString exportTitle();
    static QString exportAccept();
    static QStringList exportNameFilters();

    // What the menu bar shows of a title: without the mark of its Alt letter.
    Q_INVOKABLE static QString shownTitle(const QString& barTitle);

    Q_INVOKABLE void settings();
    // The About window's links: the homepage, and a mail to the makers.
    Q_INVOKABLE void openWebsite();
    Q_INVOKABLE void reportProblem();
    // Opens the installed help page; false where none is installed (the window then shows its
    // shortcuts instead).
    Q_INVOKABLE bool openHelp();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void pulseMap();
    Q_INVOKABLE void filter(ListFilters::ListFilter filter);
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

    // The file chooser did not open: the sheet offers the clipboard or the Downloads folder.
    Q_INVOKABLE void exportUnavailable();
    // Does what the button says; the sheet closes.
    Q_INVOKABLE void chooseExportFallback(ExportFallback::Choice choice);
    bool exportFallbackPresented() const { return m_exportFallback; }
    static QString exportFallbackTitle();
    QString exportFallbackMessage() const;
    static ExportFallbackButtons exportFallbackButtons();
    // Where Save to Downloads writes: the suggested name in the Downloads folder (the home folder
    // without one), numbered so that no file there is overwritten.
    QString downloadsPath() const;

Q_SIGNALS:
    void cveChanged();
    void exportFallbackChanged();

private:
    ViewContext& m_context;
    WindowModel& m_window;
    bool m_exportFallback = false;
};
