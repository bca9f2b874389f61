#pragma once
// Chooses whom the area healers heal. After a step a parallel search lists, per healer that
// needs a target, the wounded units of its own side; at the next step's start one random
// draw per healer with candidates picks one, and the system's update sets it as the target of
// the healer's heal state. The ability itself does the healing.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/Job.h"
#include "battle/kernel/JobBaseSystem.h"
#include "battle/world/CharacterData.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/NPCData.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AbilityManager;
class AttackMachineState;
class BattleRandom;
class EventUnitCreated;
class EventUnitDisposed;
class EventUnitKilled;
class EventUnitStatusMindControl;
class IBattleServiceBus;
class Unit;
class UnitSystem;

// Execute reads the system's lists in place and writes only its healer's candidate list; the
// draws happen in Complete, on the stepping thread, in healer order.
class UnitSupportSystemFindAllyJob final : public Job {
public:
    UnitSupportSystemFindAllyJob(UnitSystem& unitSystem, const std::vector<NPCData>& npcDatas,
                                 const std::vector<int32_t>& charactersNeedHeal,
                                 const std::vector<CharacterData>& characterDatas, BattleRandom& rnd,
                                 IServiceLocator& locator);

    void Start(int count) override;
    void Complete() override;

    // Per healer: the chosen position among the candidates, or -1.
    std::vector<int32_t> SupportTargets;

protected:
    void Execute(int index) override;

private:
    bool Exists(int32_t characterIndex) const;

    UnitSystem* _unitSystem;
    const std::vector<NPCData>* _npcDatas;
    const std::vector<int32_t>* _charactersNeedHeal;
    const std::vector<CharacterData>* _characterDatas;
    BattleRandom* _rnd;
    const std::vector<bool>* _existingCharacters = nullptr;
    int32_t _count = 0;
    // Per healer: positions in _charactersNeedHeal, from the last one down.
    std::vector<std::vector<int32_t>> _tempTargets;
};

class UnitSupportSystem : public JobBaseSystem<UnitSupportSystemFindAllyJob> {
public:
    using FindAllyJob = UnitSupportSystemFindAllyJob;

    UnitSupportSystem() = default;
    UnitSupportSystem(const UnitSupportSystem&) = delete;
    UnitSupportSystem& operator=(const UnitSupportSystem&) = delete;
    ~UnitSupportSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override;

    // 1 shifted by the group's place among the groups seen; a new group takes the next place.
    int32_t GetGroupsMask(CharacterGroup group);

protected:
    std::unique_ptr<FindAllyJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;
    void ProcessJobResults() override;

    void OnInitialized(Unit& unit);
    void OnDisposed(Unit& unit);

    std::shared_ptr<AbilityManager> _abilityManager;
    std::shared_ptr<UnitSystem> _characterSystem;
    std::vector<int32_t> _characterGroups{static_cast<int32_t>(CharacterGroup::Player),
                                          static_cast<int32_t>(CharacterGroup::Enemy)};
    std::shared_ptr<IBattleServiceBus> _bus;
    std::shared_ptr<ILogger> _log;
    std::shared_ptr<BattleRandom> _battleRandom;
    // Heal candidates: every unit created and not yet gone; _characterDatas beside them.
    std::vector<Unit*> _supportCharacters;
    std::vector<CharacterData> _characterDatas;
    // The healers, their heal states and search records, side by side.
    std::vector<Unit*> _npcs;
    std::vector<AttackMachineState*> _npcStates;
    std::vector<NPCData> _npcDatas;
    // Positions in _supportCharacters of the candidates below full health, ascending.
    std::vector<int32_t> _charactersNeedHeal;
    // Candidate instance id to every healer that ever picked it (never pruned).
    Utils::OrderedCollections::OrderedDictionary<int32_t, std::vector<Unit*>> _supportPairs;

private:
    void Unsubscribe();
    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnUnitKilled(const EventUnitKilled& event);
    void OnUnitMindControlled(const EventUnitStatusMindControl& event);
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitSupportSystem, "Battle.UnitSupportSystem")
