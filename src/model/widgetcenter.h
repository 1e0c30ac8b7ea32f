#pragma once

// What the platform offers for home-screen widgets: a request to reload all of them. Where
// there are no widgets the call only tells listeners that the list changed.
class WidgetCenter
{
public:
    virtual ~WidgetCenter() = default;

    virtual void reloadAllTimelines() = 0;

protected:
    WidgetCenter() = default;
    WidgetCenter(const WidgetCenter&) = default;
    WidgetCenter& operator=(const WidgetCenter&) = default;
};

// For systems without widgets: the reload reaches nobody.
class NullWidgetCenter final : public WidgetCenter
{
public:
    void reloadAllTimelines() override {}
};
