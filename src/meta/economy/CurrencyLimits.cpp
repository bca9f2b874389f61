/*
 * Cuts a currency gain down to what still fits under the configured limit. Initialize copies the
 * limits into a map keyed by the address of the currency row, so ClampByLimit finds a limit only
 * when given that same row object, not a copy of it.
 */
#include "meta/economy/CurrencyLimits.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/CurrencyLimitsConfig.h"
#include "meta/economy/ServiceRequire.h"

namespace Meta::Managers {

void CurrencyLimits::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    auto configManager = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    for (auto&& entry : *configManager->CurrencyLimitsTable()) {
        // May be null: one row without a currency is stored under null, where no lookup reaches
        // it, and a second one fails as a duplicate.
        const Model::Configs::CurrencyConfig* currency = entry.second->CurrencyRef();
        if (!limits_.emplace(currency, entry.second->Limit()).second) {
            throw Ember::ArgumentException(Ember::Format(
                "An item with the same key has already been added. Key: {0}",
                currency != nullptr ? currency->Key() : std::string("null")));
        }
    }
}

int32_t CurrencyLimits::ClampByLimit(const Model::Configs::CurrencyConfig& currency, int32_t add, int32_t total) {
    const auto it = limits_.find(&currency);
    // A currency without a row has no limit.
    if (it == limits_.end()) return add;
    const int64_t limit = it->second;
    // Summed in 64 bits, so two large values can't overflow. With a limit of 100 and a total of
    // 90, an add of 25 becomes 10; with a total of 120 it becomes 0.
    if (limit < static_cast<int64_t>(add) + total) {
        return static_cast<int32_t>(std::max<int64_t>(0, limit - total));
    }
    return add;
}

}  // namespace Meta::Managers
