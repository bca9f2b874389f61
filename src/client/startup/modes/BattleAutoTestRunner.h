#pragma once
// Plays auto tests on the device with views: a test key, a list of keys or a run of test
// assets, each set up as a battle of its own with this runner as the finisher (no rewards, so
// no result popup) and as the report starter (the test's formations). A pinch or a drag
// forgets the test's camera hint; otherwise the camera goes to it once the lerp to the battle
// view has ended.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/setup/BattleContext.h"
#include "client/battle/autotests/BattleAutoTest.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "platform/IEngine.h"
#include "platform/math/Vector3.h"
#include "records/modes/BattleInfo.h"
#include "records/modes/PvpFormationSquad.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}
namespace Battle {
class BattleAutoTestData;
}

namespace Client {

class BattleServiceClient;
class EventCameraLerp;

class BattleAutoTestRunner final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                   public IBattleServiceFinisherClient,
                                   public Battle::IBattleReportServiceSessionStarter,
                                   public std::enable_shared_from_this<BattleAutoTestRunner> {
public:
    BattleAutoTestRunner();
    ~BattleAutoTestRunner() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    void Run(const std::string& testKey);
    void Run(std::vector<std::string> testKeys);
    void Run(std::shared_ptr<BattleAutoTestRun> run);
    // With a key list: the key after the current one, the last key repeating.
    void NextTest();
    void RestartTest();
    bool InProgress() const { return currentRun_ != nullptr; }
    std::string GetCurrentTestName() const;
    const std::shared_ptr<BattleAutoTestRun>& CurrentRun() const { return currentRun_; }
    const std::optional<std::string>& CurrentKey() const { return currentDataRun_; }
    // Not implemented: NotImplementedException.
    void MoveUnit(int32_t unitId, Platform::Vector3 movement);

    // "AutoTest_" + key; a boss test's first enemy boss unit sets the boss and its location.
    static Meta::Modes::BattleInfo CreateBattleInfo(const std::string& testKey, const Battle::BattleAutoTestData& data,
                                                    Model::Configs::IConfigManager& configManager);
    // The group's units as a formation: ids parsed as integers (FormatException otherwise),
    // field positions counted over both groups, the first hero only.
    static Meta::Modes::PvpFormationSquad CreatePvpFormationSquad(const Battle::BattleAutoTestData& data,
                                                                  Battle::CharacterGroup group,
                                                                  Model::Configs::IConfigManager& configManager);

    // The finisher: no reward list, at once.
    void CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) override;
    void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) override;
    Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                            const Battle::BattleResult& battleResult) override;

    Meta::Modes::BattleMode GetMode() const override;
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) override;
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) override;
    void ContextChangedPlayer(Battle::BattleReportSessionMeta& meta, const Battle::BattleContext& context) override;
    void ContextChangedEnemy(Battle::BattleReportSessionMeta& meta, const Battle::BattleContext& context) override;

    const std::shared_ptr<const Battle::BattleAutoTestData>& CurrentTestData() const { return currentTestData_; }
    // The camera hint of the current test, until a pinch or a drag forgets it.
    bool IsCameraSet() const { return isCameraSet_; }
    float ZoomValue() const { return zoomValue_; }
    Platform::Vector3 CameraPosition() const { return cameraPosition_; }

    void OnZoom(float zoomDelta);
    void OnDrag(Platform::Vector3 delta);
    void OnCameraLerp(const EventCameraLerp& event);

private:
    void RunTest();
    void SetupArmies();
    void ForgetCamera();
    void EnrichMeta(Battle::BattleReportSessionMeta& meta, Battle::CharacterGroup group, const char* name);

    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<BattleServiceClient> battleService_;
    std::shared_ptr<BattleAutoTestRun> currentRun_;
    std::optional<std::string> currentDataRun_;
    std::optional<std::vector<std::string>> tests_;
    std::shared_ptr<const Battle::BattleAutoTestData> currentTestData_;
    bool isCameraSet_ = false;
    float zoomValue_ = 0.0F;
    Platform::Vector3 cameraPosition_;
    std::optional<Platform::HookHandle> zoomHook_;
    uint64_t dragToken_ = 0;
    bool dragSubscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BattleAutoTestRunner, "Client.BattleAutoTestRunner")
