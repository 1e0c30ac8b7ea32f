/*
 * Lets tests check how often widgets were asked to reload.
 */
#pragma once

#include "model/widgetcenter.h"

// Counts reload requests.
class FakeWidgetCenter final : public WidgetCenter
{
public:
    int reloads = 0;

    void reloadAllTimelines() override { ++reloads; }
};
