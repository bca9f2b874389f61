#pragma once
#include <atomic>

namespace Client {

// The switch of the debug log of native-bridge calls.
class JNIHelper {
public:
    static bool Debug() { return debug_.load(); }
    static void SetDebug(bool value) { debug_.store(value); }

private:
    static inline std::atomic<bool> debug_{false};
};

// Turns the native-bridge debug log on while it lives; Dispose puts back what it found.
class JNIHelperDebugDisposable {
public:
    JNIHelperDebugDisposable() : previous_(JNIHelper::Debug()) { JNIHelper::SetDebug(true); }
    JNIHelperDebugDisposable(const JNIHelperDebugDisposable&) = delete;
    JNIHelperDebugDisposable& operator=(const JNIHelperDebugDisposable&) = delete;

    void Dispose() { JNIHelper::SetDebug(previous_); }

private:
    bool previous_;
};

}  // namespace Client
