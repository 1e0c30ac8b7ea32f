#include "consentview.h"

#include "screens/settings.h"
#include "viewcontext.h"

#include <QCoreApplication>

ConsentView::ConsentView(QObject* parent) : QObject(parent) {}

ConsentView::~ConsentView()
{
    finish(std::nullopt);
}

ConsentView* ConsentView::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<ConsentView>(engine);
}

QString ConsentView::title()
{
    return Settings::consentTitle();
}

QString ConsentView::message()
{
    return Settings::consentMessage();
}

QString ConsentView::allow()
{
    return Settings::consentAllow();
}

QString ConsentView::deny()
{
    return Settings::consentDeny();
}

QCoro::Task<std::optional<bool>> ConsentView::ask()
{
    if (!m_presented) {
        m_presented = true;
        Q_EMIT presentedChanged();
    }
    // The answer is awaited on this object, which outlives the sheet: waiting on the sheet's own
    // signal would lose the answer when the sheet goes first.
    co_return co_await Answer{this, std::nullopt};
}

void ConsentView::answer(bool allowed)
{
    finish(allowed);
}

void ConsentView::dismiss()
{
    finish(std::nullopt);
}

void ConsentView::finish(std::optional<bool> answer)
{
    if (m_presented) {
        m_presented = false;
        Q_EMIT presentedChanged();
    }
    std::vector<Waiter> waiting;
    waiting.swap(m_waiting);
    for (const Waiter& waiter : waiting) {
        *waiter.answer = answer;
        // Resumed from the event loop, not from inside the button's click handler (or this
        // object's destructor).
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle = waiter.handle] { handle.resume(); },
            Qt::QueuedConnection);
    }
}
