#pragma once

// What runs the background checks while an alert can fire: the user's service manager (a timer
// that runs `vexlo check`), or, where none answers, an entry that starts `vexlo check --repeat` at
// login. Either is only switched on and off for the user; nothing else of it lives in their home.
class AlertSchedule
{
public:
    enum class Kind
    {
        none,     // nothing runs the checks
        timer,    // the user manager's timer, every 30 minutes and after a missed one
        autostart // the autostart entry, from the next login (and now)
    };

    virtual ~AlertSchedule() = default;

    // Makes the schedule exist, or not; says what exists afterwards. Failures are silent: the
    // next change tries again.
    virtual Kind apply(bool wanted) = 0;
    // What exists now.
    virtual Kind current() const = 0;

protected:
    AlertSchedule() = default;
    AlertSchedule(const AlertSchedule&) = default;
    AlertSchedule& operator=(const AlertSchedule&) = default;
};

// For systems that cannot run anything on a schedule.
class NullAlertSchedule final : public AlertSchedule
{
public:
    Kind apply(bool) override { return Kind::none; }
    Kind current() const override { return Kind::none; }
};
