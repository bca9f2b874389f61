#include "platform/time/LockStepWork.h"

#include <ctime>

namespace Platform {
namespace {

thread_local double spent = 0.0;
// Scopes may nest (a transfer within pool work); only the outermost counts.
thread_local int depth = 0;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

LockStepWork::Scope::Scope() : started_(depth++ == 0 ? ThreadCpuSeconds() : 0.0) {}

LockStepWork::Scope::~Scope() {
    if (--depth == 0) spent += ThreadCpuSeconds() - started_;
}

double LockStepWork::ThreadSeconds() { return spent; }

}  // namespace Platform
