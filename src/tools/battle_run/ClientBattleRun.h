#pragma once
// A recorded battle played through the client on the installed headless engine, the lobby
// skipped: the battle services on the process locator with the client's battle service, the
// record set up through it with a recording finisher, the Battle game state, and the lobby root
// (its per-frame update and late lists, holding the step driver) stepping it each frame. The
// record's command log stands in for the player's taps. Each step's battlefield hash is read in
// the frame that ran it. Every unit gets its view from the unit templates of the asset bundles in
// the package folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/battle_run/BattleOutcome.h"
#include "battle/input/CommandsSystem.h"
#include "battle/kernel/BattleResult.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "platform/Engine.h"
#include "services/ILogger.h"

namespace Model::Configs {
class IConfigManager;
}
namespace Meta::Core::ServiceLocation {
class IServiceLocator;
}
namespace Battle {
class BattleConfigsContainer;
class EventWarManagerWarStarted;
class IBattleReportServiceSessionStarter;
class IParallelJob;
class SystemsManager;
}  // namespace Battle
namespace Platform {
class AssetBundles;
class SceneNode;
}
namespace Client {
class BattleServiceClient;
class ShaderGTimeUpdater;
class EventViewRegistered;
class BattleComparer;
class BattleReportSession;
}
namespace Meta::Core::ServiceLocation {
class ServiceLocatorCore;
}

namespace Ember {

// The bundled game data a battle reads: the tables, walked whole, and the shared battle data.
struct ClientBattleData {
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    std::shared_ptr<const Battle::BattleConfigsContainer> Container;
};
ClientBattleData LoadClientBattleData(const std::filesystem::path& dataDir);

// The bundled records of data/battles that the client run can finish, the campaign, boss and
// arena ones, by name in order.
std::vector<std::string> ClientBattleSamples(const std::filesystem::path& dataDir);

// The named bundles of the data folder (by default the unit templates' and the icons') copied
// into the package folder's bundles, and a fresh bundle back end over them; returns the back
// end it replaced.
std::shared_ptr<Platform::AssetBundles> InstallUnitBundles(
    const std::filesystem::path& dataDir,
    const std::vector<std::string>& bundles = {"troops", "heroes", "boss", "icons"});

// Keeps each result it is asked to reward and gives an empty reward list, so the result popup
// opens without rewards.
class RecordingBattleFinisher final : public Client::IBattleServiceFinisherClient {
public:
    ~RecordingBattleFinisher() override;
    void CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) override;
    void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) override;
    Client::Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                                    const Battle::BattleResult& battleResult) override;

    std::vector<Battle::BattleResult> Results;
    // Each application also writes a console line.
    int32_t Applications = 0;
    // The mode's own finisher, handed every call after it is recorded; none by default.
    std::shared_ptr<Client::IBattleServiceFinisherClient> Inner;
};

// One side's battle report summed over its squads, read when the war is over.
struct ClientBattleReportTotals {
    float DamageDealt = 0.0f;
    float DamageReceived = 0.0f;
    float IncomingHeal = 0.0f;
    float IncomingControlTime = 0.0f;
    float Lifetime = 0.0f;
    float UnitsCount = 0.0f;
    bool IsWin = false;
};

// The record's own mode on both sides of the report; nothing more to label.
class RecordReportStarter final : public Battle::IBattleReportServiceSessionStarter {
public:
    explicit RecordReportStarter(Meta::Modes::BattleMode mode) : mode_(mode) {}
    ~RecordReportStarter() override;
    Meta::Modes::BattleMode GetMode() const override { return mode_; }
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta&) override {}
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta&) override {}
    void ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
    void ContextChangedEnemy(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}

private:
    Meta::Modes::BattleMode mode_;
};

// "report player: damage dealt 1234.5, ..., units 7, win"
std::string FormatReportTotals(const std::string& side, const ClientBattleReportTotals& totals);
// One side's totals of the report session; zeros without one.
ClientBattleReportTotals ReportTotalsOf(const Client::BattleReportSession* session);

// What the run saw: the outcome as the battle job prints it, the hash after each step, the
// battle input the start logged, the command queue (from the start, with what the player's
// buttons queued up to the last step) and the report's totals.
struct ClientBattleRecord {
    BattleOutcome Outcome;
    std::vector<int32_t> StepHashes;
    // Unit views registered over the run, and the most registered at once.
    int32_t ViewsRegistered = 0;
    int32_t MostViews = 0;
    // The shaders' game clock at the last step.
    float ShaderGTime = 0.0f;
    std::string LoggedBattleInfo;
    Battle::CommandsSystem::Queue Commands;
    ClientBattleReportTotals ReportPlayer;
    ClientBattleReportTotals ReportEnemy;
    // With the comparer: its lines in order ("Child war ended" when the shadow battle ended).
    std::vector<std::string> CompareLines;
};

