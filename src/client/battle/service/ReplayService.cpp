/*
 * Captures the two formations announced by EventArmiesCreated, writes them as JSON and rebuilds
 * them from such text. Loading parses and checks both sides before it replaces the held state,
 * then gives the battle service a context whose army factories call back into this object. Those
 * factories read the held state when they are invoked, so the armies come from whatever pair is
 * current at that moment. Initialize has to run first, because it sets the locator, the army
 * factory and the serializer that the other steps use.
 */
#include "client/battle/service/ReplayService.h"

#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/navigation/ILocationSkinService.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/HeroCollectionBattleService.h"
#include "battle/setup/IArmyFactory.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/UnitArmy.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/FindService.h"
#include "config/AbilityKeyConverter.h"
#include "config/IConfigManager.h"
#include "config/UnitStatsConverter.h"
#include "config/battle/BossConfig.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/IUnitStats.h"
#include "math/F64Converter.h"
#include "math/JsonSerializer.h"
#include "records/modes/BattleInfo.h"

namespace Client {

namespace {

// The JSON forms of a formation and its units: their members in declared order.
struct ReplayFieldUnit {
    std::string Key;
    FixMath::F64Vec3 Offset;
    std::string SquadGuid;
    int32_t PlayerSquadDataId = 0;
    // A borrowed pointer that this struct never frees. When writing, it comes from the formation's
    // own unit, so that formation must stay alive until the text is produced.
    Model::Configs::IUnitStats* Stats = nullptr;

    // The quoted strings are the names used in the text. A C++ field can be renamed freely, but
    // changing a string cuts the link to replays written before.
    static constexpr auto JsonMembers() {
        using JsonConverters::Member;
        return std::make_tuple(Member("Key", &ReplayFieldUnit::Key), Member("Offset", &ReplayFieldUnit::Offset),
                               Member("SquadGuid", &ReplayFieldUnit::SquadGuid),
                               Member("PlayerSquadDataId", &ReplayFieldUnit::PlayerSquadDataId),
                               Member("Stats", &ReplayFieldUnit::Stats));
    }
};

struct ReplayFormation {
    std::vector<ReplayFieldUnit> Units;
    std::vector<ReplayFieldUnit> Heroes;
    std::string FormationKey;
    int32_t TotalPowerTroops = 0;
    int32_t TotalPowerHeroes = 0;
    int32_t HeroLevel = 0;
    // Travels with the formation because Create chooses the army factory call by it.
    Battle::UnitStatsMode UnitStatsMode = Battle::UnitStatsMode::Levels;

    static constexpr auto JsonMembers() {
        using JsonConverters::Member;
        return std::make_tuple(Member("Units", &ReplayFormation::Units), Member("Heroes", &ReplayFormation::Heroes),
                               Member("FormationKey", &ReplayFormation::FormationKey),
                               Member("TotalPowerTroops", &ReplayFormation::TotalPowerTroops),
                               Member("TotalPowerHeroes", &ReplayFormation::TotalPowerHeroes),
                               Member("HeroLevel", &ReplayFormation::HeroLevel),
                               Member("UnitStatsMode", &ReplayFormation::UnitStatsMode));
    }
};

struct ReplayBattleState {
    // Optional so that a missing side differs from a side with no units: an empty formation
    // converts back normally, while an absent one is refused by FromJson.
    std::optional<ReplayFormation> PlayerFormation;
    std::optional<ReplayFormation> EnemyFormation;

