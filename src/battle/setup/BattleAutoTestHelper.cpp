/*
 * Each army reset gives every entry of the test definition a fresh guid and a UnitInfo record.
 * Army creation stamps that guid on the field units of the undelayed entries, and the unit-created
 * handler uses it to link each finished unit back to its record. Battle setup then configures the
 * linked units, fills in missing targets and starts the timers that create the delayed ones. The
 * reset must therefore come before army creation, and linking before setup. The records point into
 * the definition, which data_ keeps alive.
 */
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

// Used for error texts only: Id "7" with UnitKey "archer" reads "7 (archer)", and a missing part
// is left blank.
std::string EntryName(const BattleAutoTestUnitData& entry) {
    return Ember::Format("{0} ({1})", entry.Id.value_or(""), entry.UnitKey.value_or(""));
}

}  // namespace

// The bus is null when Initialize never ran. Otherwise the handlers bound to this object have to
// be removed before it goes away.
BattleAutoTestHelper::~BattleAutoTestHelper() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitCreated>(this, &BattleAutoTestHelper::OnUnitCreated);
        bus_->Unsubscribe<EventBattleSetup>(this, &BattleAutoTestHelper::OnBattleSetup);
        bus_->Unsubscribe<EventWarManagerResetArmy>(this, &BattleAutoTestHelper::OnArmyReset);
    }
}

// The subscriptions come last, so the services the handlers use are already resolved when the
// first event can arrive.
void BattleAutoTestHelper::Initialize(IServiceLocator& locator) {
    location_ = locator.GetInstance<ILocation>();
    armyFactory_ = locator.GetInstance<Setup::ArmyFactory>();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>();
    abilityManager_ = locator.GetInstance<AbilityManager>();
    modifierService_ = locator.GetInstance<BattleAutoTestUnitModifierService>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    targetingSystem_ = locator.GetInstance<TargetingSystem>();
    // Held without ownership: the war manager's context holds this helper's army factories.
    battleService_ = locator.GetInstance<IBattleService>().get();
    bossManager_ = locator.GetInstance<BattleBossManager>();
    talentsService_ = locator.GetInstance<BattleTalentsService>();
    unitFactory_ = locator.GetInstance<UnitFactory>();
    battlefieldOwner_ = locator.GetInstance<BattlefieldOwner>();
    registry_ = locator.GetInstance<AutoTestsSharedDataRegistry>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &BattleAutoTestHelper::OnUnitCreated);
    bus_->Subscribe<EventBattleSetup>(this, &BattleAutoTestHelper::OnBattleSetup);
    bus_->Subscribe<EventWarManagerResetArmy>(this, &BattleAutoTestHelper::OnArmyReset);
}

bool BattleAutoTestHelper::IsAutoTestMode() const {
    return battleService_ != nullptr &&
           Meta::Modes::BattleModeExtensions::IsAutoTest(battleService_->CurrentBattleMode());
}

// The pointer belongs to the dictionaries and is valid only until the next army reset clears them.
// The record may exist while its Unit is still null, as for an entry waiting on its delay.
BattleAutoTestHelper::UnitInfo* BattleAutoTestHelper::FindInfoById(const std::string& id) const {
    std::shared_ptr<UnitInfo> info;
    return infosById_.TryGetValue(id, info) ? info.get() : nullptr;
}

// Reads an optional sign, then folds the digits in one at a time. Range is checked after each
// digit, so a text that is already too large reports overflow even if a bad character follows.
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
    // Catches both an empty text and a lone sign, which would otherwise come out as 0.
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
        // For "12" the value goes 0, -1, -12. The check after each digit keeps it within the int
        // range before the next multiplication, so the 64-bit value can't overflow however long
        // the text is.
        value = value * 10 - (c - '0');
        if (value < std::numeric_limits<int32_t>::min()) {
            throw Ember::OverflowException("Value was either too large or too small for an Int32.");
        }
    }
    // The positive range is one shorter than the negative one: "2147483648" passes the loop as
    // -2147483648 and is rejected only here, while "-2147483648" is accepted.
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<int32_t>::max()) {
            throw Ember::OverflowException("Value was either too large or too small for an Int32.");
        }
    }
    return static_cast<int32_t>(value);
}

