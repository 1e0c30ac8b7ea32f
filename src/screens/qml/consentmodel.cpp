#include "consentmodel.h"

#include "screens/settings.h"
#include "viewcontext.h"

#include <QCoreApplication>

ConsentModel::ConsentModel(QObject* parent) : QObject(parent) {}

ConsentModel::~ConsentModel()
{
    finish(std::nullopt);
}

ConsentModel* ConsentModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<ConsentModel>(engine);
}

ConsentContent ConsentModel::content()
{
    return ConsentContent{Settings::consentTitle(), Settings::consentMessage(), Settings::consentAllow(),
                          Settings::consentDeny()};
}

QCoro::Task<std::optional<bool>> ConsentModel::ask()
{
    if (!m_presented) {
        m_presented = true;
        Q_EMIT presentedChanged();
    }
    // The answer is awaited on this object, which outlives the sheet: waiting on the sheet's own
    // signal would lose the answer when the sheet goes first.
    co_return co_await Answer{this, std::nullopt};
}

void ConsentModel::answer(bool allowed)
{
    finish(allowed);
}

void ConsentModel::dismiss()
{
    finish(std::nullopt);
}

void ConsentModel::finish(std::optional<bool> answer)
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
