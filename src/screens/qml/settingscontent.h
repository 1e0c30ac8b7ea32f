/*
 * Holds the settings sheet's texts and rows as two plain value types that QML can read, with no
 * logic of their own. AboutContent is nested in SettingsContent, SettingsModel::read() fills both,
 * and QML gets the result through one property. The properties here are CONSTANT, so no single
 * text notifies: a change arrives as a whole new value, announced by the model's changed signal.
 */
#pragma once

#include "viewitems.h"

#include <QList>
#include <QQmlEngine>
#include <QString>

// The settings' about section.
struct AboutContent
{
    // The macro leaves private access behind it, so the public: after the properties is needed for
    // SettingsModel to initialise and reach the fields.
    Q_GADGET
    QML_VALUE_TYPE(aboutContent)
    Q_PROPERTY(QString header MEMBER header CONSTANT)
    Q_PROPERTY(QString dataLabel MEMBER dataLabel CONSTANT)
    Q_PROPERTY(QString dataValue MEMBER dataValue CONSTANT)
    Q_PROPERTY(QString versionLabel MEMBER versionLabel CONSTANT)
    Q_PROPERTY(QString versionText MEMBER versionText CONSTANT)
    Q_PROPERTY(QList<LinkRowItem> rows MEMBER rows CONSTANT)
    Q_PROPERTY(QString footer MEMBER footer CONSTANT)
public:
    // SettingsModel::read() initialises this struct by position, so field order matters: two
    // swapped QStrings would still compile and show under the wrong label.
    QString header;
    QString dataLabel;
    QString dataValue;
    QString versionLabel;
    QString versionText;
    QList<LinkRowItem> rows;
    QString footer;
    bool operator==(const AboutContent&) const = default;
};

// Every text the settings sheet shows, made by the rules in one go (SettingsModel) and read by
// SettingsSheet.qml as one value; the switches' states stay the model's own properties.
struct SettingsContent
{
    Q_GADGET
    QML_VALUE_TYPE(settingsContent)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString done MEMBER done CONSTANT)
    Q_PROPERTY(QString alertsHeader MEMBER alertsHeader CONSTANT)
    Q_PROPERTY(QString alertsFooter MEMBER alertsFooter CONSTANT)
    Q_PROPERTY(QString savedHeatsUp MEMBER savedHeatsUp CONSTANT)
    Q_PROPERTY(QString exploitedInTopTen MEMBER exploitedInTopTen CONSTANT)
    Q_PROPERTY(QString newNumberOne MEMBER newNumberOne CONSTANT)
    Q_PROPERTY(QString watchTrending MEMBER watchTrending CONSTANT)
    Q_PROPERTY(QString morningDigest MEMBER morningDigest CONSTANT)
    Q_PROPERTY(QString permissionButton MEMBER permissionButton CONSTANT)
    // Where no notification server takes alerts: the line that says so, in the button's place.
    Q_PROPERTY(QString permissionNote MEMBER permissionNote CONSTANT)
    Q_PROPERTY(QString checksOnMeteredTitle MEMBER checksOnMeteredTitle CONSTANT)
    Q_PROPERTY(QString checksOnMeteredNote MEMBER checksOnMeteredNote CONSTANT)
    Q_PROPERTY(QString mutedHeader MEMBER mutedHeader CONSTANT)
    Q_PROPERTY(QString unmute MEMBER unmute CONSTANT)
    // Soonest end first.
    Q_PROPERTY(QList<MutedRowItem> mutedRows MEMBER mutedRows CONSTANT)
    Q_PROPERTY(QString appearanceHeader MEMBER appearanceHeader CONSTANT)
    Q_PROPERTY(ChoicesContent appearances MEMBER appearances CONSTANT)
    Q_PROPERTY(QString followHeader MEMBER followHeader CONSTANT)
    Q_PROPERTY(QList<LinkRowItem> followRows MEMBER followRows CONSTANT)
    Q_PROPERTY(AboutContent about MEMBER about CONSTANT)
public:
    QString title;
    QString done;
    QString alertsHeader;
    QString alertsFooter;
    QString savedHeatsUp;
    QString exploitedInTopTen;
    QString newNumberOne;
    QString watchTrending;
    QString morningDigest;
    QString permissionButton;
    QString permissionNote;
    QString checksOnMeteredTitle;
    QString checksOnMeteredNote;
    QString mutedHeader;
    QString unmute;
    QList<MutedRowItem> mutedRows;
    QString appearanceHeader;
    // Titles in the order of allAppearances; SettingsModel::setAppearance() takes a number as a
    // position in that same list.
    ChoicesContent appearances;
    QString followHeader;
    QList<LinkRowItem> followRows;
    AboutContent about;
    // Covers the lists and the nested AboutContent too, and a new field joins the comparison by
    // itself. It still needs a Q_PROPERTY for QML to see it and a line in SettingsModel::read() to
    // be filled.
    bool operator==(const SettingsContent&) const = default;
};