// The old state is dropped before the mode check, so a battle in another mode starts with no
// entries left from a test battle.
void BattleAutoTestHelper::OnArmyReset(const EventWarManagerResetArmy& /*event*/) {
    // The keys of entryGuids_ are addresses inside the definition, so they are removed before
    // data_ lets go of it.
    entryGuids_.Clear();
    infosByGuid_.Clear();
    infosById_.Clear();
    data_.reset();
    if (!IsAutoTestMode()) {
        return;
    }
    const Meta::Modes::BattleInfo* info = battleService_->GetBattleInfo();
    if (info == nullptr || !info->AutoTestKey) {
        throw Ember::InvalidOperationException("A test battle's record names no AutoTestKey");
    }
    std::shared_ptr<const BattleAutoTestData> data = registry_->Get(*info->AutoTestKey);
    if (!data) {
        throw Ember::InvalidOperationException(
            Ember::Format("The test battle '{0}' has no definition", *info->AutoTestKey));
    }
    data_ = std::move(data);
    // A definition without a unit list is accepted: the dictionaries stay empty and both armies
    // are made from empty formations.
    if (!data_->Units) {
        return;
    }
    // The loop must go by reference, because the address of the entry is its key in entryGuids_
    // and CreateArmy looks it up by that same address. A copy would have a different one.
    for (const BattleAutoTestUnitData& entry : *data_->Units) {
        std::string guid = Ember::NewGuidString();
        auto unitInfo = std::make_shared<UnitInfo>(entry);
        entryGuids_.Add(&entry, guid);
        // Both dictionaries share one record, so a unit linked through its guid is at once visible
        // to a lookup by Id. Entries without an Id go under the empty key, so two of them count as
        // a repeat.
        infosByGuid_.Add(guid, unitInfo);
        // A repeated Id fails here, before any army is made.
        infosById_.Add(entry.Id.value_or(""), unitInfo);
    }
}

