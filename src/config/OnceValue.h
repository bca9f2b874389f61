#pragma once
// Lazily built members of rows that many threads read: built once behind std::call_once, whose
// done path is one atomic load, so hot reads stay lock-free. A build that throws leaves the
// member unbuilt and the next read tries again. A copy starts unbuilt, since a flag cannot be
// copied and the copy's own build gives the same value.

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Model::Configs {

class OnceFlag {
public:
    OnceFlag() = default;
    OnceFlag(const OnceFlag&) {}
    // A once-flag cannot be reset: a fresh one takes its place, so an assigned row builds its
    // lazy members anew instead of keeping a done mark over storage it no longer holds.
    OnceFlag& operator=(const OnceFlag& other) {
        if (this != &other) {
            std::destroy_at(&flag_);
            std::construct_at(&flag_);
        }
        return *this;
    }

    template <typename Build>
    void Run(Build&& build) const {
        std::call_once(flag_, std::forward<Build>(build));
    }

private:
    mutable std::once_flag flag_;
};

template <typename T>
class OnceValue {
public:
    OnceValue() = default;
    OnceValue(const OnceValue&) {}
    OnceValue& operator=(const OnceValue& other) {
        if (this != &other) {
            value_.reset();
            flag_ = OnceFlag();
        }
        return *this;
    }

    // build() returns the value; it runs at most once to completion.
    template <typename Build>
    const T& Get(Build&& build) const {
        flag_.Run([&] { value_.emplace(build()); });
        return *value_;
    }

private:
    OnceFlag flag_;
    mutable std::optional<T> value_;
};

}  // namespace Model::Configs
