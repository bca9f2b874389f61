/*
 * Hands over what one bought card chest rolled. CardChestService builds a processor for each
 * purchase and passes it to the reward controller, and AddTroops then does the whole grant:
 * analytics field, squad, race count, lucky points and finally the drop event. Two star values run
 * through it, the chest's own and the rolled one, and they must not be swapped.
 */
#include "meta/economy/CardChestProcessor.h"

#include <any>
#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/ModifierRandomConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AnalyticsSource.h"
#include "config/economy/CardChestConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/RandomManager.h"
#include "meta/utils/TroopsConfigExtensions.h"
#include "records/economy/ChestEvents.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

// The chest and the modifier are kept as references, so both config rows must outlive the
// processor.
CardChestProcessor::CardChestProcessor(Core::ServiceLocation::IServiceLocator& serviceLocator,
                                       const Model::Configs::CardChestConfig& cardChestConfig,
                                       const Model::Configs::ModifierRandomConfig& luckyModifier)
    : analytics_(Detail::Require<IAnalyticsManager>(serviceLocator).get()),
      publisher_(Detail::Require<Core::Bus::IBusPublisher>(serviceLocator).get()),
      wallet_(Detail::Require<IPlayerWalletManager>(serviceLocator).get()),
      currencyAlias_(Detail::Require<CurrencyAlias>(serviceLocator).get()),
      cards_(Detail::Require<CardsHelper>(serviceLocator).get()),
      random_(Detail::Require<RandomManager>(serviceLocator).get()),
      races_(Detail::Require<RaceService>(serviceLocator).get()),
      configManager_(Detail::Require<Model::Configs::IConfigManager>(serviceLocator).get()),
      time_(Detail::Require<ICommandTimeManager>(serviceLocator).get()),
      chest_(cardChestConfig),
      luckyModifier_(luckyModifier) {}

void CardChestProcessor::AddTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) {
    analytics_->AddPayloadField(IAnalyticsManager::OwnerOf(troopsConfig), PayloadProperty::source,
                                std::string(Model::Configs::AnalyticsSource::CardChestSource));
    // The squad takes the chest's stars; the race counts the rolled ones.
    cards_->AddSquad(troopsConfig, chest_.Stars(), 1, -1);
    const auto& rolled = Extensions::TroopsConfigExtensions::GetLevel(troopsConfig, *configManager_, stars);
    races_->Add(Progression::TroopsAcquireData(rolled, 1, Progression::TroopsAcquireSource::CardChest),
                time_->Timestamp());

    // Both stay 0 when the troop has no level at the chest's stars; the event is then still
    // published, with zeros, and no random number is drawn.
    float modifier = 0.0F;
    int32_t points = 0;
    Model::Configs::TroopsLevelConfig* level = nullptr;
    if (troopsConfig.Levels().TryGetValue(chest_.Stars(), level) && level != nullptr) {
        modifier = Pick(luckyModifier_);
        // The base comes from the level at the chest's stars, not the rolled ones, and the product
        // is rounded down: 5 points with a modifier of 1.5 give 7, while 1 point with 0.5 gives 0
        // and leaves the wallet untouched.
        points = static_cast<int32_t>(std::floor(modifier * static_cast<float>(level->LuckyPoints())));
        if (points > 0) {
            auto* luckyPoints = currencyAlias_->LuckyPoints();
            if (luckyPoints == nullptr) {
                throw Ember::GameDesignException("The alias row names no lucky points currency");
            }
            wallet_->Add(*luckyPoints, points, &Economy::CurrencyChangeInfo::NotRequired());
        }
    }
    publisher_->Publish(EventCardChestDrop(&chest_, &troopsConfig, modifier, points));
}

// The number comes from the shared RandomManager and the modifier row only maps it to a
// multiplier. OpenCardChest refuses a total weight of 0 or less before it builds the processor, so
// a purchase reaches Range with a positive bound.
float CardChestProcessor::Pick(const Model::Configs::ModifierRandomConfig& modifier) {
    const int32_t r = random_->Range(0, modifier.TotalWeight());
    return modifier.Pick(r);
}

}  // namespace Meta::Managers
