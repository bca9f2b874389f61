#include "platform/Crash.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

// Provided by every C++ runtime's ABI library; it is what a call through a pure slot reaches.
extern "C" void __cxa_pure_virtual();

namespace Platform {

namespace {

// Raises the signal with its default action, past any handler a sanitizer or reporter set.
[[noreturn]] void RaiseDefault(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace

void Crash::ForceCrash(CrashCategory category) {
    switch (category) {
        case CrashCategory::AccessViolation:
            AccessViolation();
        case CrashCategory::FatalError:
            FatalError();
        case CrashCategory::Abort:
            Abort();
        case CrashCategory::PureVirtualFunction:
            PureVirtualFunction();
        case CrashCategory::ManagedRuntimeAbort:
            ManagedRuntimeAbort();
    }
    Abort();
}

void Crash::AccessViolation() { RaiseDefault(SIGSEGV); }

void Crash::FatalError() {
    std::fputs("Fatal error\n", stderr);
    std::fflush(stderr);
    RaiseDefault(SIGABRT);
}

void Crash::Abort() { std::abort(); }

void Crash::PureVirtualFunction() {
    __cxa_pure_virtual();
    std::abort();
}

void Crash::ManagedRuntimeAbort() { std::terminate(); }

void Crash::Trap() { __builtin_trap(); }

void Crash::DivideByZero() { RaiseDefault(SIGFPE); }

}  // namespace Platform
