#pragma once
// A function object registered as a service under its own type, resolved by its consumer
// and invoked when the consumer initialises. Declared inside the consumer's class.

#include <functional>
#include <utility>

#include "battle/kernel/Services.h"

#define EMBER_SERVICE_DELEGATE(Name, ...)                                            \
    class Name final : public virtual ::Battle::IService {                           \
    public:                                                                          \
        using Function = std::function<__VA_ARGS__()>;                               \
        explicit Name(Function function) : function_(std::move(function)) {}         \
        __VA_ARGS__ operator()() const { return function_(); }                       \
                                                                                     \
    private:                                                                         \
        Function function_;                                                          \
    }
