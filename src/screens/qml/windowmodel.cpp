/*
 * Puts the app model's window state before QML and turns QML's requests into calls on that model.
 * Most setters write only to the model, and its change signals come back through the constructor's
 * connections to tell QML. Only the compact width and the shown flag are kept here. A map request
 * ends as a sheet or as a cleared selection, depending on that width.
 */
#include "windowmodel.h"

#include "model/appmodel.h"
#include "qmlbrand.h"
#include "screens/cvedetail.h"
#include "screens/links.h"
#include "screens/todaylist.h"
#include "urlopener.h"
#include "viewcontext.h"

#include <QClipboard>
#include <QGuiApplication>

WindowModel::WindowModel(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    AppModel& model = context.model;
    // The signal reports only later changes, so the current appearance is applied once by hand.
    context.theme.setAppearance(model.appearance());
    connect(&model, &AppModel::appearanceChanged, this,
            [this] { m_context.theme.setAppearance(m_context.model.appearance()); });
    connect(&model, &AppModel::selectedIDChanged, this, &WindowModel::selectedIDChanged);
    connect(&model, &AppModel::mapPresentedChanged, this, [this] {
        Q_EMIT compactMapChanged();
        honourMapRequest();
    });
    connect(&model, &AppModel::settingsPresentedChanged, this, &WindowModel::settingsPresentedChanged);
    connect(&model, &AppModel::toastTextChanged, this, &WindowModel::toastTextChanged);
    // The browser of the original presents in-app; here every page goes to the desktop.
    connect(&model, &AppModel::webPageChanged, this, [this] {
        if (const auto page = m_context.model.webPage()) {
            // The address is copied and the page cleared before the link opens, so a
            // webPageChanged raised by the clearing finds no page and stops.
            const QUrl url = page->url;
            m_context.model.setWebPage(std::nullopt);
            m_context.openLink(url);
        }
    });
}

WindowModel* WindowModel::create(QQmlEngine* engine, QJSEngine*)
{
    // The constructor needs a ViewContext, so the QML engine gets the singleton through this
    // factory.
    return ViewObjects::instance<WindowModel>(engine);
}

QString WindowModel::selectedID() const
{
    return m_context.model.selectedID().value_or(QString());
}

void WindowModel::setSelectedID(const QString& id)
{
    // QML's empty string stands for no selection, which the model keeps as nullopt; selectedID()
    // maps it back.
    m_context.model.setSelectedID(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

bool WindowModel::compactMap() const
{
    // Two inputs decide this, so compactMapChanged is emitted when either the model's flag or the
    // width changes.
    return m_context.model.mapPresented() && m_compact;
}

void WindowModel::setCompactMap(bool presented)
{
    m_context.model.setMapPresented(presented);
}

void WindowModel::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    // With the map sheet open, going from compact to regular makes compactMap false here;
    // honourMapRequest() then clears the selection and the request.
    Q_EMIT compactMapChanged();
    honourMapRequest();
}

// On a regular width the map lives in the detail column: the request deselects and is done.
void WindowModel::honourMapRequest()
{
    if (m_compact || !m_context.model.mapPresented())
        return;
    m_context.model.setSelectedID(std::nullopt);
    // Without this the request would stay pending and open the sheet at the next switch to a
    // compact width.
    m_context.model.setMapPresented(false);
}

bool WindowModel::settingsPresented() const
{
    return m_context.model.settingsPresented();
}

void WindowModel::setSettingsPresented(bool presented)
{
    m_context.model.setSettingsPresented(presented);
}

void WindowModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

QString WindowModel::toastText() const
{
    return m_context.model.toastText().value_or(QString());
}

void WindowModel::select(const QString& id)
{
    m_context.model.select(id);
}

void WindowModel::toggleSaved(const QString& id)
{
    if (!id.isEmpty())
        m_context.model.toggleSaved(id);
}

void WindowModel::copyID(const QString& id)
{
    if (id.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(id);
    m_context.model.toast(CVEMenu::copiedToast(id));
}

// The desktop has no share sheet: sharing copies the message with the address after it.
void WindowModel::copyShareText(const QString& id)
{
    if (id.isEmpty())
        return;
    const auto cve = m_context.model.cve(id);
    const std::optional<QUrl> url = Links::tarvik(id);
    QGuiApplication::clipboard()->setText(CVEDetail::sharedText(cve, id, url));
    // The text is copied even when no address can be formed; the toast is told which case it was.
    m_context.model.toast(CVEDetail::sharedToast(id, url.has_value()));
}

void WindowModel::copyLink(const QString& id)
{
    // Without an address the clipboard stays as it was and no toast appears.
    if (const auto url = Links::tarvik(id)) {
        QGuiApplication::clipboard()->setText(CVEDetail::linkText(*url));
        m_context.model.toast(CVEMenu::copiedToast(CVEDetail::linkText(*url)));
    }
}

bool WindowModel::hasRecordPage(const QString& id) const
{
    return CVEDetail::hasRecordPage(id);
}

void WindowModel::openOnTarvik(const QString& id)
{
    if (const auto url = Links::tarvik(id))
        m_context.openLink(*url);
}

void WindowModel::openURL(const QUrl& url)
{
    if (Links::isOpenable(url))
        m_context.openLink(url);
}

void WindowModel::refresh()
{
    m_context.model.requestRefresh(true);
}

void WindowModel::showMap()
{
    if (m_compact)
        m_context.model.setMapPresented(true);
    else
        m_context.model.setSelectedID(std::nullopt);
}

void WindowModel::showSettings()
{
    m_context.model.setSettingsPresented(true);
}
