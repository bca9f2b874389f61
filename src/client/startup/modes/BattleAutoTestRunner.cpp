/*
 * Runs scripted test battles one after another from one of three sources: a single key, a list of
 * keys or a run of test assets. Each Run overload clears the other two sources and calls NextTest,
 * which picks the test and hands over to RunTest, which stops a running war, sets up the new
 * battle and applies the test's time scale. SetupArmies stores the test data in currentTestData_,
 * which the mode, the report metadata and the camera hint are then read from. The camera handlers
 * work beside this path: a finished lerp applies the hint, a pinch or drag drops it. Initialize
 * has to come before the first Run.
 */
#include "client/startup/modes/BattleAutoTestRunner.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/Exceptions.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BattleAutoTestData.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/setup/BattleReportSessionPlayer.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/CameraZoom.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ZoomService.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/screens/UIScreenController.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/ArmyPowerCalculator.h"

namespace Client {

namespace {

constexpr const char* kTokenPrefix = "AutoTest_";
constexpr const char* kDefaultLocation = "locationCampaignDefault";

// As strict as the integer parse the ids were written for: digits with an optional sign.
int32_t ParseId(const std::optional<std::string>& id) {
    // A missing id becomes empty text and fails below like a malformed one.
    const std::string text = id.value_or("");
    int32_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over here: "+7"
    // gives 7.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up, so "7a" and " 7" throw, as does a number too large for 32
    // bits.
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw Ember::FormatException("Input string was not in a correct format.");
    }
    return value;
}

// The troop row, else the hero row, else the boss row of the key.
const Model::Configs::IUnit* UnitConfig(Model::Configs::IConfigManager& configManager,
                                        const std::optional<std::string>& key) {
    // A temporary unit carrying nothing but the key borrows the lookup of BattleAutoTestUnit, so
    // the order of the tables is kept in one place.
    BattleAutoTestUnit unit;
    unit.UnitKey = key;
    return unit.Config(configManager);
}

}  // namespace

BattleAutoTestRunner::BattleAutoTestRunner() = default;

// The bus and the drag event hold a bare pointer to this object, so both are released before it
// goes. The camera movement is held weakly and may already be gone, in which case there is nothing
// to unsubscribe from.
BattleAutoTestRunner::~BattleAutoTestRunner() {
    ServiceBus::Instance().Unsubscribe<EventCameraLerp>(this, &BattleAutoTestRunner::OnCameraLerp);
    if (dragSubscribed_ && MainCameraController::HasInstance()) {
        if (auto movement = MainCameraController::Instance()->cameraMovement_.lock()) {
            movement->OnDrag.Unsubscribe(dragToken_);
        }
    }
}

void BattleAutoTestRunner::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    battleService_ = serviceLocator.GetInstance<BattleServiceClient>();
    zoomHook_ = serviceLocator.GetInstance<ZoomService>()->AddOnZoom([this](float delta) { OnZoom(delta); });
    // The drag is followed only if the camera controller and its movement exist at this moment.
    // dragSubscribed_ records that, so the destructor never uses a token it was not given.
    if (MainCameraController::HasInstance()) {
        if (auto movement = MainCameraController::Instance()->cameraMovement_.lock()) {
            dragToken_ = movement->OnDrag.Subscribe([this](Platform::Vector3 delta) { OnDrag(delta); });
            dragSubscribed_ = true;
        }
    }
    ServiceBus::Instance().Subscribe<EventCameraLerp>(this, &BattleAutoTestRunner::OnCameraLerp);
}

// With no key list set, NextTest keeps this key and plays it, so later calls of NextTest play the
// same key again.
void BattleAutoTestRunner::Run(const std::string& testKey) {
    currentRun_.reset();
    tests_.reset();
    currentDataRun_ = testKey;
    NextTest();
}

void BattleAutoTestRunner::Run(std::vector<std::string> testKeys) {
    currentRun_.reset();
    // Forgetting the current key makes NextTest start at the first entry. An empty list starts
    // nothing.
    currentDataRun_.reset();
    tests_ = std::move(testKeys);
    NextTest();
}

// A null run starts nothing, since no key is left for NextTest to fall back on.
void BattleAutoTestRunner::Run(std::shared_ptr<BattleAutoTestRun> run) {
    currentRun_ = std::move(run);
    currentDataRun_.reset();
    tests_.reset();
    NextTest();
}

void BattleAutoTestRunner::NextTest() {
    if (tests_ && !tests_->empty()) {
        const auto current =
            currentDataRun_ ? std::find(tests_->begin(), tests_->end(), *currentDataRun_) : tests_->end();
        // With the keys A, B, C and B current, next is 2 and C is played; with C current, next is
        // 3 and is held at 2, so C repeats. The place is looked up by key, so walking through the
        // list relies on distinct keys.
        const size_t next = current == tests_->end() ? 0 : static_cast<size_t>(current - tests_->begin()) + 1;
        currentDataRun_ = (*tests_)[std::min(next, tests_->size() - 1)];
    }
    // A key wins over a run, and the short circuit means the run moves on only when no key is set.
    if (currentDataRun_ || (currentRun_ && currentRun_->NextTest())) {
        RunTest();
    }
}

