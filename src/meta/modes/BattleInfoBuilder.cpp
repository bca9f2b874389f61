/*
 * Assembles the record a battle starts from by reading the meta services through the locator.
 * Create fills the fields common to the modes, lets ResetPlayerArmy add the squad, and then
 * switches on the mode for the level, floor or enemy data that mode needs. ResetPlayerArmy can
 * also be called alone to refresh the army in an existing record. Missing configuration surfaces
 * as an exception, so a caller never receives a half-filled record from Create.
 */
#include "meta/modes/BattleInfoBuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/LocationSkinService.h"
#include "meta/army/PlayerManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/economy/VipService.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/progression/LevelService.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "records/modes/MissionsDifficultyMode.h"
#include "records/modes/MissionsManagerSaveData2.h"

namespace Meta::Modes {

namespace {

using Core::ServiceLocation::IServiceLocator;
using Managers::Detail::Require;

// Collects the active hero with its talents and skin, then the battlefield squads and the
// collection modifiers. Without an active hero the hero stays empty and both maps stay without
// entries, but the squads and modifiers are still filled in.
PvpFormationSquad BuildPlayerSquad(IServiceLocator& locator) {
    PvpFormationSquad::SkinMap skins;
    PvpFormationSquad::TalentMap talents;
    std::optional<Army::SquadData> hero;
    const auto heroes = Require<Managers::HeroesManager>(locator);
    const auto& activeKey = heroes->ActiveHeroKey();
    if (activeKey.has_value() && !activeKey->empty()) {
        const Model::Configs::HeroConfig* config =
            Require<Managers::CardsHelper>(locator)->GetHeroConfig(*activeKey);
        if (config == nullptr) {
            throw Ember::GameDesignException("Active hero is not found: " + *activeKey);
        }
        // The level, talents and skin are looked up through the config's own key, while the squad
        // entry below carries the active key. Keep the two apart when editing.
        const std::string& configKey = config->Key();
        std::vector<std::string> levelKeys;
        for (const auto* level :
             Require<Managers::HeroTalentService>(locator)->GetHeroTalentLevels(configKey)) {
            levelKeys.push_back(level->Key());
        }
        // Stored even when the hero has no talent levels, so an active hero always has an entry
        // here, possibly an empty list. The skin map differs: it gets an entry only when a skin is
        // selected.
        talents.SetItem(configKey, std::move(levelKeys));
        hero = Army::SquadData(-1, *activeKey, heroes->GetLevel(configKey), heroes->ActivePointIndex());
        if (const auto* skin = Require<Managers::HeroSkinManager>(locator)->GetSelectedHeroSkin(*config)) {
            skins.SetItem(configKey, skin->Key());
        }
    }
    std::vector<Army::SquadData> squads;
    for (const auto& squad : Require<Managers::SquadsManager>(locator)->BattlefieldSquads()) {
        // Copies the squad by value, so later changes to the player's squads do not reach the
        // battle record.
        squads.push_back(*squad);
    }
    return PvpFormationSquad(std::move(squads), std::move(hero), std::move(skins), std::move(talents),
                             Require<Managers::HeroCollectionService>(locator)->CreatePlayerModifiers());
}

// Finds the config key of the level the player has reached in the set for this difficulty. Any
// mode other than Missions is treated as hard, so call it only for the two missions modes.
std::string MissionsLevelKey(BattleMode mode, IServiceLocator& locator) {
    const MissionsDifficultyMode difficulty =
        mode == BattleMode::Missions ? MissionsDifficultyMode::Normal : MissionsDifficultyMode::Hard;
    const auto missions = Require<Managers::Missions2::MissionsManager2>(locator);
    const Model::Configs::HeadHunt2LevelSetConfig* set = missions->GetLevelSetConfig(difficulty);
    if (set == nullptr) {
        const auto name = Managers::SaveData::Missions2::MissionsDifficultyModeName(difficulty);
        throw Ember::KeyNotFoundException(Ember::Format("No level set for mode: {0}", name));
    }
    const int32_t number = missions->GetDifficultyLevel(difficulty);
    // The bound is inclusive: with 10 levels in a round, number 10 is accepted and 11 throws
    // before the lookup.
    if (number > set->LevelsInRound()) {
        throw Ember::Exception("Missions out of range");
    }
    return set->Levels().Item(number)->Key();
}

std::string LibraryFloorKey(IServiceLocator& locator) {
    const auto library = Require<Managers::LibraryService>(locator);
    const int32_t current = library->CurrentFloor();
    const auto* floor = library->GetFloor(current);
    // A missing floor and a floor whose level is not a library combat level both give null here,
    // and so end in the same exception.
    const auto* combat =
        floor != nullptr ? dynamic_cast<const Model::Configs::LibraryLevelCombatConfig*>(floor->LevelIdRef())
                         : nullptr;
    if (combat == nullptr) {
        throw Ember::Exception(Ember::Format("Cannot start library battle {0}", current));
    }
    return combat->Key();
}

}  // namespace

BattleInfo BattleInfoBuilder::Create(int64_t timeStamp, std::optional<std::string> battleToken,
                                     BattleMode mode, IServiceLocator& serviceLocator,
                                     std::optional<PvpFormationSquad> enemySquad,
                                     std::optional<std::string> bossId) {
    BattleInfo info;
    info.Mode = mode;
    info.BattleStartTime = timeStamp;
    info.BattleToken = std::move(battleToken);
    info.BossId = std::move(bossId);

    info.PlayerLevel = Require<Managers::PlayerManager>(serviceLocator)->CurrentLevel();
    // Reads the boss id from info because the parameter has already been moved from. An absent id
    // is passed on as an empty string.
    info.LocationKey = Require<Managers::LocationSkinService>(serviceLocator)
                           ->GetLocationDataKey(mode, info.BossId.value_or(""));
    // The subscription is judged at the battle's start time, not at a clock read here.
    info.IsVip = Require<Managers::VipService>(serviceLocator)->IsSubscription(info.BattleStartTime);
    info.Seed = Require<Managers::SaveData::ISaveDataHashProvider>(serviceLocator)->GetFullStateHash();

    // Relies on info.Mode being set above, because the mode decides whether the army power is
    // calculated.
    ResetPlayerArmy(info, serviceLocator);

    switch (mode) {
        case BattleMode::Campaign: {
            const auto levels = Require<Managers::LevelService>(serviceLocator);
            // Caps the level at the last one available: with a current level of 121 and a maximum
            // of 120, the battle uses 120.
            info.CampaignLevel = std::min(levels->CurrentLevel(), levels->MaxLevel());
            break;
        }
        case BattleMode::Missions:
        case BattleMode::MissionsHard:
            info.MissionsLevelKey = MissionsLevelKey(mode, serviceLocator);
            break;
        case BattleMode::Arena:
            // Only this mode stores the enemy squad; in the others the argument is dropped.
            info.ArenaEnemySquad = std::move(enemySquad);
            break;
        case BattleMode::Library:
            info.LibraryFloorKey = LibraryFloorKey(serviceLocator);
            break;
        // Needs nothing more, as the boss id was stored before the switch.
        case BattleMode::HonorHunt:
            break;
        default:
            throw Ember::NotImplementedException("");
    }
    return info;
}

void BattleInfoBuilder::ResetPlayerArmy(BattleInfo& info, IServiceLocator& serviceLocator) {
    info.PlayerSquad = BuildPlayerSquad(serviceLocator);
    // The rating is calculated from the squad just stored, so the assignment above must come
    // first. In other modes PlayerArmyPower keeps whatever value the record already had.
    if (BattleModeExtensions::IsPvp(info.Mode) || BattleModeExtensions::IsBoss(info.Mode)) {
        info.PlayerArmyPower =
            Require<Managers::ArmyPowerCalculator>(serviceLocator)->CalculateRating(*info.PlayerSquad);
    }
}

}  // namespace Meta::Modes
