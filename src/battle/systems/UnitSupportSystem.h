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

    UnitSystem* unitSystem_;
    const std::vector<NPCData>* npcDatas_;
    const std::vector<int32_t>* charactersNeedHeal_;
    const std::vector<CharacterData>* characterDatas_;
    BattleRandom* rnd_;
    const std::vector<bool>* existingCharacters_ = nullptr;
    int32_t count_ = 0;
    // Per healer: positions in charactersNeedHeal_, from the last one down.
    std::vector<std::vector<int32_t>> tempTargets_;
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

    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<UnitSystem> characterSystem_;
    std::vector<int32_t> characterGroups_{static_cast<int32_t>(CharacterGroup::Player),
                                          static_cast<int32_t>(CharacterGroup::Enemy)};
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<ILogger> log_;
    std::shared_ptr<BattleRandom> battleRandom_;
    // Heal candidates: every unit created and not yet gone; characterDatas_ beside them.
    std::vector<Unit*> supportCharacters_;
    std::vector<CharacterData> characterDatas_;
    // The healers, their heal states and search records, side by side.
    std::vector<Unit*> npcs_;
    std::vector<AttackMachineState*> npcStates_;
    std::vector<NPCData> npcDatas_;
    // Positions in supportCharacters_ of the candidates below full health, ascending.
    std::vector<int32_t> charactersNeedHeal_;
    // Candidate instance id to every healer that ever picked it, each once (never pruned).
    Utils::OrderedCollections::OrderedDictionary<int32_t, std::vector<Unit*>> supportPairs_;
    // The most healers the target lists have room for.
    size_t healerRoom_ = 0;

private:
    void Unsubscribe();
    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnUnitKilled(const EventUnitKilled& event);
    void OnUnitMindControlled(const EventUnitStatusMindControl& event);
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitSupportSystem, "Battle.UnitSupportSystem")
