#include "model/appmodel.h"

// The background refresh: woken by the scheduler, it re-reads the pulse feed, evaluates the
// alert rules against the pulse held before, updates the list and the snapshot, and posts the
// alerts. Written separately; until then a run does nothing.
QCoro::Task<> AppModel::backgroundRefresh()
{
    co_return;
}
