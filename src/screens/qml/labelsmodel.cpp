/*
 * Collects the shared components' fixed texts once, at construction, and answers the rules that
 * depend on a value through functions that keep no state. The content is constant for QML, so
 * nothing here has to notify it of a change.
 */
#include "labelsmodel.h"

#include "feed/plaintext.h"
#include "iconprovider.h"
#include "screens/brand.h"
#include "screens/cvedetail.h"
#include "screens/icons.h"
#include "screens/labels.h"
#include "screens/settings.h"
#include "screens/todaylist.h"
#include "screens/watchlisttext.h"
#include "viewcontext.h"
#include "visuals/hourlybars.h"

using namespace Qt::Literals::StringLiterals;

// The strings are matched to the fields of LabelsContent by position. All are QStrings, so a
// swapped pair would still compile and show the wrong text.
LabelsModel::LabelsModel(QObject* parent)
    : QObject(parent), m_content{Wordmark::text(),
                                 KEVBadge::text(),
                                 KEVBadge::accessibilityLabel(),
                                 CVERow::hotTopicText(),
                                 CVERow::signalsCaption(),
                                 CVERow::savedSymbol(),
                                 CVERow::savedAccessibilityLabel(),
                                 WatchListText::symbol(),
                                 SavedOffListRow::symbol()}
{
}

// Asks ViewObjects for the instance that belongs to this engine and constructs none itself.
LabelsModel* LabelsModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<LabelsModel>(engine);
}

QString LabelsModel::sectionAccessible(const QString& text, const QString& trailing)
{
    return SectionLabel::accessibilityLabel(text, trailing);
}

CVEMenuTitles LabelsModel::cveMenuTitles(bool saved)
{
    CVEMenuTitles titles;
    // Matching by kind makes the result independent of the menu's order; a kind the menu leaves
    // out keeps an empty title.
    for (const MenuAction& action : CVEMenu::items(saved)) {
        switch (action.kind) {
        case MenuAction::Kind::toggleSaved:
            titles.toggleSaved = action.title;
            break;
        case MenuAction::Kind::openOnTarvik:
            titles.openOnTarvik = action.title;
            break;
        case MenuAction::Kind::copyID:
            titles.copyID = action.title;
            break;
        case MenuAction::Kind::share:
            titles.share = action.title;
            break;
        }
    }
    titles.copyShareText = CVEDetail::copyShareText().title;
    titles.copyLink = CVEDetail::copyLink().title;
    return titles;
}

QString LabelsModel::isolatedTitle(const QString& title)
{
    return PlainText::isolated(title);
}

QString LabelsModel::themeIcon(const QString& symbol)
{
    // An empty name needs no check here, as has() rejects it.
    const QString name = Icons::themeName(symbol);
    return IconProvider::has(name) ? name : QString();
}
