/*
 * Ties a window's shared context to its QML engine through a dynamic property, and opens links for
 * the view objects. attach() has to run before of() can find anything.
 */
#include "viewcontext.h"

#include "model/appmodel.h"
#include "screens/labels.h"
#include "urlopener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>

namespace {
constexpr char contextProperty[] = "vexloViewContext";
} // namespace

void ViewContext::attach(QQmlEngine& engine, ViewContext* context)
{
    // Stored as void*, so of() must cast back to this exact type; the engine does not own the
    // context.
    engine.setProperty(contextProperty, QVariant::fromValue(static_cast<void*>(context)));
}

ViewContext* ViewContext::of(const QQmlEngine* engine)
{
    return engine ? static_cast<ViewContext*>(engine->property(contextProperty).value<void*>()) : nullptr;
}

ViewContext* ViewContext::of(const QObject* object)
{
    return of(qmlEngine(object));
}

void ViewContext::openLink(const QUrl& url) const
{
    if (opener.open(url))
        return;
    // Fully encoded, so spaces and non-ASCII characters survive pasting as one address.
    QGuiApplication::clipboard()->setText(url.toString(QUrl::FullyEncoded));
    model.toast(LinkText::notOpened());
}
