#pragma once

#include "model/widgetcenter.h"

#include <QObject>

// There are no home-screen widgets on the Linux desktop: a reload becomes a signal that the
// automation interface sends on as `ListChanged`, for panels and scripts that show the list.
class SignalWidgetCenter final : public QObject, public WidgetCenter
{
    Q_OBJECT
public:
    using QObject::QObject;

    void reloadAllTimelines() override { Q_EMIT listChanged(); }

Q_SIGNALS:
    void listChanged();
};
