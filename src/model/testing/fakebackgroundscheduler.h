#pragma once

#include "model/backgroundscheduler.h"

#include <QList>

// Records every submission; can refuse them to prove callers ignore the refusal.
class FakeBackgroundScheduler final : public BackgroundScheduler
{
public:
    bool refuse = false;
    QList<Request> requests;

    bool submit(const Request& request) override
    {
        requests.append(request);
        return !refuse;
    }
};
