#include "battle/setup/BattleAutoTestHelper.h"

#include <cctype>
#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackCriteria.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/ILocation.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleAutoTestUnitModifierService.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/setup/Formation.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/setup/UnitFactory.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

namespace {

const BattleAutoTestUnitData& EntryOf(const BattleAutoTestHelper::UnitInfo& info) { return *info.TestUnit; }

std::string EntryName(const BattleAutoTestUnitData& entry) {
    return Ember::Format("{0} ({1})", entry.Id.value_or(""), entry.UnitKey.value_or(""));
}

}  // namespace

BattleAutoTestHelper::~BattleAutoTestHelper() {
    if (_bus) {
        _bus->Unsubscribe<EventUnitCreated>(this, &BattleAutoTestHelper::OnUnitCreated);
        _bus->Unsubscribe<EventBattleSetup>(this, &BattleAutoTestHelper::OnBattleSetup);
        _bus->Unsubscribe<EventWarManagerResetArmy>(this, &BattleAutoTestHelper::OnArmyReset);
    }
}

void BattleAutoTestHelper::Initialize(IServiceLocator& locator) {
    _location = locator.GetInstance<ILocation>();
    _armyFactory = locator.GetInstance<Setup::ArmyFactory>();
    _configManager = locator.GetInstance<::Model::Configs::IConfigManager>();
    _abilityManager = locator.GetInstance<AbilityManager>();
    _modifierService = locator.GetInstance<BattleAutoTestUnitModifierService>();
    _timerService = locator.GetInstance<BattleTimerService>();
    _targetingSystem = locator.GetInstance<TargetingSystem>();
    // Held without ownership: the war manager's context holds this helper's army factories.
    _battleService = locator.GetInstance<IBattleService>().get();
    _bossManager = locator.GetInstance<BattleBossManager>();
    _talentsService = locator.GetInstance<BattleTalentsService>();
    _unitFactory = locator.GetInstance<UnitFactory>();
    _battlefieldOwner = locator.GetInstance<BattlefieldOwner>();
    _registry = locator.GetInstance<AutoTestsSharedDataRegistry>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventUnitCreated>(this, &BattleAutoTestHelper::OnUnitCreated);
    _bus->Subscribe<EventBattleSetup>(this, &BattleAutoTestHelper::OnBattleSetup);
    _bus->Subscribe<EventWarManagerResetArmy>(this, &BattleAutoTestHelper::OnArmyReset);
}

bool BattleAutoTestHelper::IsAutoTestMode() const {
    return _battleService != nullptr &&
           Meta::Modes::BattleModeExtensions::IsAutoTest(_battleService->CurrentBattleMode());
}

BattleAutoTestHelper::UnitInfo* BattleAutoTestHelper::FindInfoById(const std::string& id) const {
    std::shared_ptr<UnitInfo> info;
    return _infosById.TryGetValue(id, info) ? info.get() : nullptr;
}

int32_t BattleAutoTestHelper::ParseSquadDataId(const std::optional<std::string>& id) {
    if (!id) {
        throw Ember::ArgumentNullException("Id");
    }
    const std::string& text = *id;
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        at = 1;
    }
    if (at == text.size()) {
        throw Ember::FormatException(Ember::Format("The input string '{0}' was not in a correct format.", text));
    }
    // Accumulated negatively, so the int's minimum fits.
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') {
            throw Ember::FormatException(Ember::Format("The input string '{0}' was not in a correct format.", text));
        }
        value = value * 10 - (c - '0');
        if (value < std::numeric_limits<int32_t>::min()) {
            throw Ember::OverflowException("Value was either too large or too small for an Int32.");
        }
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<int32_t>::max()) {
            throw Ember::OverflowException("Value was either too large or too small for an Int32.");
        }
    }
    return static_cast<int32_t>(value);
}

void BattleAutoTestHelper::OnArmyReset(const EventWarManagerResetArmy& /*event*/) {
    _entryGuids.Clear();
    _infosByGuid.Clear();
    _infosById.Clear();
    _data.reset();
    if (!IsAutoTestMode()) {
        return;
    }
    const Meta::Modes::BattleInfo* info = _battleService->GetBattleInfo();
    if (info == nullptr || !info->AutoTestKey) {
        throw Ember::InvalidOperationException("A test battle's record names no AutoTestKey");
    }
    std::shared_ptr<const BattleAutoTestData> data = _registry->Get(*info->AutoTestKey);
    if (!data) {
        throw Ember::InvalidOperationException(
            Ember::Format("The test battle '{0}' has no definition", *info->AutoTestKey));
    }
    _data = std::move(data);
    if (!_data->Units) {
        return;
    }
    for (const BattleAutoTestUnitData& entry : *_data->Units) {
        std::string guid = Ember::NewGuidString();
        auto unitInfo = std::make_shared<UnitInfo>(entry);
        _entryGuids.Add(&entry, guid);
        _infosByGuid.Add(guid, unitInfo);
        // A repeated Id fails here, before any army is made.
        _infosById.Add(entry.Id.value_or(""), unitInfo);
    }
}

