#pragma once

#include <optional>
#include <QObject>

// The desktop's colour scheme, for the "system" appearance. The platform layer implements it
// where the desktop says one (live); without it the application palette's lightness decides.
class SystemAppearance : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True for dark, false for light; absent when the desktop expresses no preference.
    virtual std::optional<bool> prefersDark() const = 0;

Q_SIGNALS:
    void changed();
};
