/*
 * Builds the player's army for a test battle by appending saved squads and the active hero to a
 * formation that may already hold units. Create drives the work: it gathers squad records, has
 * AddTroops and AddHero turn them into field units, totals their power, hands the formation to the
 * army factory and then writes the hero's talent into the finished army. Initialize has to run
 * first, because the other methods use the resolved services without checking them. A key without
 * a config row ends in an exception unless the caller asks for replacement and a fallback row
 * exists.
 */
#include "client/battle/testbattle/TestBattleArmyFactory.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/ArmyPowerManager.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/Formation.h"
#include "battle/setup/HeroPointsManager.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "battle/setup/UnitSquadFactory.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/PvpConstantsConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/PlayerManager.h"
#include "meta/army/SquadsManager.h"

namespace Client {

using Battle::CharacterGroup;
using Battle::FieldUnit;
using ::Model::Configs::HeroConfig;
using ::Model::Configs::TroopsConfig;

TestBattleArmyFactory::TestBattleArmyFactory() = default;
TestBattleArmyFactory::~TestBattleArmyFactory() = default;

void TestBattleArmyFactory::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    configManager_ = serviceLocator.GetInstance<::Model::Configs::IConfigManager>();
    squadsManager_ = serviceLocator.GetInstance<Meta::Managers::SquadsManager>();
    heroesManager_ = serviceLocator.GetInstance<Meta::Managers::HeroesManager>();
    cardsHelper_ = serviceLocator.GetInstance<Meta::Managers::CardsHelper>();
    powerManager_ = serviceLocator.GetInstance<Battle::ArmyPowerManager>();
    armyFactory_ = serviceLocator.GetInstance<Battle::Setup::ArmyFactory>();
    cellManager_ = serviceLocator.GetInstance<::Gameplay::Army::CellManager>();
    heroPointsManager_ = serviceLocator.GetInstance<Battle::Model::LocationManager::HeroPointsManager>();
    unitSquadFactory_ = serviceLocator.GetInstance<Battle::UnitSquadFactory>();
    playerManager_ = serviceLocator.GetInstance<Meta::Managers::PlayerManager>();
    heroTalentService_ = serviceLocator.GetInstance<Meta::Managers::HeroTalentService>();
    fieldRows_ = serviceLocator.GetInstance<Battle::PlayerArmyFactory>();
}

// Takes over the formation: it is extended in place and then moved into the army factory, so the
// steps that read it come before that call.
std::shared_ptr<Battle::UnitArmy> TestBattleArmyFactory::Create(std::shared_ptr<Battle::Formation> formation) {
    std::vector<Meta::Army::SquadData> squads;
    for (const auto& squad : squadsManager_->BattlefieldSquads()) {
        // An empty entry stands for no squad and is passed over, so the list holds real squads
        // only.
        if (squad) squads.push_back(*squad);
    }
    // With replaceMissing false, an unknown troop key throws and the saved level is looked up
    // uncapped.
    AddTroops(formation->Units, squads, false, CharacterGroup::Player);

    const auto& activeHero = heroesManager_->ActiveHeroKey();
    const bool hasHero = activeHero.has_value() && !activeHero->empty();
    if (hasHero) {
        const HeroConfig* config = cardsHelper_->GetHeroConfig(*activeHero);
        // Without a row AddHero raises the missing hero's error.
        const int32_t level = config != nullptr ? heroesManager_->GetLevel(*config) : 0;
        // The hero travels as squad data so that AddHero can take it; its point index fills the
        // field position, which AddHero reads as a hero point.
        const Meta::Army::SquadData hero(-1, *activeHero, level, heroesManager_->ActivePointIndex());
        AddHero(formation->Heroes, &hero, false, CharacterGroup::Player);
    }

    // Both totals are taken after the additions, so they also count units that were in the
    // formation from the start.
    formation->TotalPowerTroops = powerManager_->CalculatePower(formation->Units);
    formation->TotalPowerHeroes = powerManager_->CalculatePower(formation->Heroes);
    formation->UnitStatsMode = Battle::UnitStatsMode::Levels;

    std::shared_ptr<Battle::UnitArmy> army = armyFactory_->Create(std::move(formation), CharacterGroup::Player);
    // The talent goes onto the army, not the formation, so it can only be set once the factory has
    // returned. An army without a talent map gets an empty one first.
    if (hasHero) {
        if (!army->Talents) army->Talents = std::make_shared<Battle::TalentLevels>();
        SetTalentInContext(*activeHero, *army->Talents);
    }
    return army;
}