class ClientBattleRun {
public:
    using JobFactory = std::function<std::unique_ptr<Battle::IParallelJob>(
        std::vector<std::function<void(int)>> steps)>;
    // The comparer's lines, kept in order; its errors also reach the engine console. The
    // lobby's played record uses it too.
    class CompareLog;

    // The record and its command log as JSON text ("{}" for none); jobs over the given workers,
    // or made by the given factory.
    ClientBattleRun(std::shared_ptr<Model::Configs::IConfigManager> configs,
                    const Battle::BattleConfigsContainer& container, std::string record, std::string commands,
                    int32_t workers, JobFactory jobs = nullptr);
    ~ClientBattleRun();
    ClientBattleRun(const ClientBattleRun&) = delete;
    ClientBattleRun& operator=(const ClientBattleRun&) = delete;

    using Wiring = std::function<void(Meta::Core::ServiceLocation::IServiceLocator&)>;

    // Services a test attaches: registered once the battle's are, before the war starts.
    void SetExtraWiring(Wiring wiring) { extraWiring_ = std::move(wiring); }

    // Without views the headless animation and move services stand in (before Start).
    void SetViewsAttached(bool attached) { viewsAttached_ = attached; }
    // On the installed engine, before its frames: wires the locator, sets up and starts the war.
    void Start();
    // The war is over and the finisher has been asked for the rewards.
    bool IsDone() const;
    // Updated every frame.
    const ClientBattleRecord& Record() const { return record_; }
    const RecordingBattleFinisher& Finisher() const { return *finisher_; }
    // Tears the lobby root and the locator down; the destructor does it too.
    void Stop();

    // Called by the run's probe after the frame's updates.
    void AfterUpdate();
    void OnViewRegistered(const Client::EventViewRegistered& e);
    void OnWarStarted(const Battle::EventWarManagerWarStarted& e);

    // A headless shadow of the battle stepped beside it, over the shared battle documents of
    // the folder (before Start); its lines go to the record.
    void SetCompare(std::filesystem::path configsFolder);
    Client::BattleComparer* Comparer() const { return comparer_.get(); }
    // The comparer's step after the client's, its late update after the client's.
    void CompareUpdate();
    void CompareLateUpdate();

private:
    class Logger;
    void RegisterViews(Meta::Core::ServiceLocation::ServiceLocatorCore& locator);

    std::shared_ptr<Model::Configs::IConfigManager> configs_;
    const Battle::BattleConfigsContainer& container_;
    std::string recordText_;
    std::string commandsText_;
    int32_t workers_;
    JobFactory jobs_;
    Wiring extraWiring_;
    std::shared_ptr<Logger> logger_;
    std::shared_ptr<RecordingBattleFinisher> finisher_ = std::make_shared<RecordingBattleFinisher>();
    std::shared_ptr<Battle::IBattleReportServiceSessionStarter> reportStarter_;
    std::shared_ptr<Client::BattleServiceClient> service_;
    std::shared_ptr<Client::ShaderGTimeUpdater> shaderClock_;
    std::shared_ptr<Battle::SystemsManager> systems_;
    Platform::SceneNode* root_ = nullptr;
    Platform::SceneNode* poolRoot_ = nullptr;
    ClientBattleRecord record_;
    int32_t lastStep_ = 0;
    // Start without the clean-up of a failed start.
    void StartRun();
    // The war has started: the record's taps queued, its input logged.
    void BeginWar();

    bool started_ = false;
    bool viewsAttached_ = true;
    bool warBegun_ = false;
    Battle::CommandsSystem::Queue taps_;
    std::optional<std::filesystem::path> compareFolder_;
    std::shared_ptr<Client::BattleComparer> comparer_;
    int32_t comparedStep_ = 0;
    bool comparedThisFrame_ = false;
};

class ClientBattleRun::CompareLog final : public Meta::Managers::ILogger {
public:
    explicit CompareLog(std::vector<std::string>& lines) : lines_(lines) {}
    void LogError(const std::string& message) override {
        lines_.push_back(message);
        Platform::Engine::Current()->LogError(message);
    }
    void Log(const std::string& message) override { lines_.push_back(message); }
    void LogWarning(const std::string& message) override { lines_.push_back(message); }

private:
    std::vector<std::string>& lines_;
};

}  // namespace Ember