// Sets up the current test again without moving on in the list or the run. The camera hint comes
// back too, as SetupArmies copies it afresh.
void BattleAutoTestRunner::RestartTest() { RunTest(); }

std::string BattleAutoTestRunner::GetCurrentTestName() const {
    if (currentRun_ && currentRun_->CurrentTest()) return currentRun_->CurrentTest()->Name;
    return currentDataRun_.value_or("");
}

void BattleAutoTestRunner::MoveUnit(int32_t /*unitId*/, Platform::Vector3 /*movement*/) {
    throw Ember::NotImplementedException("The method or operation is not implemented.");
}

void BattleAutoTestRunner::RunTest() {
    // The old war is cancelled and its resources freed before SetupArmies gives the service a new
    // context.
    if (battleService_->IsWarRunning()) {
        battleService_->CancelWar();
        battleService_->FreeResources();
    }
    SetupArmies();
    // A scale of zero or less counts as 1, while 2.5 stays 2.5. The modifier is set on each run,
    // under the same owner name, instead of being left out for tests with no scale.
    const float scale = currentTestData_ && currentTestData_->TimeScale > 0.0F ? currentTestData_->TimeScale : 1.0F;
    GameTimeController::Instance()->SetModifier(TestBattleService::TimeControlModifier(),
                                                TestBattleService::TimeScaleOwnerName, scale);
}

void BattleAutoTestRunner::SetupArmies() {
    auto registry = serviceLocator_->GetInstance<Battle::AutoTestsSharedDataRegistry>();
    std::string key;
    if (currentDataRun_) {
        key = *currentDataRun_;
        currentTestData_ = registry->Get(key);
    } else {
        // A run of assets: the asset's own data, under its name, where the battle reads it.
        const BattleAutoTest& test = *currentRun_->CurrentTest();
        key = test.Name;
        currentTestData_ = test.ToData();
        registry->Set(key, currentTestData_);
    }
    // The hint is copied out of the shared, constant test data so that ForgetCamera can drop it
    // without changing the test.
    isCameraSet_ = currentTestData_->IsCameraSet;
    zoomValue_ = currentTestData_->ZoomValue;
    cameraPosition_ = {currentTestData_->CameraPosition.X, currentTestData_->CameraPosition.Y,
                       currentTestData_->CameraPosition.Z};
    auto configManager = serviceLocator_->GetInstance<Model::Configs::IConfigManager>();
    auto info = std::make_shared<const Meta::Modes::BattleInfo>(CreateBattleInfo(key, *currentTestData_, *configManager));
    // The runner must be owned by a shared_ptr here, or shared_from_this throws. It goes in twice,
    // for its two roles in the battle, and currentTestData_ is already set by now because those
    // roles read it.
    auto self = shared_from_this();
    battleService_->SetupContext(Battle::BattleContext::CreateFromInfo(info, *serviceLocator_, self, self, nullptr));
    // If the set-up did not take, no war starts, the screen stays and no start event is published.
    if (!BattleServiceClient::IsSetUp(*battleService_)) return;
    battleService_->StartWar();
    if (UIScreenController::HasInstance()) {
        UIScreenController::Instance()->SwitchScreenToGame(ScreenGameIdentifier::Battle);
    }
    ServiceBus::Instance().Publish(EventAutoTestStart());
}

Meta::Modes::BattleInfo BattleAutoTestRunner::CreateBattleInfo(const std::string& testKey,
                                                               const Battle::BattleAutoTestData& data,
                                                               Model::Configs::IConfigManager& configManager) {
    Meta::Modes::BattleInfo info;
    info.BattleToken = kTokenPrefix + testKey;
    info.Mode = data.Mode();
    info.AutoTestKey = testKey;
    info.LocationKey = kDefaultLocation;
    // Other modes, and a boss test without units, keep the default location and get no boss.
    if (data.Mode() != Meta::Modes::BattleMode::AutoTestBoss || !data.Units) {
        return info;
    }
    auto* bosses = configManager.BossTable();
    for (const Battle::BattleAutoTestUnitData& unit : *data.Units) {
        Model::Configs::BossConfig* boss = nullptr;
        // An enemy that is not in the boss table is passed over: with an enemy troop listed before
        // an enemy boss, the boss is taken. The loop stops at the first match, so the boss id and
        // the location come from the same unit.
        if (unit.Group == Battle::CharacterGroup::Enemy && unit.UnitKey && bosses != nullptr &&
            bosses->TryGetValue(*unit.UnitKey, boss)) {
            info.BossId = *unit.UnitKey;
            info.LocationKey = boss->LocationTemplateId();
            break;
        }
    }
    return info;
}

