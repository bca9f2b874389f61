#pragma once
// Counts during each battle what battle quests watch (enemy troops and heroes killed, heals by
// the player's side, the hero used) and, in the late update after the war ends, hands the totals
// to the meta layer in one command. The counts stay until the next war starts.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "battle/kernel/BattleResult.h"
#include "client/core/IServiceLocationUpdate.h"
#include "math/OrderedDictionary.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventUnitKilled;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
}  // namespace Battle
namespace BusEvents::Units::HealthAbilities {
class EventUnitHealed;
}
namespace Meta::Managers {
class HealTroopsCriteriaProcessor;
class HeroesManager;
class KillHeroCriteriaProcessor;
class KillTroopsCriteriaProcessor;
class UseHeroCriteriaProcessor;
}  // namespace Meta::Managers

namespace Client {

class BattleQuestCriteriaManager final : public IServiceLocationLateUpdate,
                                         public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                         public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    using Counts = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;

    BattleQuestCriteriaManager();
    ~BattleQuestCriteriaManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;
    void LateUpdateService() override;

    const Counts& KilledTroops() const { return killedTroops_; }
    const Counts& KilledHeroes() const { return killedHeroes_; }
    int32_t HealedUnitsCount() const { return healedUnitsCount_; }

private:
    void OnWarStarted(const Battle::EventWarManagerWarStarted& event);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& event);
    void OnUnitKilled(const Battle::EventUnitKilled& event);
    void OnUnitHealed(const BusEvents::Units::HealthAbilities::EventUnitHealed& event);
    void Send();

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::UseHeroCriteriaProcessor> useHero_;
    std::shared_ptr<Meta::Managers::KillTroopsCriteriaProcessor> killTroops_;
    std::shared_ptr<Meta::Managers::KillHeroCriteriaProcessor> killHero_;
    std::shared_ptr<Meta::Managers::HealTroopsCriteriaProcessor> healTroops_;
    Counts killedTroops_;
    Counts killedHeroes_;
    int32_t healedUnitsCount_ = 0;
    // The last frame whose kills count: none before the first war, all while one runs.
    int32_t collectionEndFrame_ = 0;
    bool pending_ = false;
    Battle::BattleResult lastResult_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BattleQuestCriteriaManager, "Client.BattleQuestCriteriaManager")