std::shared_ptr<const ::Model::Configs::IUnitStats> BattleAutoTestHelper::LevelStats(
    const BattleAutoTestUnitData& entry, bool& isBoss) const {
    const std::string key = entry.UnitKey.value_or("");
    const ::Model::Configs::IUnit* config = nullptr;
    isBoss = false;
    ::Model::Configs::TroopsConfig* troop = nullptr;
    ::Model::Configs::HeroConfig* hero = nullptr;
    if (auto* troops = _configManager->TroopsTable(); troops != nullptr && troops->TryGetValue(key, troop)) {
        config = troop;
    } else if (auto* heroes = _configManager->HeroTable(); heroes != nullptr && heroes->TryGetValue(key, hero)) {
        config = hero;
    } else {
        auto* bosses = _configManager->BossTable();
        if (bosses == nullptr) {
            throw Ember::KeyNotFoundException(
                Ember::Format("The given key '{0}' was not present in the dictionary.", key));
        }
        config = bosses->Item(key);
        isBoss = true;
    }
    ::Model::Configs::IUnitStats* stats = nullptr;
    if (config != nullptr) {
        config->LevelStats().TryGetValue(entry.Level, stats);
    }
    return UnownedStats(stats);
}

std::shared_ptr<UnitArmy> BattleAutoTestHelper::CreateArmy(CharacterGroup group) {
    std::vector<FieldUnit> units;
    if (_data && _data->Units) {
        for (const BattleAutoTestUnitData& entry : *_data->Units) {
            if (entry.Group != group || entry.CreationDelay > F64::Zero) {
                continue;
            }
            bool isBoss = false;
            auto stats = LevelStats(entry, isBoss);
            FieldUnit unit(entry.UnitKey.value_or(""),
                           isBoss ? F64Vec3::zero : _location->GetOffset(entry.Group, entry.Position));
            unit.Stats = std::move(stats);
            unit.SquadGuid = _entryGuids.Item(&entry);
            unit.PlayerSquadDataId = ParseSquadDataId(entry.Id);
            units.push_back(std::move(unit));
        }
    }
    auto formation = std::make_shared<Formation>(std::move(units), std::nullopt, FormationKey);
    std::shared_ptr<UnitArmy> army = _armyFactory->Create(std::move(formation), group);
    for (Unit* unit : army->Units) {
        unit->SetIsActive(true);
    }
    return army;
}

void BattleAutoTestHelper::OnUnitCreated(const EventUnitCreated& event) {
    if (!IsAutoTestMode() || event.Unit == nullptr) {
        return;
    }
    std::shared_ptr<UnitInfo> info;
    if (!_infosByGuid.TryGetValue(event.Unit->SquadGuid, info) || info->Unit != nullptr) {
        return;
    }
    info->Unit = event.Unit;
    if (_battleService->IsWarRunning()) {
        SetupUnit(*info);
    }
}

void BattleAutoTestHelper::OnBattleSetup(const EventBattleSetup& /*event*/) {
    if (!IsAutoTestMode() || !_data) {
        return;
    }
    for (const auto& [guid, info] : _infosByGuid) {
        if (info->Unit != nullptr) {
            SetupUnit(*info);
        }
    }
    if (const auto* boss = dynamic_cast<const BattleAutoTestDataBoss*>(_data.get())) {
        IBossPlayerAbility* ability = _bossManager->CurrentAbility();
        if (ability == nullptr) {
            throw Ember::InvalidOperationException("A boss test battle needs a boss with a player ability");
        }
        ability->SetCurrentCooldown(boss->PlayerAbilityCooldown);
        ability->SetAutoUse(boss->AutoUsePlayerAbility);
    }
    for (const auto& [guid, info] : _infosByGuid) {
        if (info->Unit != nullptr) {
            PickTargets(*info->Unit);
        }
    }
    for (const auto& [entry, guid] : _entryGuids) {
        if (entry->CreationDelay <= F64::Zero) {
            continue;
        }
        UnitInfo* info = _infosByGuid.Item(guid).get();
        const std::string unitGuid = guid;
        _timerService->RegisterDelayed(
            entry->CreationDelay, [this, info, unitGuid] { CreateDelayedUnit(*info, unitGuid); },
            Ember::Format("AutoTestUnitCreate_{0}", Ember::NewGuidString()));
    }
}

void BattleAutoTestHelper::PickTargets(Unit& unit) {
    if (unit.DefaultAttackState && unit.DefaultAttackState->Target() == nullptr) {
        unit.DefaultAttackState->PickNextTarget();
    }
    for (const auto& [key, state] : unit.SpecialAttackStateMachines) {
        if (state && state->Target() == nullptr) {
            state->PickNextTarget();
        }
    }
}

