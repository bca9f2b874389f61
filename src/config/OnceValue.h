#pragma once
// A value a row builds from other tables on first read. One manager serves many threads, so
// the build runs once behind std::call_once; a build that throws stores nothing and the next
// read builds again.

#include <mutex>
#include <optional>
#include <utility>

namespace Model::Configs {

template <typename T>
class OnceValue {
public:
    OnceValue() = default;
    OnceValue(const OnceValue&) = delete;
    OnceValue& operator=(const OnceValue&) = delete;

    template <typename Build>
    const T& Get(Build&& build) const {
        std::call_once(once_, [&] { value_.emplace(std::forward<Build>(build)()); });
        return *value_;
    }

private:
    mutable std::once_flag once_;
    mutable std::optional<T> value_;
};

}  // namespace Model::Configs
