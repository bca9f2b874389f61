// The arena manager's response readers go before the settings enums.
#include "client/startup/modes/ArenaManager.h"

#include "client/startup/BattleHudSourceAdapters.h"

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/startup/modes/AutoBattleManager.h"
#include "client/startup/modes/BattleAutoTestRunner.h"
#include "battle/world/Unit.h"
#include "client/startup/modes/BossManager.h"
#include "client/startup/modes/LibraryBattleService.h"

namespace Client::Startup {

ArenaHudFromManager::~ArenaHudFromManager() = default;

// This and the three text reads below turn an unset value into an empty string, so the HUD cannot
// tell an unset name from an empty one.
std::string ArenaHudFromManager::PlayerAvatarId() const {
    return Managers::ArenaManager::Instance()->CurrentPlayer().AvatarId.value_or("");
}

std::string ArenaHudFromManager::PlayerName() const { return Managers::ArenaManager::Instance()->CurrentPlayer().Name.value_or(""); }

std::string ArenaHudFromManager::OpponentAvatarId() const {
    return Managers::ArenaManager::Instance()->CurrentOpponent().Avatar.value_or("");
}

std::string ArenaHudFromManager::OpponentNickname() const {
    return Managers::ArenaManager::Instance()->CurrentOpponent().Nickname.value_or("");
}

// Copies only the map's values, in the map's own order; the keys are dropped. A squad without a
// modifier map gives an empty list.
std::vector<Meta::Army::Modifier> ArenaHudFromManager::CurrentOpponentModifiers() const {
    std::vector<Meta::Army::Modifier> modifiers;
    const auto& map = Managers::ArenaManager::Instance()->CurrentOpponentFormationSquad().Modifiers;
    if (!map) return modifiers;
    for (const auto& entry : *map) modifiers.push_back(entry.second);
    return modifiers;
}

AutoBattleFromManager::~AutoBattleFromManager() = default;

bool AutoBattleFromManager::IsEnabled() const {
    // HasInstance is tested first, so the switch reads as off when there is no manager and
    // Instance() is not touched.
    return Managers::AutoBattleManager::HasInstance() && Managers::AutoBattleManager::Instance()->IsEnabled();
}

int32_t AutoBattleFromManager::AddEnabledChanged(std::function<void()> handler) {
    // Without the manager there is no switch to follow.
    if (!Managers::AutoBattleManager::HasInstance()) return -1;
    // The manager's handle is passed on unchanged; the caller keeps it for RemoveEnabledChanged.
    return Managers::AutoBattleManager::Instance()->AddEnabledChanged(std::move(handler));
}

void AutoBattleFromManager::RemoveEnabledChanged(int32_t handle) {
    // A negative handle is the -1 that AddEnabledChanged gives without a manager. It stays a no-op
    // even if a manager has appeared since, and a valid handle is ignored once the manager is
    // gone.
    if (handle >= 0 && Managers::AutoBattleManager::HasInstance()) Managers::AutoBattleManager::Instance()->RemoveEnabledChanged(handle);
}

AutoTestRunnerFromService::~AutoTestRunnerFromService() = default;

namespace {

// Turns a failed lookup into null, so without a registered runner the test controls do nothing and
// the test name is empty. Only Ember exceptions are absorbed; others pass through.
std::shared_ptr<BattleAutoTestRunner> Runner() {
    try {
        return ServiceLocator::Instance().GetInstance<BattleAutoTestRunner>();
    } catch (const Ember::Exception&) {
        return nullptr;
    }
}

}  // namespace

void AutoTestRunnerFromService::NextTest() {
    if (auto runner = Runner()) runner->NextTest();
}

void AutoTestRunnerFromService::RestartTest() {
    if (auto runner = Runner()) runner->RestartTest();
}

std::string AutoTestRunnerFromService::GetCurrentTestName() const {
    auto runner = Runner();
    return runner ? runner->GetCurrentTestName() : std::string();
}

ResourceSpritesFromManager::~ResourceSpritesFromManager() = default;

std::shared_ptr<const Platform::Sprite> ResourceSpritesFromManager::GetSprite(const Model::Configs::ResourceConfig* config) {
    // A null config ends here, before the resources manager is asked for.
    if (config == nullptr) return nullptr;
    return ResourcesController::ResourcesManager::Instance().GetSprite(config);
}

BossDamageRewardFromManager::~BossDamageRewardFromManager() = default;

const Model::Configs::BossBattleRewardConfig* BossDamageRewardFromManager::GetCurrentDamageReward() {
    try {
        // The try covers the manager's own call as well as the lookup, so an Ember exception
        // raised while working out the reward also reads as no reward.
        return ServiceLocator::Instance().GetInstance<Managers::BossManager>()->GetCurrentDamageReward();
    } catch (const Ember::Exception&) {
        // No boss manager (a battle played without the lobby): no reward reached.
        return nullptr;
    }
}

BossBattleStarterFromManager::~BossBattleStarterFromManager() = default;

// Uses the locator given at construction, not the process one, and a failed lookup reaches the
// caller, unlike in BossDamageRewardFromManager.
void BossBattleStarterFromManager::StartBattle() {
    // Not awaited: the manager shows its own failures.
    locator_.GetInstance<Managers::BossManager>()->StartBattle();
}

void BossBattleStarterFromManager::SetupForBattle(bool adReplayUsed, bool second) {
    locator_.GetInstance<Managers::BossManager>()->SetupForBattle(adReplayUsed, second);
}

// Null means that no boss battle is current. The pointer is the battle's own, so ask again for
// each battle instead of keeping it.
Battle::Unit* BossBattleStarterFromManager::CurrentBattleBossUnit() const {
    const auto& battle = locator_.GetInstance<Managers::BossManager>()->CurrentBattle();
    return battle ? battle->UnitBoss : nullptr;
}

const Model::Configs::BossConfig* BossBattleStarterFromManager::CurrentBattleBossConfig() const {
    const auto& battle = locator_.GetInstance<Managers::BossManager>()->CurrentBattle();
    return battle ? battle->BossConfig : nullptr;
}

LibraryBattleStarterFromService::~LibraryBattleStarterFromService() = default;

void LibraryBattleStarterFromService::StartCurrentLevel() {
    locator_.GetInstance<Managers::LibraryBattleService>()->StartCurrentLevel();
}

// Installs the five sources that need no locator. The boss and library starters take one in their
// constructors, so they are not installed here and have to be made where a locator is at hand.
void InstallBattleHudSources() {
    IArenaHudSource::Install(std::make_shared<ArenaHudFromManager>());
    IBossDamageReward::Install(std::make_shared<BossDamageRewardFromManager>());
    IAutoBattleSwitch::Install(std::make_shared<AutoBattleFromManager>());
    IAutoTestRunnerControl::Install(std::make_shared<AutoTestRunnerFromService>());
    IResourceSprites::Install(std::make_shared<ResourceSpritesFromManager>());
}

}  // namespace Client::Startup