std::shared_ptr<const ::Model::Configs::IUnitStats> BattleAutoTestHelper::LevelStats(
    const BattleAutoTestUnitData& entry, bool& isBoss) const {
    const std::string key = entry.UnitKey.value_or("");
    const ::Model::Configs::IUnit* config = nullptr;
    isBoss = false;
    ::Model::Configs::TroopsConfig* troop = nullptr;
    ::Model::Configs::HeroConfig* hero = nullptr;
    // The first table that has the key wins, so a key found among the troops is never looked up as
    // a hero or a boss, and isBoss stays false for it.
    if (auto* troops = configManager_->TroopsTable(); troops != nullptr && troops->TryGetValue(key, troop)) {
        config = troop;
    } else if (auto* heroes = configManager_->HeroTable(); heroes != nullptr && heroes->TryGetValue(key, hero)) {
        config = hero;
    } else {
        auto* bosses = configManager_->BossTable();
        if (bosses == nullptr) {
            throw Ember::KeyNotFoundException(
                Ember::Format("The given key '{0}' was not present in the dictionary.", key));
        }
        // The last table is asked with Item, not TryGetValue, so that a key unknown to all three
        // tables ends in an error instead of a unit without stats.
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
    if (data_ && data_->Units) {
        for (const BattleAutoTestUnitData& entry : *data_->Units) {
            // Delayed entries are left to OnBattleSetup, which skips exactly those with a delay of
            // zero or less. The two conditions must stay opposites, or an entry would be made
            // twice or not at all.
            if (entry.Group != group || entry.CreationDelay > F64::Zero) {
                continue;
            }
            bool isBoss = false;
            auto stats = LevelStats(entry, isBoss);
            // A boss stands at offset zero whatever its entry's position says; other units get the
            // offset the location works out for their group and position.
            FieldUnit unit(entry.UnitKey.value_or(""),
                           isBoss ? F64Vec3::zero : location_->GetOffset(entry.Group, entry.Position));
            unit.Stats = std::move(stats);
            // This guid is what OnUnitCreated matches on; without it the unit would never be
            // linked to its entry or set up.
            unit.SquadGuid = entryGuids_.Item(&entry);
            // A missing or non-numeric Id stops the army here. Delayed entries don't pass through
            // this parse.
            unit.PlayerSquadDataId = ParseSquadDataId(entry.Id);
            units.push_back(std::move(unit));
        }
    }
    auto formation = std::make_shared<Formation>(std::move(units), std::nullopt, FormationKey);
    std::shared_ptr<UnitArmy> army = armyFactory_->Create(std::move(formation), group);
    for (Unit* unit : army->Units) {
        unit->SetIsActive(true);
    }
    return army;
}

// Units whose guid is not in the dictionary are ignored, and so is a second unit with the guid of
// an entry already linked: the first one keeps the record.
void BattleAutoTestHelper::OnUnitCreated(const EventUnitCreated& event) {
    if (!IsAutoTestMode() || event.Unit == nullptr) {
        return;
    }
    std::shared_ptr<UnitInfo> info;
    if (!infosByGuid_.TryGetValue(event.Unit->SquadGuid, info) || info->Unit != nullptr) {
        return;
    }
    // The link is stored before any setup, since SetupUnit reads the unit from the record. While
    // the war isn't running, only the link is made and OnBattleSetup configures the unit later.
    info->Unit = event.Unit;
    if (battleService_->IsWarRunning()) {
        SetupUnit(*info);
    }
}

// The passes are separate on purpose: all linked units are configured before any target is picked,
// so targets named in the definition come first and automatic picks only fill the gaps.
void BattleAutoTestHelper::OnBattleSetup(const EventBattleSetup& /*event*/) {
    if (!IsAutoTestMode() || !data_) {
        return;
    }
    for (const auto& [guid, info] : infosByGuid_) {
        if (info->Unit != nullptr) {
            SetupUnit(*info);
        }
    }
    // Only a boss definition carries the player ability settings. They go to the ability the boss
    // manager has loaded, so the boss must be loaded by now.
    if (const auto* boss = dynamic_cast<const BattleAutoTestDataBoss*>(data_.get())) {
        IBossPlayerAbility* ability = bossManager_->CurrentAbility();
        if (ability == nullptr) {
            throw Ember::InvalidOperationException("A boss test battle needs a boss with a player ability");
        }
        ability->SetCurrentCooldown(boss->PlayerAbilityCooldown);
        ability->SetAutoUse(boss->AutoUsePlayerAbility);
    }
    for (const auto& [guid, info] : infosByGuid_) {
        if (info->Unit != nullptr) {
            PickTargets(*info->Unit);
        }
    }
    for (const auto& [entry, guid] : entryGuids_) {
        if (entry->CreationDelay <= F64::Zero) {
            continue;
        }
        UnitInfo* info = infosByGuid_.Item(guid).get();
        // The closure runs long after this loop, so it takes its own copy of the guid rather than
        // a reference into the dictionary.
        const std::string unitGuid = guid;
        timerService_->RegisterDelayed(
            entry->CreationDelay, [this, info, unitGuid] { CreateDelayedUnit(*info, unitGuid); },
            Ember::Format("AutoTestUnitCreate_{0}", Ember::NewGuidString()));
    }
}

// Asks for a target only where a state has none, so one set by SetupAbilityState is kept. Empty
// states are skipped.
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

// Runs from the timer. PickTargets is not called here, so this class gives a delayed unit only the
// targets its ability settings name.
void BattleAutoTestHelper::CreateDelayedUnit(UnitInfo& info, const std::string& guid) {
    const BattleAutoTestUnitData& entry = EntryOf(info);
    bool isBoss = false;
    auto stats = LevelStats(entry, isBoss);
    // Placed where the entry says, a boss included.
    Unit& unit =
        unitFactory_->CreateAtPosition(entry.UnitKey.value_or(""), guid, -1, entry.Position, std::move(stats), entry.Group);
    unit.SetIsActive(true);
    info.Unit = &unit;
    Battlefield* battlefield = battlefieldOwner_->CurrentBattlefield();
    if (battlefield == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("No battlefield to add the test unit {0} to", EntryName(entry)));
    }
    battlefield->AddUnit(unit);
    SetupUnit(info);
}