    static constexpr auto JsonMembers() {
        using JsonConverters::Member;
        return std::make_tuple(Member("PlayerFormation", &ReplayBattleState::PlayerFormation),
                               Member("EnemyFormation", &ReplayBattleState::EnemyFormation));
    }
};

std::vector<ReplayFieldUnit> ToJson(const std::vector<Battle::FieldUnit>& units) {
    std::vector<ReplayFieldUnit> out;
    out.reserve(units.size());
    for (const auto& unit : units) {
        // The converter only reads the row to write its key.
        out.push_back({unit.Key, unit.Offset, unit.SquadGuid, unit.PlayerSquadDataId,
                       const_cast<Model::Configs::IUnitStats*>(unit.Stats.get())});
    }
    return out;
}

std::optional<ReplayFormation> ToJson(const std::shared_ptr<const Battle::Formation>& formation) {
    if (!formation) return std::nullopt;
    return ReplayFormation{ToJson(formation->Units), ToJson(formation->Heroes), formation->FormationKey,
                           formation->TotalPowerTroops, formation->TotalPowerHeroes, formation->HeroLevel,
                           formation->UnitStatsMode};
}

// Keeps the order of the units and is the counterpart of ToJson above. A new unit field has to be
// added to both, and to JsonMembers, or it is lost on the way through the text.
std::vector<Battle::FieldUnit> FromJson(const std::vector<ReplayFieldUnit>& units) {
    std::vector<Battle::FieldUnit> out;
    out.reserve(units.size());
    for (const auto& unit : units) {
        Battle::FieldUnit field(unit.Key, unit.Offset);
        field.SquadGuid = unit.SquadGuid;
        field.PlayerSquadDataId = unit.PlayerSquadDataId;
        field.Stats = Battle::UnownedStats(unit.Stats);
        out.push_back(std::move(field));
    }
    return out;
}

// The name serves the error text alone: a state without its enemy side fails with "The replay text
// holds no EnemyFormation."
std::shared_ptr<const Battle::Formation> FromJson(const std::optional<ReplayFormation>& formation, const char* name) {
    if (!formation) throw Ember::FormatException(std::string("The replay text holds no ") + name + ".");
    auto out = std::make_shared<Battle::Formation>(FromJson(formation->Units), FromJson(formation->Heroes),
                                                   formation->FormationKey);
    // The constructor call above covers units, heroes and the key; the remaining values are
    // assigned while the object is still mutable, before it is returned as a pointer to const.
    out->TotalPowerTroops = formation->TotalPowerTroops;
    out->TotalPowerHeroes = formation->TotalPowerHeroes;
    out->HeroLevel = formation->HeroLevel;
    out->UnitStatsMode = formation->UnitStatsMode;
    return out;
}

}  // namespace

ReplayService::ReplayService() = default;

ReplayService::~ReplayService() {
    // The bus was given a raw this, so the handler must be removed before the object goes away.
    // The flag covers a service whose InitializeSystem never ran.
    if (subscribed_ && bus_) bus_->Unsubscribe<Battle::EventArmiesCreated>(this, &ReplayService::OnArmiesCreated);
}

void ReplayService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    armyFactory_ = serviceLocator.GetInstance<Battle::Setup::ArmyFactory>();
    heroCollectionBattleService_ = serviceLocator.GetInstance<Battle::HeroCollectionBattleService>();
    configs_ = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
    auto& configs = *configs_;
    JsonConverters::JsonSerializerSettings settings;
    settings.Converters = JsonConverters::FixedPointConverters();
    // These two converters are built over the config manager, and configs_ shares its ownership.
    // It is declared before the serializer, so on destruction the serializer goes first.
    settings.Converters.push_back(std::make_shared<Model::Configs::AbilityKeyConverter>(configs));
    settings.Converters.push_back(std::make_shared<Model::Configs::UnitStatsConverter>(configs));
    jsonSerializerSettings_ = std::make_unique<JsonConverters::JsonSerializer>(std::move(settings));
}

void ReplayService::InitializeSystem() {
    // Makes a repeated call harmless; without it the handler would be registered a second time,
    // while the destructor unsubscribes once.
    if (subscribed_) return;
    bus_ = locator_->GetInstance<Battle::IBattleServiceBus>();
    bus_->Subscribe<Battle::EventArmiesCreated>(this, &ReplayService::OnArmiesCreated);
    subscribed_ = true;
}

void ReplayService::OnArmiesCreated(const Battle::EventArmiesCreated& event) {
    // Replaces the previous pair, so just the latest battle is held. The state keeps shared
    // pointers to const formations, not copies of its own.
    currentState_.emplace(event.ArmiesCreationResult.Player.Formation, event.ArmiesCreationResult.Enemy.Formation);
}

std::string ReplayService::SerializeCurrentState() const {
    std::optional<ReplayBattleState> state;
    if (currentState_) state = ReplayBattleState{ToJson(currentState_->PlayerFormation), ToJson(currentState_->EnemyFormation)};
    return jsonSerializerSettings_->Serialize(state);
}

std::shared_ptr<const Meta::Modes::BattleInfo> ReplayService::ReplayBattleInfo() const {
    // Empty but for the location: the battle service loads the one its record names, and a
    // replay plays on the campaign's selected skin, as the mode's location rule says.
    auto info = std::make_shared<Meta::Modes::BattleInfo>();
    // LocationKey keeps its default when there is no skin service, no selected skin, or a skin
    // without a template id.
    if (auto skins = FindService<Battle::ILocationSkinService>(*locator_)) {
        const auto* skin = skins->GetSelectedCampaignSkin();
        if (skin != nullptr && skin->LocationTemplateId()) info->LocationKey = *skin->LocationTemplateId();
    }
    return info;
}

