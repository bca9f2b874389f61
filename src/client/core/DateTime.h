#pragma once
// The client's date-time and duration types, in 100 ns ticks.

#include <chrono>
#include <cstdint>

namespace Client {

// A signed duration in 100 ns ticks.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
// A date-time in ticks from 1970-01-01 00:00:00; a UTC reading unless said otherwise.
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

}  // namespace Client
