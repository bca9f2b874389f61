/*
 * Builds a client battle on the global service locator, on top of the base fixture's player data,
 * and drives it by hand. SetUp lets a derived class change the tables, prepares the player side
 * and then wires the battle; TearDown takes this apart again. A test typically saves an army,
 * selects units to draw, starts a war through the game state and steps frames until the simulation
 * reaches the wanted step. The locator and the game state are global and outlive a test, so both
 * are reset, while the loaded battle data is shared on purpose.
 */
#include "TestBattleFixture.h"

#include <gtest/gtest.h>

#include "tools/battle_run/ClientBattleRun.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/IWallClock.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/navigation/ILocation.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/UnitFactory.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/AnimationService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/MoveService.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/battle/effects/BattleReportService.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/testbattle/TestBattleArmyFactory.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/BattleServiceBusClient.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/util/F64Convert.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/IUnit.h"
#include "records/army/HeroData.h"
#include "records/army/HeroTalentSaveData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "platform/HeadlessEngine.h"

namespace Client::Tests {

namespace {

// The battle data is loaded on the first call and kept for the whole run, so later tests skip the
// loading. It is shared between tests and therefore const.
const std::shared_ptr<const Battle::BattleConfigsContainer>& SharedData() {
    static const auto container = Ember::LoadClientBattleData(EMBER_SOURCE_DIR "/data").Container;
    return container;
}

}  // namespace

void TestBattleFixture::SetUp() {
    // Has to come before the base SetUp, so that changed tables are there when the player side is
    // built on them.
    PrepareTables();
    ClientMetaFixture::SetUp();
    auto& locator = ServiceLocator::Instance();
    // Clears what an earlier test may have left. The parent is set before WireBattle because that
    // function already resolves services at its end.
    locator.Wipe();
    locator.SetParent(&Locator());
    WireBattle();
}

void TestBattleFixture::TearDown() {
    // battle_ is null when SetUp stopped early, since gtest still runs TearDown after a fatal
    // failure there.
    if (battle_ && battle_->IsWarRunning()) battle_->CancelWar();
    GameStateController::Instance().SwitchState(GameState::Menu);
    // The check avoids creating the time controller merely to remove a modifier from it.
    if (GameTimeController::HasInstance()) GameTimeController::Instance()->RemoveModifier(TestBattleService::TimeControlModifier());
    // The fixture's own pointers are dropped before the wipe, so they do not keep services alive
    // beyond it.
    service_.reset();
    battle_.reset();
    driver_.reset();
    ServiceLocator::Instance().Wipe();
    // The parent is the fixture's own locator, so the global one must let go of it before the base
    // class tears down.
    ServiceLocator::Instance().SetParent(nullptr);
    ClientMetaFixture::TearDown();
}

// Registers the services first and resolves them at the end, so that a service built there finds
// its dependencies registered.
void TestBattleFixture::WireBattle() {
    auto& locator = ServiceLocator::Instance();
    SharedData()->Register(locator);
    Battle::Dependencies::Register(locator);
    // Shares the pointer without owning it: the empty shared_ptr<void> carries no control block,
    // so releasing it deletes nothing. config_ stays the owner and must outlive the locator's use
    // of it.
    locator.Register<Model::Configs::IConfigManager>(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()));
    locator.Register<Battle::IParallelJob::ParallelJobFactory>(Battle::ParallelJob::Factory());
    locator.Register<Battle::IBattleServiceBus>(std::shared_ptr<Battle::IBattleServiceBus>(
        std::make_shared<BattleServiceBusClient>(std::make_shared<Battle::BattleServiceBus>(), ServiceBus::Instance())));
    locator.Register<Battle::MoveService>();
    locator.RegisterInterface<Battle::IMoveService, Battle::MoveService>();
    locator.Register<Battle::AnimationService>();
    locator.RegisterInterface<Battle::IAnimationService, Battle::AnimationService>();
    locator.Register<BattleReportService>();
    locator.RegisterInterface<Battle::IBattleReportService, BattleReportService>();
    locator.RegisterInterface<IBattleReportSessions, BattleReportService>();
    // Created here and not by the locator, so that battle_ and the registered service are one
    // object, which TearDown can cancel.
    battle_ = std::make_shared<BattleServiceClient>();
    locator.Register<BattleServiceClient>(battle_);
    locator.RegisterInterface<Battle::IBattleService, BattleServiceClient>();
    locator.RegisterInterface<Battle::IFlagPositionInput, BattleServiceClient>();
    locator.Register<Battle::IWallClock>(std::make_shared<Battle::SystemWallClock>());
    locator.Register<SystemsManagerUpdater>();
    locator.Register<TestBattleArmyFactory>();
    // The lambda runs when the service is resolved further down, after the registrations it
    // depends on. Capturing the locator by reference works because it is the global instance, not
    // a local object.
    locator.Register<TestBattleService>(std::function<std::shared_ptr<TestBattleService>()>([&locator] {
        return std::make_shared<TestBattleService>(
            locator.GetInstance<TestBattleArmyFactory>(), locator.GetInstance<Battle::UnitFactory>(),
            locator.GetInstance<Battle::UnitSquadFactory>(), locator.GetInstance<Battle::BattlefieldService>(),
            locator.GetInstance<Battle::Setup::ArmyFactory>());
    }));
    // The results are dropped: these calls have the services built now, before the first frame,
    // and not whenever something first asks for them.
    locator.GetInstance<Battle::BattlefieldService>();
    locator.GetInstance<Battle::BattleTalentsService>();
    locator.GetInstance<BattleServiceClient>();
    locator.GetInstance<Battle::SystemsManager>();
    driver_ = locator.GetInstance<SystemsManagerUpdater>();
    CentralizedTimerService::Instance();
    service_ = locator.GetInstance<TestBattleService>();
}

