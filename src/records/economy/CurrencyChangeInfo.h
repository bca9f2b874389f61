#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"

namespace Meta::Economy {

// Why a wallet changed, for the transaction history and analytics.
struct CurrencyChangeInfo {
    std::optional<std::string> Category;
    std::optional<std::string> ItemId;
    ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::string> AdditionalFields;
    int32_t TransactionTotalAmount = 0;
    bool IsCompleted = false;

    // No particular reason.
    static const CurrencyChangeInfo& NotRequired() {
        static const CurrencyChangeInfo info;
        return info;
    }

    // What the developer tools put into their currency cheat.
    static const CurrencyChangeInfo& Cheats() {
        static const CurrencyChangeInfo info = [] {
            CurrencyChangeInfo i;
            i.Category = "cheats";
            return i;
        }();
        return info;
    }

    static constexpr auto Fields() {
        using Records::Json::Field;
        return std::make_tuple(Field("Category", &CurrencyChangeInfo::Category),
                               Field("ItemId", &CurrencyChangeInfo::ItemId),
                               Field("AdditionalFields", &CurrencyChangeInfo::AdditionalFields),
                               Field("TransactionTotalAmount", &CurrencyChangeInfo::TransactionTotalAmount),
                               Field("IsCompleted", &CurrencyChangeInfo::IsCompleted));
    }
};

}  // namespace Meta::Economy
