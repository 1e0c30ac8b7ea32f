#pragma once

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

// The update checker as the window needs it: a port, so the window does not depend on the
// integration that fetches the manifest. `main` hands in the real checker; tests a fake.
class UpdateCheck
{
public:
    struct Alert
    {
        QString title;
        QString message;
        // In order, the cancel one last.
        QStringList buttons;
        bool operator==(const Alert&) const = default;
    };

    virtual ~UpdateCheck() = default;

    // What the alert shows; none while nothing is to be said.
    virtual std::optional<Alert> alert() const = 0;
    // The menu's check, which always answers.
    virtual void checkNow() = 0;
    // The quiet check when the window first shows, which says only that a newer build exists.
    virtual void checkInBackground() = 0;
    virtual void choose(int button) = 0;
    virtual void dismiss() = 0;
    // Called whenever alert() may say something else; one observer, replaced by the next.
    virtual void observe(std::function<void()> changed) = 0;
};