Meta::Modes::PvpFormationSquad BattleAutoTestRunner::CreatePvpFormationSquad(
    const Battle::BattleAutoTestData& data, Battle::CharacterGroup group, Model::Configs::IConfigManager& configManager) {
    Meta::Modes::PvpFormationSquad formation;
    if (!data.Units) return formation;
    int32_t fieldPosition = 0;
    for (const Battle::BattleAutoTestUnitData& unit : *data.Units) {
        // The position advances for units of the other group too: for player, enemy, player the
        // player's units stand at 0 and 2.
        const int32_t position = fieldPosition++;
        // The id is parsed before the group is checked, so a malformed id in either group throws.
        const int32_t id = ParseId(unit.Id);
        if (unit.Group != group) continue;
        const Model::Configs::IUnit* config = UnitConfig(configManager, unit.UnitKey);
        const bool isHero = config != nullptr && config->SquadType() == Meta::Army::SquadType::HERO;
        // A unit without a config row counts as a squad with an empty name. A second hero matches
        // neither branch and is left out.
        if (!isHero) {
            const std::string name = config != nullptr ? config->SquadInfoName().value_or("") : std::string();
            formation.Squads.emplace_back(id, name, unit.Level, position);
        } else if (!formation.Hero) {
            formation.Hero = Meta::Army::SquadData(id, unit.UnitKey.value_or(""), unit.Level, position);
        }
    }
    return formation;
}

void BattleAutoTestRunner::CreateRewards(Battle::BattleContext&, const Battle::BattleResult&) {}

void BattleAutoTestRunner::ApplyRewards(bool, bool, bool, bool) {}

Tasks::Task<BattleAutoTestRunner::Rewards> BattleAutoTestRunner::CreateRewardsAsync(Battle::BattleContext&,
                                                                                   const Battle::BattleResult&) {
    return Tasks::FromResult(Rewards(std::nullopt));
}

// Before the first test is set up there is no data to ask, so the plain auto test mode is the
// answer.
Meta::Modes::BattleMode BattleAutoTestRunner::GetMode() const {
    return currentTestData_ ? currentTestData_->Mode() : Meta::Modes::BattleMode::AutoTest;
}

void BattleAutoTestRunner::EnrichMeta(Battle::BattleReportSessionMeta& meta, Battle::CharacterGroup group,
                                      const char* name) {
    auto configManager = serviceLocator_->GetInstance<Model::Configs::IConfigManager>();
    Meta::Modes::PvpFormationSquad formation = CreatePvpFormationSquad(*currentTestData_, group, *configManager);
    // The rating is calculated before the formation is moved into the metadata, as the move leaves
    // it without its squads.
    const int32_t power = serviceLocator_->GetInstance<Meta::Managers::ArmyPowerCalculator>()->CalculateRating(formation);
    meta.Player = Battle::BattleReportSessionPlayer(std::string(name), std::nullopt, power);
    meta.PvpFormationSquad = std::move(formation);
}

void BattleAutoTestRunner::EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) {
    EnrichMeta(meta, Battle::CharacterGroup::Player, "Player");
}

void BattleAutoTestRunner::EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) {
    EnrichMeta(meta, Battle::CharacterGroup::Enemy, "Test");
}

// The metadata already holds the test's own formation from EnrichMeta, so a context change updates
// nothing on either side.
void BattleAutoTestRunner::ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) {}

void BattleAutoTestRunner::ContextChangedEnemy(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) {}

// Clearing the flag is what stops OnCameraLerp; the values are reset with it so that the getters
// show no old hint.
void BattleAutoTestRunner::ForgetCamera() {
    isCameraSet_ = false;
    zoomValue_ = 0.0F;
    cameraPosition_ = {};
}

void BattleAutoTestRunner::OnZoom(float zoomDelta) {
    // A zoom call with no change is not a pinch and keeps the hint.
    if (zoomDelta != 0.0F) ForgetCamera();
}

void BattleAutoTestRunner::OnDrag(Platform::Vector3 /*delta*/) { ForgetCamera(); }

void BattleAutoTestRunner::OnCameraLerp(const EventCameraLerp& event) {
    // The hint waits for the end of a lerp to the battle view and does nothing for other targets.
    // It is not used up, so a later lerp to the battle applies it again unless the player has
    // moved the camera.
    if (event.IsInProgress() || event.Target() != CameraTarget::Battle || !currentTestData_ || !isCameraSet_ ||
        !MainCameraController::HasInstance()) {
        return;
    }
    MainCameraController* camera = MainCameraController::Instance();
    if (AbstractCameraZoom* zoom = camera->CameraZoom()) zoom->ZoomToValue(zoomValue_);
    if (CameraMovement2* movement = camera->CameraMovement()) movement->SetCameraPosition(cameraPosition_);
}

}  // namespace Client
