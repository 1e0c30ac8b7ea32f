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

namespace {
ToolbarButtonItem toolbarButton(const TodayList::ToolbarButton& b)
{
    return {b.title, b.symbol};
}
} // namespace

LabelsModel::LabelsModel(QObject* parent) : QObject(parent) {}

LabelsModel* LabelsModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<LabelsModel>(engine);
}

QString LabelsModel::kev()
{
    return KEVBadge::text();
}
QString LabelsModel::kevAccessible()
{
    return KEVBadge::accessibilityLabel();
}
QString LabelsModel::hotTopic()
{
    return CVERow::hotTopicText();
}
QString LabelsModel::signalsCaption()
{
    return CVERow::signalsCaption();
}
QString LabelsModel::wordmark()
{
    return Wordmark::text();
}
QString LabelsModel::hourlyAccessible()
{
    return HourlyBars::accessibilityLabel();
}
QString LabelsModel::savedSymbol()
{
    return CVERow::savedSymbol();
}
QString LabelsModel::watchSymbol()
{
    return WatchListText::symbol();
}
QString LabelsModel::savedAccessible()
{
    return CVERow::savedAccessibilityLabel();
}
QString LabelsModel::listAccessible()
{
    return TodayList::listAccessibilityLabel();
}
QString LabelsModel::pageScrollAccessible()
{
    return CVEDetail::scrollAccessibilityLabel();
}
QString LabelsModel::savedOffListSymbol()
{
    return SavedOffListRow::symbol();
}
ToolbarButtonItem LabelsModel::refreshButton()
{
    return toolbarButton(TodayList::refreshButton());
}
ToolbarButtonItem LabelsModel::mapButton()
{
    return toolbarButton(TodayList::mapButton());
}
ToolbarButtonItem LabelsModel::settingsButton()
{
    return toolbarButton(TodayList::settingsButton());
}
QString LabelsModel::shareTitle()
{
    return CVEDetail::share().title;
}
QString LabelsModel::shareSymbol()
{
    return CVEDetail::share().symbol;
}
QString LabelsModel::copyShareText()
{
    return CVEDetail::copyShareText().title;
}
QString LabelsModel::copyLink()
{
    return CVEDetail::copyLink().title;
}
QString LabelsModel::momentumHeading()
{
    return CVEDetail::momentumHeading();
}
QString LabelsModel::momentumTrailing()
{
    return CVEDetail::momentumTrailing();
}
QString LabelsModel::attentionHeading()
{
    return CVEDetail::attentionHeading();
}
QString LabelsModel::riskHeading()
{
    return CVEDetail::riskHeading();
}
QString LabelsModel::coverageHeading()
{
    return CVEDetail::coverageHeading();
}
QString LabelsModel::publishersHeading()
{
    return CVEDetail::publishersHeading();
}
QString LabelsModel::externalSymbol()
{
    return Settings::trailingSymbol(true);
}
QString LabelsModel::internalSymbol()
{
    return Settings::trailingSymbol(false);
}

QString LabelsModel::sectionAccessible(const QString& text, const QString& trailing)
{
    return SectionLabel::accessibilityLabel(text, trailing);
}

CVEMenuTitles LabelsModel::cveMenuTitles(bool saved)
{
    CVEMenuTitles titles;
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
    return titles;
}

QString LabelsModel::isolatedTitle(const QString& title)
{
    return PlainText::isolated(title);
}

QString LabelsModel::themeIcon(const QString& symbol)
{
    const QString name = Icons::themeName(symbol);
    return IconProvider::has(name) ? name : QString();
}

QString LabelsModel::savedOffListAccessible(const QString& id, const QString& title)
{
    return SavedOffListRow::accessibilityLabel(id, title);
}
