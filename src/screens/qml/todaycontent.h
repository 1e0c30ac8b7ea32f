#pragma once

#include "viewitems.h"

#include <QList>
#include <QQmlEngine>
#include <QString>

// What an empty list or map shows: a spinner, or a symbol, a title and a description.
struct EmptyStateContent
{
    Q_GADGET
    QML_VALUE_TYPE(emptyStateContent)
    // The first load: a spinner rather than the words.
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
public:
    bool busy = false;
    QString title;
    QString symbol;
    QString description;
    bool operator==(const EmptyStateContent&) const = default;
};

// A saved CVE that is off today's list.
struct SavedOffListItem
{
    Q_GADGET
    QML_VALUE_TYPE(savedOffListItem)
    Q_PROPERTY(QString cveID MEMBER cveID CONSTANT)
    // The last title the list had for it; empty when none is known.
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
public:
    QString cveID;
    QString title;
    QString accessibleName;
    bool operator==(const SavedOffListItem&) const = default;
};

// Everything the today list shows besides its ranked rows, made by the rules in one go
// (TodayModel) and read by TodayView.qml as one value.
struct TodayContent
{
    Q_GADGET
    QML_VALUE_TYPE(todayContent)
    Q_PROPERTY(ToolbarButtonItem refreshButton MEMBER refreshButton CONSTANT)
    Q_PROPERTY(ToolbarButtonItem mapButton MEMBER mapButton CONSTANT)
    Q_PROPERTY(ToolbarButtonItem settingsButton MEMBER settingsButton CONSTANT)
    Q_PROPERTY(QString searchPrompt MEMBER searchPrompt CONSTANT)
    Q_PROPERTY(QString listAccessible MEMBER listAccessible CONSTANT)
    Q_PROPERTY(ChoicesContent filters MEMBER filters CONSTANT)
    Q_PROPERTY(QString sectionTitle MEMBER sectionTitle CONSTANT)
    Q_PROPERTY(QString countText MEMBER countText CONSTANT)
    Q_PROPERTY(int visibleCount MEMBER visibleCount CONSTANT)
    Q_PROPERTY(bool showsEmptyState MEMBER showsEmptyState CONSTANT)
    Q_PROPERTY(EmptyStateContent empty MEMBER empty CONSTANT)
    Q_PROPERTY(bool showsSavedOffList MEMBER showsSavedOffList CONSTANT)
    Q_PROPERTY(QString savedOffListTitle MEMBER savedOffListTitle CONSTANT)
    Q_PROPERTY(QList<SavedOffListItem> savedOffList MEMBER savedOffList CONSTANT)
    Q_PROPERTY(QString quietToday MEMBER quietToday CONSTANT)
    Q_PROPERTY(QString unsaveTitle MEMBER unsaveTitle CONSTANT)
    Q_PROPERTY(bool showsNoCVEYet MEMBER showsNoCVEYet CONSTANT)
    Q_PROPERTY(QString noCVEYetTitle MEMBER noCVEYetTitle CONSTANT)
    Q_PROPERTY(QString noCVEYetTrailing MEMBER noCVEYetTrailing CONSTANT)
    Q_PROPERTY(QList<TVIRecordItem> records MEMBER records CONSTANT)
    Q_PROPERTY(QString footerText MEMBER footerText CONSTANT)
    Q_PROPERTY(QString footerLink MEMBER footerLink CONSTANT)
public:
    ToolbarButtonItem refreshButton;
    ToolbarButtonItem mapButton;
    ToolbarButtonItem settingsButton;
    QString searchPrompt;
    QString listAccessible;
    ChoicesContent filters;
    QString sectionTitle;
    QString countText;
    int visibleCount = 0;
    bool showsEmptyState = false;
    EmptyStateContent empty;
    bool showsSavedOffList = false;
    QString savedOffListTitle;
    QList<SavedOffListItem> savedOffList;
    QString quietToday;
    QString unsaveTitle;
    bool showsNoCVEYet = false;
    QString noCVEYetTitle;
    QString noCVEYetTrailing;
    QList<TVIRecordItem> records;
    QString footerText;
    QString footerLink;
    bool operator==(const TodayContent&) const = default;
};
