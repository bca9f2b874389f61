// Key functions of the client service interfaces declared in core.
#include "client/core/IArmyPowerCache.h"
#include "client/core/IPayloadEnhancer.h"
#include "client/core/IPlayerDataProvider.h"
#include "client/core/IRateManager.h"
#include "client/core/ISaveAndExit.h"

namespace Client {

IPlayerDataProvider::~IPlayerDataProvider() = default;
IPayloadEnhancer::~IPayloadEnhancer() = default;

void SetPayloadField(AnalyticsPayload& payload, const std::string& key, std::optional<std::string> value) {
    for (auto& [name, field] : payload) {
        if (name == key) {
            field = std::move(value);
            return;
        }
    }
    payload.emplace_back(key, std::move(value));
}

bool HasPayloadField(const AnalyticsPayload& payload, const std::string& key) {
    for (const auto& [name, field] : payload) {
        if (name == key) return true;
    }
    return false;
}
IRateManager::~IRateManager() = default;
IArmyPowerCache::~IArmyPowerCache() = default;
ISaveAndExit::~ISaveAndExit() = default;

}  // namespace Client
