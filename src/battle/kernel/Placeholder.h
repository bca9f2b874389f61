#pragma once
// Stand-ins for battle systems and services whose behaviour is not written yet: each has its
// final name and interfaces, registers, initialises and updates, and does nothing. Used at
// global scope; each declares the class in its namespace and its full name beside it.

#include <cstdint>
#include <string_view>

#include "battle/kernel/BaseSystem.h"
#include "battle/kernel/Services.h"

#define EMBER_PLACEHOLDER_SYSTEM(Ns, Name, FullName)                                    \
    namespace Ns {                                                                      \
    class Name : public ::Battle::BaseSystem {                                          \
    public:                                                                             \
        int32_t GetSystemHashCode() override { return 0; }                              \
        std::string_view GetSystemTypeName() const override { return FullName; }        \
    };                                                                                  \
    }                                                                                   \
    EMBER_TYPE_NAME(Ns::Name, FullName)

#define EMBER_PLACEHOLDER_SERVICE(Ns, Name, FullName)                                   \
    namespace Ns {                                                                      \
    class Name : public virtual ::Battle::IServiceLocation {                            \
    public:                                                                             \
        void Initialize(::Battle::IServiceLocator& /*locator*/) override {}             \
    };                                                                                  \
    }                                                                                   \
    EMBER_TYPE_NAME(Ns::Name, FullName)

// A service behind an interface (or another base) it is also resolved by.
#define EMBER_PLACEHOLDER_SERVICE_OF(Ns, Name, Base, FullName)                          \
    namespace Ns {                                                                      \
    class Name : public virtual Base, public virtual ::Battle::IServiceLocation {       \
    public:                                                                             \
        void Initialize(::Battle::IServiceLocator& /*locator*/) override {}             \
    };                                                                                  \
    }                                                                                   \
    EMBER_TYPE_NAME(Ns::Name, FullName)

// An interface key with no members yet.
#define EMBER_PLACEHOLDER_INTERFACE(Ns, Name, FullName)                                 \
    namespace Ns {                                                                      \
    class Name : public virtual ::Battle::IService {};                                  \
    }                                                                                   \
    EMBER_TYPE_NAME(Ns::Name, FullName)
