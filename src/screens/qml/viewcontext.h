#pragma once

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <type_traits>
#include <utility>

class AppModel;
class Clock;
class NotificationCenter;
class QmlBrand;
class UrlOpener;
class UpdateCheck;

// What the window's view objects share: the model and the ports the window uses. One per engine,
// so the singletons and the per-page objects of a window find the model of that window.
struct ViewContext
{
    AppModel& model;
    QmlBrand& theme;
    UrlOpener& opener;
    Clock& clock;
    // Where settings change the notification permission; none leaves the model's flow only.
    NotificationCenter* notifications = nullptr;

    // Makes `context` the one of `engine`; not owned, must outlive the engine's objects.
    static void attach(QQmlEngine& engine, ViewContext* context);
    // The context of the engine `object` was created by; null outside a window.
    static ViewContext* of(const QObject* object);
    static ViewContext* of(const QQmlEngine* engine);

    // Opens `url` in the browser; where none takes it, says so and puts the link on the
    // clipboard instead of doing nothing.
    void openLink(const QUrl& url) const;
};

// The instances a window's engine hands out as its typed singletons: built with the window, owned
// by it, never by the engine.
class ViewObjects
{
public:
    // Sets `instance` as the one of `engine` for `T`.
    template <typename T> static void set(QQmlEngine& engine, T* instance)
    {
        engine.setProperty(T::staticMetaObject.className(), QVariant::fromValue<QObject*>(instance));
    }
    // For a singleton's create(): the window's instance, kept in C++'s hands.
    template <typename T> static T* instance(QQmlEngine* engine)
    {
        // QML constructs a default-constructible singleton itself and never calls create().
        static_assert(!std::is_default_constructible_v<T>);
        auto* object =
            qobject_cast<T*>(engine->property(T::staticMetaObject.className()).template value<QObject*>());
        if (object)
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return object;
    }
};

// Takes a screen's newly read content for the one it holds when it reads otherwise; true when it
// did, and the screen then says it changed. An equal value signals nothing, so QML re-reads
// nothing.
template <typename Content> bool replaceContent(Content& held, Content read)
{
    if (read == held)
        return false;
    held = std::move(read);
    return true;
}