// One squad record becomes as many units as the squad factory makes around the centre of its cell.
// With replaceMissing the level is capped: a saved level 12 on a troop whose maximum is 10 uses
// row 10, while without it row 12 is asked for.
void TestBattleArmyFactory::AddTroops(std::vector<FieldUnit>& troops, const std::vector<Meta::Army::SquadData>& troopData,
                                      bool replaceMissing, CharacterGroup group) const {
    const auto* constants = configManager_->PvpConstants();
    // Stays null when replacement is off or the constants are absent, and then an unknown key
    // leads to the exception below.
    const TroopsConfig* fallback = replaceMissing && constants != nullptr ? constants->MissingTroopIdRef() : nullptr;
    for (const Meta::Army::SquadData& data : troopData) {
        const TroopsConfig* config = GetTroopConfig(data.Name);
        if (config == nullptr) config = fallback;
        if (config == nullptr) {
            throw Ember::ArgumentException(
                Ember::Format("Unable to add troop with id {0}. Default troops is invalid.", data.Name));
        }
        const int32_t level = replaceMissing ? std::min(data.Level, config->MaxLevel()) : data.Level;
        const ::Model::Configs::TroopsLevelConfig* stats = config->Levels().Item(level);
        const FixMath::F64Vec3 centre = cellManager_->GetCellCenterPosition(group, data.FieldPosition);
        for (FieldUnit& unit : unitSquadFactory_->CreateFieldUnitSquad(centre, *stats, group)) {
            // Units of one squad share the record's id, which ties them back to the saved squad.
            unit.PlayerSquadDataId = data.Id;
            troops.push_back(std::move(unit));
        }
    }
}

void TestBattleArmyFactory::AddHero(std::vector<FieldUnit>& heroes, const Meta::Army::SquadData* heroData,
                                    bool replaceMissing, CharacterGroup group) const {
    // A null or nameless hero means no hero: the list stays as it was and nothing is thrown.
    if (heroData == nullptr || heroData->Name.empty()) return;
    const auto* constants = configManager_->PvpConstants();
    const HeroConfig* config = GetHeroConfig(heroData->Name);
    if (config == nullptr && replaceMissing && constants != nullptr) config = constants->MissingHeroIdRef();
    if (config == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Unable to add hero with id {0}. Default hero is invalid.", heroData->Name));
    }
    // The field is held by its base type, so the concrete manager is recovered here; a reference
    // cast throws std::bad_cast if the type does not match.
    const auto& points = dynamic_cast<const Battle::Model::LocationManager::HeroPointsManager&>(*heroPointsManager_);
    FieldUnit hero(config->Key(),
                   points.GetHeroPointBattlefieldOffset(heroData->FieldPosition, group, GetCurrentBattlefieldSize()));
    const int32_t level = replaceMissing ? std::min(heroData->Level, config->MaxLevel()) : heroData->Level;
    hero.Stats = Battle::UnownedStats(config->LevelStats().Item(level));
    hero.SquadGuid = Ember::NewGuidString();
    heroes.push_back(std::move(hero));
}

// Without an unlocked talent the map is left untouched.
void TestBattleArmyFactory::SetTalentInContext(const std::string& heroKey, Battle::TalentLevels& talents) const {
    if (const auto* talent = GetTalent(heroKey)) talents.SetItem(heroKey, talent->Key());
}

TroopsConfig* TestBattleArmyFactory::GetTroopConfig(const std::string& key) const {
    return cardsHelper_->GetTroopConfig(key);
}

HeroConfig* TestBattleArmyFactory::GetHeroConfig(const std::string& key) const {
    return cardsHelper_->GetHeroConfig(key);
}

::Model::Configs::HeroTalentLevelConfig* TestBattleArmyFactory::GetTalent(const std::string& heroKey) const {
    // The order of the list decides: null and locked talents are skipped and the first unlocked
    // one is final, whatever its level. For a locked, an unlocked level 2 and an unlocked level 5
    // talent, the level 2 row is returned.
    for (const auto* talent : heroTalentService_->GetHeroTalentsAvailable(heroKey)) {
        if (talent == nullptr) continue;
        const auto info = heroTalentService_->GetHeroTalentInfo(talent->Key());
        if (info.IsLocked()) continue;
        return Meta::Managers::HeroTalentService::GetTalentLevelConfig(*talent, info.Level);
    }
    return nullptr;
}

::Meta::Managers::BattlefieldSize TestBattleArmyFactory::GetCurrentBattlefieldSize() const {
    // The size follows the player's current level, so the same hero point can give another offset
    // after a level change.
    return fieldRows_->GetCurrentBattlefieldSize(playerManager_->CurrentLevel());
}

}  // namespace Client
