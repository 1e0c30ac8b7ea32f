/*
 * Adapts the update checker to the interface the window uses: calls are passed straight on, the
 * three alert properties are gathered into one value, and a single callback is told of each
 * outcome change. It keeps no state but the connection behind that callback.
 */
#pragma once

#include "integrations/macupdates.h"
#include "screens/qml/updatecheck.h"

#include <QObject>

// The update checker behind the window's port.
class MacUpdatesCheck final : public UpdateCheck
{
public:
    // Not owned; must outlive this.
    explicit MacUpdatesCheck(MacUpdates& updates) : m_updates(updates) {}
    // The connection's receiver is `m_updates`, so it would outlive this object and keep calling
    // the callback if it weren't cut here.
    ~MacUpdatesCheck() override { QObject::disconnect(m_connection); }
    // Copies would share one connection, and the first to be destroyed would cut it for the other.
    MacUpdatesCheck(const MacUpdatesCheck&) = delete;
    MacUpdatesCheck& operator=(const MacUpdatesCheck&) = delete;

    std::optional<Alert> alert() const override
    {
        if (!m_updates.isPresented())
            return std::nullopt;
        return Alert{m_updates.alertTitle(), m_updates.alertMessage(), m_updates.alertButtons()};
    }
    void checkNow() override { m_updates.startCheckNow(); }
    void checkInBackground() override { m_updates.startCheckInBackground(); }
    void choose(int button) override { m_updates.choose(button); }
    void dismiss() override { m_updates.dismiss(); }
    void observe(std::function<void()> changed) override
    {
        // One observer at a time: a new callback replaces the previous one, and an empty one just
        // ends the observation.
        QObject::disconnect(m_connection);
        if (changed)
            m_connection =
                QObject::connect(&m_updates, &MacUpdates::outcomeChanged, &m_updates, std::move(changed));
    }

private:
    MacUpdates& m_updates;
    QMetaObject::Connection m_connection;
};
