#pragma once
// A pick-a-card chest as the card-pick popup shows it: the cards on the table and their prices.

#include <cstdint>
#include <vector>

#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/CurrencyPrice.h"
#include "records/economy/ChestDropSet.h"
#include "records/economy/LuckyCardMeta.h"

namespace Meta::Economy {

class IChestService {
public:
    virtual ~IChestService() = default;
    virtual Model::Configs::CurrencyPrice GetPickPrice(int32_t option, const LuckyCardMeta& luckyCardMeta) = 0;
    virtual std::vector<ChestDropSet> GetDropSet(const LuckyCardMeta& luckyCardMeta) = 0;

    // One card: its level row and what taking it costs (a free card names no currency).
    static ChestDropSet MakeDropSet(const Model::Configs::TroopsLevelConfig& level,
                                    const Model::Configs::CurrencyPrice& price) {
        return ChestDropSet(level.Key(), price.Currency != nullptr ? std::optional(price.Currency->Key()) : std::nullopt,
                            price.Amount);
    }
};

}  // namespace Meta::Economy