void BattleAutoTestHelper::CreateDelayedUnit(UnitInfo& info, const std::string& guid) {
    const BattleAutoTestUnitData& entry = EntryOf(info);
    bool isBoss = false;
    auto stats = LevelStats(entry, isBoss);
    // Placed where the entry says, a boss included.
    Unit& unit =
        _unitFactory->CreateAtPosition(entry.UnitKey.value_or(""), guid, -1, entry.Position, std::move(stats), entry.Group);
    unit.SetIsActive(true);
    info.Unit = &unit;
    Battlefield* battlefield = _battlefieldOwner->CurrentBattlefield();
    if (battlefield == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("No battlefield to add the test unit {0} to", EntryName(entry)));
    }
    battlefield->AddUnit(unit);
    SetupUnit(info);
}

void BattleAutoTestHelper::SetupUnit(UnitInfo& info) {
    const BattleAutoTestUnitData& entry = EntryOf(info);
    Unit& unit = *info.Unit;
    if (!entry.DefaultAbility) {
        throw Ember::ArgumentNullException("DefaultAbility",
                                           Ember::Format("The test unit {0} has no DefaultAbility", EntryName(entry)));
    }
    if (unit.DefaultAttackState) {
        SetupAbilityState(*entry.DefaultAbility, unit.DefaultAttackState, unit);
    }
    if (entry.SpecialAbilities) {
        for (const auto& [key, settings] : *entry.SpecialAbilities) {
            if (key.empty()) {
                continue;
            }
            SetupAbilityState(settings, unit.SpecialAttackStateMachines.Item(key), unit);
        }
    }
    UnitInfo* target = &info;
    for (const BattleAutoTestUnitModifiersData& modifier : entry.Modifiers) {
        const BattleAutoTestUnitModifiersData* wanted = &modifier;
        _timerService->RegisterDelayed(
            modifier.DelayFromStart, [this, wanted, target] { _modifierService->ApplyModifier(*wanted, *target); },
            Ember::Format("AutoTestModifier_{0}", Ember::NewGuidString()));
    }
    if (entry.Talent && !entry.Talent->empty()) {
        ::Model::Configs::HeroTalentLevelConfig* talent = nullptr;
        if (auto* talents = _configManager->HeroTalentLevelTable();
            talents != nullptr && talents->TryGetValue(*entry.Talent, talent) && talent != nullptr) {
            _talentsService->AddUnitTalent(unit, *talent);
        }
    }
}

void BattleAutoTestHelper::SetupAbilityState(const BattleAutoTestUnitAbilitySettingsData& settings,
                                             const std::shared_ptr<AttackMachineState>& state, Unit& unit) {
    if (!state) {
        return;
    }
    state->IsInitialized = true;
    const auto* abilityInfo = state->Ability().AbilityInfoIdRef();
    if (abilityInfo != nullptr && abilityInfo->IsActive()) {
        state->ShouldAttack = true;
    }
    if (dynamic_cast<const CooldownAttackCriteria*>(state->Criteria.get()) != nullptr &&
        settings.Cooldown > F64::Zero) {
        _abilityManager->SetInitialCooldown(*state, settings.Cooldown, false);
        // The unit may lose the ability before the timer ends.
        std::weak_ptr<AttackMachineState> weak = state;
        _timerService->RegisterDelayed(
            settings.Cooldown,
            [weak] {
                if (auto alive = weak.lock()) {
                    alive->ShouldAttack = true;
                }
            },
            Ember::Format("AutoTestAbilityCooldown_{0}", Ember::NewGuidString()));
    }
    if (const auto* trigger = dynamic_cast<const TriggerNumberAttackCriteria*>(state->Criteria.get());
        trigger != nullptr && unit.DefaultAttackState) {
        // The setting counts attacks here; wraps like the int arithmetic it is.
        unit.DefaultAttackState->AttackCount = static_cast<int32_t>(
            static_cast<uint32_t>(trigger->AttackCount) - static_cast<uint32_t>(F64::FloorToInt(settings.Cooldown)));
    }
    if (settings.TargetId) {
        UnitInfo* targetInfo = FindInfoById(*settings.TargetId);
        if (targetInfo != nullptr && targetInfo->Unit != nullptr) {
            Unit& target = *targetInfo->Unit;
            SetTargetForState(*state, target);
            if (unit.DefaultAttackState && unit.DefaultAttackState->Target() == nullptr && state->UseDefaultTarget) {
                SetTargetForState(*unit.DefaultAttackState, target);
            }
        }
    }
}

void BattleAutoTestHelper::SetTargetForState(AttackMachineState& state, Unit& target) {
    _targetingSystem->SetNextTargetForState(state, &target);
    state.SetTarget(&target);
}

}  // namespace Battle
