#pragma once
// The engine's diagnostic crash call: each way ends the process at once, saving nothing.

#include <cstdint>

namespace Platform {

enum class CrashCategory : int32_t {
    AccessViolation = 0,
    FatalError = 1,
    Abort = 2,
    PureVirtualFunction = 3,
    ManagedRuntimeAbort = 4,
};

class Crash {
public:
    // Ends the process in the category's way.
    [[noreturn]] static void ForceCrash(CrashCategory category);

    // A segmentation fault (SIGSEGV).
    [[noreturn]] static void AccessViolation();
    // "Fatal error" on the error stream, then an abort.
    [[noreturn]] static void FatalError();
    [[noreturn]] static void Abort();
    // The runtime's pure virtual call handler.
    [[noreturn]] static void PureVirtualFunction();
    // The runtime's terminate handler, as for an error nothing caught.
    [[noreturn]] static void ManagedRuntimeAbort();
    // A native trap instruction: nothing a handler could catch.
    [[noreturn]] static void Trap();
    // The arithmetic fault of an integer division by zero (SIGFPE), raised.
    [[noreturn]] static void DivideByZero();
};

}  // namespace Platform
