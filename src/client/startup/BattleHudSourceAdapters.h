#pragma once
// The battle HUD's sources over the managers that implement them: the arena flow's players,
// the auto-battle switch, the regression runner and the resource sprites.

#include <memory>

#include "client/core/IBossBattleStarter.h"
#include "client/ui/framework/BattleHudSources.h"
#include "client/ui/framework/UIServiceSlots.h"

namespace Client::Startup {

class ArenaHudFromManager final : public IArenaHudSource {
public:
    ~ArenaHudFromManager() override;
    std::string PlayerAvatarId() const override;
    std::string PlayerName() const override;
    std::string OpponentAvatarId() const override;
    std::string OpponentNickname() const override;
    std::vector<Meta::Army::Modifier> CurrentOpponentModifiers() const override;
};

class AutoBattleFromManager final : public IAutoBattleSwitch {
public:
    ~AutoBattleFromManager() override;
    bool IsEnabled() const override;
    int32_t AddEnabledChanged(std::function<void()> handler) override;
    void RemoveEnabledChanged(int32_t handle) override;
};

class AutoTestRunnerFromService final : public IAutoTestRunnerControl {
public:
    ~AutoTestRunnerFromService() override;
    void NextTest() override;
    void RestartTest() override;
    std::string GetCurrentTestName() const override;
};

class ResourceSpritesFromManager final : public IResourceSprites {
public:
    ~ResourceSpritesFromManager() override;
    std::shared_ptr<const Platform::Sprite> GetSprite(const Model::Configs::ResourceConfig* config) override;
};

// The boss hunt's reached damage reward, from the boss manager of the process locator.
class BossDamageRewardFromManager final : public IBossDamageReward {
public:
    ~BossDamageRewardFromManager() override;
    const Model::Configs::BossBattleRewardConfig* GetCurrentDamageReward() override;
};

// The battle HUD's boss and library starts, over the boss manager and the library battle
// service of the locator they were made for.
class BossBattleStarterFromManager final : public IBossBattleStarter {
public:
    explicit BossBattleStarterFromManager(Meta::Core::ServiceLocation::IServiceLocator& locator) : locator_(locator) {}
    ~BossBattleStarterFromManager() override;
    void StartBattle() override;
    void SetupForBattle(bool adReplayUsed, bool second) override;
    Battle::Unit* CurrentBattleBossUnit() const override;
    const Model::Configs::BossConfig* CurrentBattleBossConfig() const override;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
};

class LibraryBattleStarterFromService final : public ILibraryBattleStarter {
public:
    explicit LibraryBattleStarterFromService(Meta::Core::ServiceLocation::IServiceLocator& locator) : locator_(locator) {}
    ~LibraryBattleStarterFromService() override;
    void StartCurrentLevel() override;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
};

void InstallBattleHudSources();

}  // namespace Client::Startup
