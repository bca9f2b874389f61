/*
 * Holds one currency change as a bus event: the constructor fills public fields, and one query
 * derives from them whether the change belongs to a transaction.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/economy/CurrencyChangeInfo.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Meta::BusEvents {

// One wallet change: the change as requested and the balance after it.
class EventCurrencyChanged final : public Ember::ClassEvent {
public:
    EventCurrencyChanged(const Model::Configs::CurrencyConfig* currencyType, int32_t changeCount, int32_t total,
                         std::optional<Economy::CurrencyChangeInfo> currencyChangeInfo, bool sendToAnalytics)
        : CurrencyChangeInfo(std::move(currencyChangeInfo)), SendToAnalytics(sendToAnalytics),
          CurrencyType(currencyType), ChangeCount(changeCount), Total(total) {}

    // Inside the class this field hides the type of the same name, so the type is written with its
    // Economy qualifier.
    std::optional<Economy::CurrencyChangeInfo> CurrencyChangeInfo;
    bool SendToAnalytics;
    const Model::Configs::CurrencyConfig* CurrencyType;
    int32_t ChangeCount;
    int32_t Total;

    // Without change info the answer is false; with it, a total amount of 0 still gives false and
    // 1 gives true.
    bool IsTransaction() const { return CurrencyChangeInfo && CurrencyChangeInfo->TransactionTotalAmount > 0; }
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventCurrencyChanged, "Meta.BusEvents.EventCurrencyChanged")