// Keeps one fixed order per frame: the engine, then the driver's update, then its late update.
void TestBattleFixture::StepFrames(int32_t frames, double dt) {
    for (int32_t i = 0; i < frames; ++i) {
        Engine().RunFrame(dt);
        driver_->UpdateService();
        driver_->LateUpdateService();
    }
}

void TestBattleFixture::Steps(int32_t steps) {
    const int32_t target = CurrentStep() + steps;
    // A frame need not complete a simulation step, so up to ten frames are allowed for each. From
    // step 5, Steps(3) aims at 8 and gives up after 30 frames; the bound keeps a stalled
    // simulation from hanging the test. A frame that overshoots the target fails the check below.
    for (int32_t i = 0; i < steps * 10 && CurrentStep() < target; ++i) StepFrames(1);
    ASSERT_EQ(CurrentStep(), target);
}

// Writes the save sections that the army factory reads. The squads are replaced on each call, but
// a hero or talent level from an earlier call stays in the save.
void TestBattleFixture::GivePlayerArmy(const std::string& heroKey, int32_t talentLevel) {
    auto& squads = Section<Meta::Managers::SaveData::PlayerSquadsSaveData>().BattlefieldSquads;
    squads.clear();
    squads.push_back(std::make_shared<Meta::Army::SquadData>(21, "footman", 1, 8));
    // Saved under the squad-info name and not the unit key "archer", to cover that way of finding
    // the unit.
    squads.push_back(std::make_shared<Meta::Army::SquadData>(22, "archer_squad", 2, 10));
    auto& heroes = Section<Meta::Managers::SaveData::Heroes::HeroData>();
    if (heroKey.empty()) {
        heroes.HeroId = std::nullopt;
        return;
    }
    heroes.SetLevel(heroKey, 2);
    heroes.HeroId = heroKey;
    heroes.ActivePointIndex = 1;
    const auto& talents = config_.Manager()->HeroTable()->Item(heroKey)->Talents();
    // Zero leaves the talent untouched, which means locked in a fresh save. Only the hero's first
    // talent is given a level.
    if (talentLevel > 0 && !talents.empty()) {
        Section<Meta::Managers::SaveData::HeroTalent::HeroTalentSaveData>().SetTalentLevel(talents.front()->Key(),
                                                                                          talentLevel);
    }
}

// Null while there is no battlefield; Hash relies on this.
Battle::Battlefield* TestBattleFixture::Battlefield() const {
    return ServiceLocator::Instance().GetInstance<Battle::BattlefieldService>()->CurrentBattlefield();
}

const Model::Configs::IUnit& TestBattleFixture::UnitRow(const std::string& unitKey) {
    return *config_.Manager()->UnitTable()->Item(unitKey);
}

void TestBattleFixture::Select(const std::string& unitKey, int32_t level) {
    const auto& row = UnitRow(unitKey);
    service_->SelectDrawUnit(&row, row.LevelStats().Item(level));
}

// Takes x and z in the group's own coordinates at height 0. The location works in fixed point, so
// the point is converted there and back.
Platform::Vector3 TestBattleFixture::WorldPoint(Battle::CharacterGroup group, float x, float z) const {
    auto location = ServiceLocator::Instance().GetInstance<Battle::ILocation>();
    return F64Convert::ToEngine(location->GetWorldPosition(group, F64Convert::ToFixed(Platform::Vector3{x, 0.0f, z})));
}

// Gives 0 when there is no battlefield, so a test can call it at any time after SetUp.
int32_t TestBattleFixture::Hash() const {
    const Battle::Battlefield* battlefield = Battlefield();
    return battlefield != nullptr ? Battle::BattlefieldHashCalculator::Calculate(*battlefield) : 0;
}

int32_t TestBattleFixture::CurrentStep() const {
    return ServiceLocator::Instance().GetInstance<Battle::SystemsManager>()->CurrentStep();
}

void TestBattleFixture::StartWar() {
    // The settings screen is up before a war: entering the Battle state starts it.
    GameStateController::Instance().SwitchState(GameState::BattleSetup);
    GameStateController::Instance().SwitchState(GameState::Battle);
}

}  // namespace Client::Tests
