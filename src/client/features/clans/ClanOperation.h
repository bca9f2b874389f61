#pragma once
// One clan operation's shared outcome: a call with the same arguments as a running or waiting
// one shares its result; a call with other arguments waits until the calls before it have
// settled, then sends its own request, so no caller gets the outcome of a request it did not
// ask for. Main thread only.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/core/Task.h"

namespace Client {

// The arguments of a call as one comparable text.
inline std::string ClanOperationKey(std::initializer_list<std::string_view> arguments) {
    std::string key;
    for (const auto argument : arguments) {
        key.append(argument);
        key.push_back('\x1f');
    }
    return key;
}

template <class T>
class ClanOperation {
public:
    using Body = std::function<Tasks::Task<T>()>;

    // A running operation: a call is waiting or in flight.
    bool IsBusy() const { return !calls_.empty(); }

    Tasks::Task<T> Call(std::string key, Body body) {
        for (const auto& call : calls_) {
            if (call->Key == key) {
                const auto shared = call->Result.GetTask();
                co_return co_await shared;
            }
        }
        auto mine = std::make_shared<Slot>();
        mine->Key = std::move(key);
        std::optional<Tasks::Task<T>> before;
        if (!calls_.empty()) before = calls_.back()->Result.GetTask();
        calls_.push_back(mine);
        if (before) {
            try {
                co_await *before;
            } catch (...) {
                // Its outcome is its own callers'.
            }
        }
        try {
            T value = co_await body();
            mine->Result.TrySetResult(std::move(value));
        } catch (...) {
            mine->Result.TrySetException(std::current_exception());
        }
        calls_.erase(std::remove(calls_.begin(), calls_.end(), mine), calls_.end());
        const auto settled = mine->Result.GetTask();
        co_return co_await settled;
    }

private:
    struct Slot {
        std::string Key;
        Tasks::TaskCompletionSource<T> Result;
    };

    std::vector<std::shared_ptr<Slot>> calls_;
};

}  // namespace Client
