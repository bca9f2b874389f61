#pragma once

namespace Platform {

// What a lock-step run does on the thread that waits for it although a device does it on
// another one (pool work, web transfers): its CPU time on that thread is counted, so that a
// measure of the frame's own work can leave it out.
class LockStepWork {
public:
    // Counts the calling thread's CPU time from here to the end of the scope.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        double started_;
    };

    // The calling thread's CPU seconds spent in scopes so far.
    static double ThreadSeconds();
};

}  // namespace Platform
