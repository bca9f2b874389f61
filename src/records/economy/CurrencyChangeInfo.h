/*
 * Describes the reason for a wallet change together with its delivery state. The category, item id
 * and extra fields form the reason; the total amount and completion flag are state that starts at
 * 0 and false. From copies only the reason, while NotRequired and Cheats each hand out one shared
 * constant. Serialize and Fields cover both halves under the same names.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Economy {

// Why a wallet changed, for the transaction history and analytics.
struct CurrencyChangeInfo : ET::Shared::Logic::Utils::Serialization::IEncodable {
    using FieldMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::string>;

    std::optional<std::string> Category;
    std::optional<std::string> ItemId;
    // Shared: a reason made From another keeps the very same map.
    std::shared_ptr<FieldMap> AdditionalFields;
    int32_t TransactionTotalAmount = 0;
    bool IsCompleted = false;

    CurrencyChangeInfo() = default;
    CurrencyChangeInfo(std::optional<std::string> category, std::optional<std::string> itemId,
                       std::shared_ptr<FieldMap> additionalFields = nullptr)
        : Category(std::move(category)), ItemId(std::move(itemId)), AdditionalFields(std::move(additionalFields)) {}

    // The same reason for a new grant: the delivery state starts over.
    static CurrencyChangeInfo From(const CurrencyChangeInfo& info) {
        // The constructor takes no delivery state, so the defaults apply: a source with total 50
        // and completed true yields a copy with 0 and false. Both point to one map, so an entry
        // added through either shows in the other.
        return CurrencyChangeInfo(info.Category, info.ItemId, info.AdditionalFields);
    }

    // No particular reason.
    static const CurrencyChangeInfo& NotRequired() {
        // Built on the first call and kept until the program ends, so callers may hold the
        // reference. Copy it before setting any field.
        static const CurrencyChangeInfo info;
        return info;
    }

    // What the developer tools put into their currency cheat.
    static const CurrencyChangeInfo& Cheats() {
        static const CurrencyChangeInfo info(std::string("cheats"), std::nullopt);
        return info;
    }

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("Category", Category);
        encoder.Encode("ItemId", ItemId);
        // Passes a raw pointer that is null when there are no extra fields; the shared pointer
        // keeps ownership during the call.
        encoder.EncodeDictionary("AdditionalFields", AdditionalFields.get());
        encoder.Encode("TransactionTotalAmount", TransactionTotalAmount);
        encoder.Encode("IsCompleted", IsCompleted);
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