void ReplayService::LoadState(const std::string& serializedState) {
    const auto read = jsonSerializerSettings_->Deserialize<ReplayBattleState>(serializedState);
    BattleState state(FromJson(read.PlayerFormation, "PlayerFormation"), FromJson(read.EnemyFormation, "EnemyFormation"));
    // Both checks come before the assignment, so a text naming an unknown unit throws and leaves
    // the earlier capture in place.
    CheckKeys(*state.PlayerFormation);
    CheckKeys(*state.EnemyFormation);
    currentState_ = std::move(state);

    // The army lambdas hold the service weakly, so a factory stored elsewhere does not keep it
    // alive. If it has gone by the time an army is wanted, the lambda returns a null army.
    std::weak_ptr<ReplayService> weak = weak_from_this();
    const auto factory = [weak](Battle::CharacterGroup group) {
        return std::make_shared<Battle::LambdaArmyFactory>(
            [weak, group](const Meta::Modes::BattleInfo&) -> std::shared_ptr<Battle::UnitArmy> {
                auto self = weak.lock();
                if (!self) return nullptr;
                return group == Battle::CharacterGroup::Player ? self->CreatePlayerArmy() : self->CreateEnemyArmy();
            });
    };
    // The service passes itself in as the finisher, so the end of the battle reaches its own empty
    // reward methods. shared_from_this needs a shared_ptr that already owns the service and throws
    // bad_weak_ptr without one.
    auto context = std::make_shared<Battle::BattleContext>(
        Meta::Modes::BattleMode::Replay, shared_from_this(), std::string(ReplayToken),
        factory(Battle::CharacterGroup::Player), factory(Battle::CharacterGroup::Enemy), nullptr,
        Battle::ArenaContext::Default(), heroCollectionBattleService_->CreatePlayerHeroCollectionAbilities(),
        Battle::NoUnits::Instance(), Battle::PlayerHaveUnitsStartBattleCriteria::Instance(),
        ReplayBattleInfo(), std::nullopt, std::nullopt, true);
    auto battle = locator_->GetInstance<Battle::IBattleService>();
    battle->SetupContext(std::move(context));
    // If the battle service did not take the context, the screen stays where it is. The loaded
    // formations remain in currentState_ even then.
    if (!BattleServiceClient::IsSetUp(*battle)) return;
    if (auto screens = FindService<IBattleScreenSwitch>(*locator_)) screens->SwitchScreenToBattleSettings();
}

void ReplayService::CheckKeys(const Battle::Formation& formation) const {
    // The rows found are discarded; TryGetValue just needs somewhere to put them. The tables are
    // tried in turn and the first hit ends the search, so a key found only among the bosses passes
    // on the third lookup. Units and heroes go through the same test, so a hero key listed under
    // Units passes too.
    const auto check = [this](const Battle::FieldUnit& unit) {
        Model::Configs::TroopsConfig* troop = nullptr;
        Model::Configs::HeroConfig* hero = nullptr;
        Model::Configs::BossConfig* boss = nullptr;
        if (configs_->TroopsTable()->TryGetValue(unit.Key, troop) || configs_->HeroTable()->TryGetValue(unit.Key, hero) ||
            configs_->BossTable()->TryGetValue(unit.Key, boss)) {
            return;
        }
        throw Ember::KeyNotFoundException(
            Ember::Format("The replay names the unit '{0}', which is not in the tables.", unit.Key));
    };
    for (const auto& unit : formation.Units) check(unit);
    for (const auto& unit : formation.Heroes) check(unit);
}

std::shared_ptr<Battle::UnitArmy> ReplayService::CreatePlayerArmy() {
    // With nothing captured this passes a null formation, which Create turns into an
    // InvalidOperationException instead of a null army.
    return Create(currentState_ ? currentState_->PlayerFormation : nullptr, Battle::CharacterGroup::Player);
}

std::shared_ptr<Battle::UnitArmy> ReplayService::CreateEnemyArmy() {
    return Create(currentState_ ? currentState_->EnemyFormation : nullptr, Battle::CharacterGroup::Enemy);
}

std::shared_ptr<Battle::UnitArmy> ReplayService::Create(const std::shared_ptr<const Battle::Formation>& formation,
                                                        Battle::CharacterGroup group) {
    if (!formation) throw Ember::InvalidOperationException("No formation was captured for the replay.");
    // The factory may scale the copy; the capture stays as it was.
    auto copy = std::make_shared<Battle::Formation>(*formation);
    // Levels builds the army with Create, TotalPower with CreateAndModifyPower. A number outside
    // the enum matches neither case and reaches the throw below. Leaving out a default label lets
    // compilers warn when a new enumerator has no case.
    switch (copy->UnitStatsMode) {
        case Battle::UnitStatsMode::Levels: return armyFactory_->Create(std::move(copy), group);
        case Battle::UnitStatsMode::TotalPower: return armyFactory_->CreateAndModifyPower(std::move(copy), group);
    }
    throw Ember::ArgumentOutOfRangeException("UnitStatsMode");
}

Tasks::Task<IBattleServiceFinisherClient::Rewards> ReplayService::CreateRewardsAsync(Battle::BattleContext&,
                                                                                     const Battle::BattleResult&) {
    // The optional is engaged around an empty vector, not left as nullopt: a caller testing it
    // finds a reward list with zero entries.
    return Tasks::FromResult(Rewards(std::vector<Meta::Modes::MatchReward>()));
}

}  // namespace Client