// The record must already hold its unit. DefaultAbility is required even for a unit that has no
// default attack state, because the check comes first.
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
    // Special abilities follow the default one because they may still change it: they can
    // overwrite its attack count, and lend it their target if its own settings gave none.
    if (entry.SpecialAbilities) {
        for (const auto& [key, settings] : *entry.SpecialAbilities) {
            if (key.empty()) {
                continue;
            }
            SetupAbilityState(settings, unit.SpecialAttackStateMachines.Item(key), unit);
        }
    }
    UnitInfo* target = &info;
    // Each entry is a full set of switches, not a change to the last one: GodMode on at delay 2
    // and an entry without it at delay 5 leaves the unit invulnerable from 2 to 5. The timers
    // start at this unit's setup, so for a delayed unit they add to its CreationDelay.
    for (const BattleAutoTestUnitModifiersData& modifier : entry.Modifiers) {
        // Points at the entry inside the definition, not at a loop copy, so it outlives the loop.
        const BattleAutoTestUnitModifiersData* wanted = &modifier;
        timerService_->RegisterDelayed(
            modifier.DelayFromStart, [this, wanted, target] { modifierService_->ApplyModifier(*wanted, *target); },
            Ember::Format("AutoTestModifier_{0}", Ember::NewGuidString()));
    }
    if (entry.Talent && !entry.Talent->empty()) {
        ::Model::Configs::HeroTalentLevelConfig* talent = nullptr;
        // A talent id that has no row is passed over without an error.
        if (auto* talents = configManager_->HeroTalentLevelTable();
            talents != nullptr && talents->TryGetValue(*entry.Talent, talent) && talent != nullptr) {
            talentsService_->AddUnitTalent(unit, *talent);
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
    // Applies only to abilities whose criteria is a cooldown. A setting of zero or less leaves the
    // cooldown as it was and registers no timer.
    if (dynamic_cast<const CooldownAttackCriteria*>(state->Criteria.get()) != nullptr &&
        settings.Cooldown > F64::Zero) {
        abilityManager_->SetInitialCooldown(*state, settings.Cooldown, false);
        // The unit may lose the ability before the timer ends.
        std::weak_ptr<AttackMachineState> weak = state;
        timerService_->RegisterDelayed(
            settings.Cooldown,
            [weak] {
                if (auto alive = weak.lock()) {
                    alive->ShouldAttack = true;
                }
            },
            Ember::Format("AutoTestAbilityCooldown_{0}", Ember::NewGuidString()));
    }
    // The same Cooldown setting is read as a number of attacks for this criteria. With a trigger
    // at 5 and a setting of 2.7, floored to 2, the default attack's count starts at 3, two short
    // of the trigger. The count belongs to the unit's default attack, so with several such
    // abilities the last one set up decides it.
    if (const auto* trigger = dynamic_cast<const TriggerNumberAttackCriteria*>(state->Criteria.get());
        trigger != nullptr && unit.DefaultAttackState) {
        // The setting counts attacks here; wraps like the int arithmetic it is.
        unit.DefaultAttackState->AttackCount = static_cast<int32_t>(
            static_cast<uint32_t>(trigger->AttackCount) - static_cast<uint32_t>(F64::FloorToInt(settings.Cooldown)));
    }
    if (settings.TargetId) {
        UnitInfo* targetInfo = FindInfoById(*settings.TargetId);
        // An unknown Id, or an entry whose unit isn't created yet, sets no target and raises no
        // error; PickTargets may fill it in later.
        if (targetInfo != nullptr && targetInfo->Unit != nullptr) {
            Unit& target = *targetInfo->Unit;
            SetTargetForState(*state, target);
            // The default attack takes over this target only if it has none and the ability shares
            // the default target, so a target from its own settings is not replaced.
            if (unit.DefaultAttackState && unit.DefaultAttackState->Target() == nullptr && state->UseDefaultTarget) {
                SetTargetForState(*unit.DefaultAttackState, target);
            }
        }
    }
}

// Sets the target both in the targeting system, as the next one, and on the state itself, so the
// two agree from the start.
void BattleAutoTestHelper::SetTargetForState(AttackMachineState& state, Unit& target) {
    targetingSystem_->SetNextTargetForState(state, &target);
    state.SetTarget(&target);
}

}  // namespace Battle
