/*
 * Hands QML the labels, symbols and headings that several screens use. Almost every function
 * forwards to the class that defines the text for its screen, and none stores the result, so the
 * wording is kept in one place and looked up at each call. The menu titles and the theme icon take
 * a little work of their own.
 */
#include "labelsview.h"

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
// Carries over title and symbol only, in the order in which ToolbarButtonItem declares them.
ToolbarButtonItem toolbarButton(const TodayList::ToolbarButton& b)
{
    return {b.title, b.symbol};
}
} // namespace

LabelsView::LabelsView(QObject* parent) : QObject(parent) {}

// The instance comes from ViewObjects, looked up by engine; the second engine argument is part of
// the signature QML expects and is not used.
LabelsView* LabelsView::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<LabelsView>(engine);
}

QString LabelsView::kev()
{
    return KEVBadge::text();
}
QString LabelsView::kevAccessible()
{
    return KEVBadge::accessibilityLabel();
}
QString LabelsView::hotTopic()
{
    return CVERow::hotTopicText();
}
QString LabelsView::signalsCaption()
{
    return CVERow::signalsCaption();
}
QString LabelsView::wordmark()
{
    return Wordmark::text();
}
QString LabelsView::hourlyAccessible()
{
    return HourlyBars::accessibilityLabel();
}
QString LabelsView::savedSymbol()
{
    return CVERow::savedSymbol();
}
QString LabelsView::watchSymbol()
{
    return WatchListText::symbol();
}
QString LabelsView::savedAccessible()
{
    return CVERow::savedAccessibilityLabel();
}
QString LabelsView::listAccessible()
{
    return TodayList::listAccessibilityLabel();
}
QString LabelsView::pageScrollAccessible()
{
    return CVEDetail::scrollAccessibilityLabel();
}
QString LabelsView::savedOffListSymbol()
{
    return SavedOffListRow::symbol();
}
ToolbarButtonItem LabelsView::refreshButton()
{
    return toolbarButton(TodayList::refreshButton());
}
ToolbarButtonItem LabelsView::mapButton()
{
    return toolbarButton(TodayList::mapButton());
}
ToolbarButtonItem LabelsView::settingsButton()
{
    return toolbarButton(TodayList::settingsButton());
}
QString LabelsView::shareTitle()
{
    return CVEDetail::share().title;
}
QString LabelsView::shareSymbol()
{
    return CVEDetail::share().symbol;
}
QString LabelsView::copyShareText()
{
    return CVEDetail::copyShareText().title;
}
QString LabelsView::copyLink()
{
    return CVEDetail::copyLink().title;
}
QString LabelsView::momentumHeading()
{
    return CVEDetail::momentumHeading();
}
QString LabelsView::momentumTrailing()
{
    return CVEDetail::momentumTrailing();
}
QString LabelsView::attentionHeading()
{
    return CVEDetail::attentionHeading();
}
QString LabelsView::riskHeading()
{
    return CVEDetail::riskHeading();
}
QString LabelsView::coverageHeading()
{
    return CVEDetail::coverageHeading();
}
QString LabelsView::publishersHeading()
{
    return CVEDetail::publishersHeading();
}
// The flag passed to trailingSymbol() is all that separates this symbol from the internal one.
QString LabelsView::externalSymbol()
{
    return Settings::trailingSymbol(true);
}
QString LabelsView::internalSymbol()
{
    return Settings::trailingSymbol(false);
}
// Written out here, unlike the other symbols, which come from the screen classes.
QString LabelsView::reportLinkSymbol()
{
    return u"arrow.up.right"_s;
}

QString LabelsView::sectionAccessible(const QString& text, const QString& trailing)
{
    return SectionLabel::accessibilityLabel(text, trailing);
}

// Titles keep the order of CVEMenu::items(), and nothing in the list says which action each
// belongs to. A caller picks them by position, so reordering the menu also changes what each index
// means.
QStringList LabelsView::cveMenuTitles(bool saved)
{
    QStringList titles;
    for (const MenuAction& action : CVEMenu::items(saved))
        titles.append(action.title);
    return titles;
}

QString LabelsView::themeIcon(const QString& symbol)
{
    // Two steps: the symbol is translated to a theme name, then kept only if the theme has that
    // icon. An empty result tells the caller to draw something else.
    const QString name = Icons::themeName(symbol);
    return IconProvider::has(name) ? name : QString();
}

// Needs both values from the caller, since no CVE is looked up here.
QString LabelsView::savedOffListAccessible(const QString& id, const QString& title)
{
    return SavedOffListRow::accessibilityLabel(id, title);
}
