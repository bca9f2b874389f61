#pragma once
// The stand-ins' device values, SDK answers and random seed, as plain data. Tests fill it in
// code; the client run reads it from the "platform" object of its settings file. Each facility
// adds its members here and to the member table in PlatformSettings.cpp.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "platform/net/WebRequestMode.h"

namespace Platform {

struct PlatformSettings {
    // "randomSeed": the engine random source's seed.
    int32_t RandomSeed = 1;
    // "utcStart": where the device UTC clock starts, Unix seconds (2026-01-01T00:00:00Z).
    int64_t UtcStart = 1767225600;
    // "platformName": the device's platform, as client code compares it.
    std::string PlatformName = "android";
    // "webRequestMode": "lockStep" (the default) or "free".
    WebRequestMode WebMode = WebRequestMode::LockStep;
    // "secretHeaders": header names whose values the trace and error texts show as "***",
    // besides "Authorization" and "X-HandshakeAuthorization".
    std::vector<std::string> SecretHeaders{};

    // The defaults overlaid with the members of a JSON object. An unknown member, or a value
    // of the wrong kind, fails with a FormatException naming it; nothing is returned then.
    static PlatformSettings FromJson(const boost::json::value& json);

    // The process's settings. Until some are installed, the defaults.
    static std::shared_ptr<const PlatformSettings> Current();
    // Replaces them; returns the previous ones. Null goes back to the defaults on next use.
    static std::shared_ptr<const PlatformSettings> Install(std::shared_ptr<const PlatformSettings> settings);

    bool operator==(const PlatformSettings&) const = default;
};

}  // namespace Platform
