#pragma once
// Fusing at the temple: several squads of one rarity are paid for, destroyed and turned into
// one squad of a found troop of the next rarity, at one of two levels drawn with chances that
// follow from the levels given. Keeps no state of its own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "config/economy/RarityConfigExtension.h"
#include "records/army/SquadData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
class IConfigManager;
class IUnit;
class TroopsConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CardsHelper;
class CriteriaAcquireTroops;
class CriteriaUseTempleFuse;
class EventTempleFuse;
class IAnalyticsManager;
class ICommandTimeManager;
class ILogger;
class IPlayerWalletManager;
class PlayerSquadsManager;
class RaceService;
class RandomManager;
class SquadsManager;
template <class T>
class EventManyCriteriaProcessor;
template <class T, class E>
class EventCriteriaProcessor;

// The two levels a fuse can give and their chances in percent; the chances add up to 100.
struct TempleFuseChances {
    int32_t LowerLevel = 0;
    int32_t UpperLevel = 0;
    int32_t LowerChance = 0;
    int32_t UpperChance = 0;

    friend bool operator==(const TempleFuseChances&, const TempleFuseChances&) = default;
};

// A price: the currency row (owned by its table) and the amount.
struct FusePrice {
    const Model::Configs::CurrencyConfig* Currency = nullptr;
    int32_t Amount = 0;
};

class SquadsFuseManager : public Core::ServiceLocation::IServiceLocation {
public:
    using SquadPtr = std::shared_ptr<Army::SquadData>;
    using SquadList = std::vector<SquadPtr>;

    // Keeps the locator; the collaborators are resolved when first used.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The rarity's fuse price doubled for each level above the first.
    FusePrice GetFusePriceForSquad(const Army::SquadData& squad);
    // The sum over the squads; every squad's currency must be the first one's. No squads: no
    // currency, 0.
    FusePrice GetFusePriceTotal(const SquadList& squads);
    TempleFuseChances GetLevelsChances(const SquadList& squads);
    // The top level of the squad's unit row.
    int32_t MaxLevel(const Army::SquadData& squad);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);

    // Ids that name no squad are ignored, an id given twice counts once. Every check is made
    // before the price is spent, so a refused fuse changes nothing.
    void FuseSquads(const std::vector<int32_t>& squadIds);

private:
    void Resolve();
    const Model::Configs::IUnit& UnitOf(const Army::SquadData& squad);

    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    bool resolved_ = false;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<IPlayerWalletManager> wallet_;
    std::shared_ptr<RandomManager> random_;
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<IAnalyticsManager> analytics_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<RaceService> race_;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    // The locator owns these.
    SquadsManager* squadsManager_ = nullptr;
    PlayerSquadsManager* playerSquadsManager_ = nullptr;
    CardsHelper* cardsHelper_ = nullptr;
    EventManyCriteriaProcessor<CriteriaAcquireTroops>* acquireTroops_ = nullptr;
    EventCriteriaProcessor<CriteriaUseTempleFuse, EventTempleFuse>* useTempleFuse_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::SquadsFuseManager, "Meta.Managers.SquadsFuseManager")
