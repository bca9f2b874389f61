#pragma once

#include <cstdint>
#include <string_view>

namespace Client {

enum class LogLevel : int32_t {
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
};

// The level's name as printed in a log line; empty for a value outside the enumeration.
constexpr std::string_view LogLevelName(int32_t level) {
    switch (level) {
        case 0: return "Trace";
        case 1: return "Debug";
        case 2: return "Info";
        case 3: return "Warning";
        case 4: return "Error";
        default: return {};
    }
}

}  // namespace Client
