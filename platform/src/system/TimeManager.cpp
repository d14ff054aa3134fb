// Timer tasks on Qt timers: one single-shot timer for each installed task.
#include "platform/Timer.h"

#include <QTimer>

#include <algorithm>
#include <unordered_map>

namespace {

// Each installed task's timer; a task counts as installed while it has an entry here.
std::unordered_map<TMTaskPtr, QTimer*> gTasks;

TMTaskPtr TaskOf(QElemPtr element)
{
    return static_cast<TMTaskPtr>(element);
}

void Fire(TMTaskPtr task)
{
    // The active bit is cleared before the routine runs, so the routine can prime the task again.
    task->qType = SInt16(task->qType & ~kTMTaskActive);
    if (task->tmAddr)
        task->tmAddr(task);
}

} // namespace

TimerUPP NewTimerUPP(TimerProcPtr proc)
{
    return proc;
}

void DisposeTimerUPP(TimerUPP) {}

void InsTime(QElemPtr tmTaskPtr)
{
    TMTaskPtr task = TaskOf(tmTaskPtr);
    // Null or already installed tasks are ignored, and the new timer waits for PrimeTime.
    if (!task || gTasks.count(task))
        return;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [task] { Fire(task); });
    gTasks[task] = timer;
    task->qType = SInt16(task->qType & ~kTMTaskActive);
}

void InsXTime(QElemPtr tmTaskPtr)
{
    InsTime(tmTaskPtr);
}

void PrimeTime(QElemPtr tmTaskPtr, SInt32 count)
{
    auto it = gTasks.find(TaskOf(tmTaskPtr));
    if (it == gTasks.end())
        return;
    // Non-negative counts are milliseconds, while negative counts are microseconds rounded up:
    // -1500 gives (1500 + 999) / 1000 = 2 ms. The result is capped at the largest int.
    SInt64 milliseconds = count >= 0 ? count : (-SInt64(count) + 999) / 1000;
    it->first->qType = SInt16(it->first->qType | kTMTaskActive);
    it->first->tmCount = 0;
    it->second->start(int(std::min<SInt64>(milliseconds, 0x7FFFFFFF)));
}

void RmvTime(QElemPtr tmTaskPtr)
{
    auto it = gTasks.find(TaskOf(tmTaskPtr));
    if (it == gTasks.end())
        return;
    TMTaskPtr task = it->first;
    QTimer* timer = it->second;
    // tmCount receives the milliseconds left, or 0 if the timer had already fired or was never
    // primed.
    task->tmCount = timer->isActive() ? SInt32(std::max(timer->remainingTime(), 0)) : 0;
    task->qType = SInt16(task->qType & ~kTMTaskActive);
    timer->stop();
    timer->deleteLater();   // the task's routine may be running from this timer
    gTasks.erase(it);
}

namespace platform {

size_t InstalledTimerTaskCount()
{
    return gTasks.size();
}

} // namespace platform
