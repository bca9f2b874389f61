/*
 * Plays one recorded battle on the client's own services and gathers what it did into record_.
 * Start parses the record and its taps, wires the global locator and bus, builds a scene node with
 * the lobby root and switches to the Battle state. Each frame the root steps the battle and the
 * probes beside it call back into the run. Steps, hashes and the winner come from AfterUpdate, the
 * match result from the finisher, and IsDone waits for both. Locator, bus and game state are
 * shared by the process, so runs must not overlap, and Stop undoes the wiring in a fixed order.
 */
#include "tools/battle_run/ClientBattleRun.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>
#include <utility>

#include "base/Format.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandLog.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/IWallClock.h"
#include "battle/kernel/ParallelJob.h"
#include "client/battle/driver/FrameBoundParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/setup/IBossPlayerAbilityUnitSource.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/AnimationService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/Unit.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/MoveService.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/battle/driver/BattleComparer.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/BattleReportService.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/scene/TextureBakerData.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/EffectViewService.h"
#include "client/battle/views/EffectViewStorage.h"
#include "client/battle/views/EngineMoveFacade.h"
#include "client/battle/views/RangeAttackServiceClient.h"
#include "client/battle/views/ShaderGTimeUpdater.h"
#include "client/battle/views/SpecialSystemClients.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewFactory.h"
#include "client/battle/views/ViewService.h"
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"
#include "client/battle/runtime/RuntimeTypes.h"
#include "client/battle/runtime/UnitExtraGoldAreaSystemClient.h"
#include "client/battle/runtime/UnitHexAreaSystemClient.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BattleServiceBusClient.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/events/BusEvents.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/startup/EntryPoint2.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GameStateController.h"
#include "config/ConfigManager.h"
#include "config/ConfigPrewarmer.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigManager.h"
#include "config/IConfigStoragePrewarmer.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/IEngine.h"
#include "platform/resources/AssetBundles.h"
#include "platform/resources/Assets.h"
#include "platform/Resource.h"
#include "services/ILogger.h"

namespace Ember {

namespace {

// The logger looks for this at the start of a message and cuts it off: "BattleInfo: {...}" is kept
// as "{...}".
constexpr std::string_view BattleInfoPrefix = "BattleInfo: ";

// The run journals nothing: the meta state is not there. What a tap asked of it is told on the
// console.
class NoMetaCommands final : public Client::IClientCommandProcessor {
public:
    void ProcessInvocation(Client::ICommandInvocation& command) override {
        Platform::Engine::Current()->Log("Not journalled in a battle run: " + std::string(command.ShortName()) + " " +
                                         command.WriteJson());
    }
};

// The player's hero of the played record, for the HUD's hero button and the tutorials: the
// lobby's hero points manager gives it there. The record places the hero, so nothing here moves it.
class RecordHeroInstance final : public Client::IHeroInstanceSource {
public:
    // The bus is handed a bare this, so the destructor has to take both subscriptions back.
    // StartRun creates the object before SetupContext, so that units created from then on are
    // heard.
    RecordHeroInstance() {
        auto& bus = Client::ServiceBus::Instance();
        bus.Subscribe<Battle::EventUnitCreated>(this, &RecordHeroInstance::OnUnitCreated);
        bus.Subscribe<Battle::EventUnitDisposed>(this, &RecordHeroInstance::OnUnitDisposed);
    }
    ~RecordHeroInstance() override {
        auto& bus = Client::ServiceBus::Instance();
        bus.Unsubscribe<Battle::EventUnitCreated>(this, &RecordHeroInstance::OnUnitCreated);
        bus.Unsubscribe<Battle::EventUnitDisposed>(this, &RecordHeroInstance::OnUnitDisposed);
    }
    Battle::Unit* HeroInstance() const override { return hero_; }

private:
    void OnUnitCreated(const Battle::EventUnitCreated& e) {
        // Enemy heroes and ordinary troops are passed over. Should a second player hero be
        // created, it replaces the first.
        if (e.Unit != nullptr && e.Unit->IsHero() && e.Unit->Group == Battle::CharacterGroup::Player) Set(e.Unit);
    }
    void OnUnitDisposed(const Battle::EventUnitDisposed& e) {
        // Compared by address, so the disposal of any other unit leaves the hero in place, and no
        // pointer to a disposed hero is handed out.
        if (e.Unit != nullptr && e.Unit == hero_) Set(nullptr);
    }
    void Set(Battle::Unit* unit) {
        // Without a change nothing is published, so listeners hear of each hero once.
        if (unit == hero_) return;
        hero_ = unit;
        // The field is set before the event goes out, so a listener that asks HeroInstance while
        // handling it already gets the new hero.
        Client::ServiceBus::Instance().Publish(Client::EventHeroChanged(unit));
    }

    Battle::Unit* hero_ = nullptr;
};

// Reads the run's record after the lobby root's updates of each frame.
class StepProbe final : public Platform::Component {
public:
    // Keeps a plain reference to the run, which therefore has to outlive the component; Stop
    // destroys the node that carries it.
    explicit StepProbe(ClientBattleRun& run) : Platform::Component(Platform::ComponentUpdates::Update), run_(run) {}

protected:
    void Update() override { run_.AfterUpdate(); }

private:
    ClientBattleRun& run_;
};

// The lobby root's own lists name services the run does not register; its root gets lists of
// the step driver alone, with the shaders' clock before it in the update list as in the lobby's.
std::vector<Client::Startup::EntryPoint2::UpdatableType> DriverEntries() {
    return {{Client::SystemsManagerUpdater::OwnerName,
             [](Meta::Core::ServiceLocation::IServiceLocator& locator) -> std::shared_ptr<Meta::Core::ServiceLocation::IService> {
                 // Resolved when the root calls the entry, not while the list is built.
                 return locator.GetInstance<Client::SystemsManagerUpdater>();
             }}};
}

std::vector<Client::Startup::EntryPoint2::UpdatableType> UpdateEntries() {
    auto entries = DriverEntries();
    // Only this list gets the clock. The late-update list is DriverEntries alone, so the clock is
    // not updated a second time in the frame.
    entries.insert(entries.begin(),
                   {"ShaderGTimeUpdater",
                    [](Meta::Core::ServiceLocation::IServiceLocator& locator) -> std::shared_ptr<Meta::Core::ServiceLocation::IService> {
                        return locator.GetInstance<Client::ShaderGTimeUpdater>();
                    }});
    return entries;
}

// A mode's client lent it already.
template <class T>
bool Holds(Meta::Core::ServiceLocation::ServiceLocatorCore& locator) {
    // Looks the key up instead of resolving the service, so asking constructs nothing.
    return locator.Instances.ContainsKey(Meta::Core::ServiceLocation::ServiceType::Of<T>().Key());
}

// Destroys the node within this frame and forgets it.
void DestroyNow(Platform::SceneNode*& node) {
    // A null node is skipped, so Stop can call this for a pool root that the run never made. The
    // pointer is taken by reference and nulled at the end, which makes a second call harmless.
    if (node == nullptr) return;
    auto engine = Platform::Engine::Current();
    engine->Destroy(*node);
    // The headless engine gets its frame ended at once, so the node's components are torn down
    // before the caller goes on to wipe what they use.
    if (auto* headless = dynamic_cast<Platform::HeadlessEngine*>(engine.get())) {
        headless->EndFrame();
    }
    node = nullptr;
}

// The comparer's turn after the lobby root's update and late update of each frame.
class CompareProbe final : public Platform::Component {
public:
    // Registers for both updates because the comparer works in two halves, CompareUpdate and then
    // CompareLateUpdate in the same frame.
    explicit CompareProbe(ClientBattleRun& run)
        : Platform::Component(Platform::ComponentUpdates::Update | Platform::ComponentUpdates::LateUpdate),
          run_(run) {}

protected:
    void Update() override { run_.CompareUpdate(); }
    void LateUpdate() override { run_.CompareLateUpdate(); }

private:
    ClientBattleRun& run_;
};

}  // namespace

// The battle's lines stay in the run; its errors reach the engine console.
class ClientBattleRun::Logger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string& message) override { Platform::Engine::Current()->LogError(message); }
    void Log(const std::string& message) override {
        // rfind with position 0 matches only at the very start of the message. The first battle
        // info wins; later ones and all other lines are dropped.
        if (message.rfind(BattleInfoPrefix, 0) == 0 && FirstBattleInfo.empty()) {
            FirstBattleInfo = message.substr(BattleInfoPrefix.size());
        }
    }
    void LogWarning(const std::string&) override {}

    std::string FirstBattleInfo;
};

// Loads the meta configs from "configs" and the battle configs from "battle/Configs" under the
// data folder, and prewarms both before returning. A run takes the container by reference only, so
// the returned data has to be kept for as long as a run uses it.
ClientBattleData LoadClientBattleData(const std::filesystem::path& dataDir) {
    class Quiet final : public Meta::Managers::ILogger {
    public:
        void LogError(const std::string& message) override { Platform::Engine::Current()->LogError(message); }
        void Log(const std::string&) override {}
        void LogWarning(const std::string&) override {}
    };
    auto storage = std::make_shared<Config::FileConfigStorage>(dataDir / "configs",
                                                              std::make_shared<Config::CompletedPrewarmer>());
    auto configs = std::make_shared<Config::ConfigManager>(storage, nullptr, std::make_shared<Quiet>());
    Model::Configs::ConfigPrewarmer().Prewarm(*configs);
    auto container = std::make_shared<Battle::BattleConfigsContainer>(
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>((dataDir / "battle" / "Configs").string()));
    container->Prewarm();
    return {configs, container};
}

// Lists the recorded battles by name without extension: "boss_a.json" gives "boss_a", while its
// tap log "boss_a.commands.json" and files with another prefix are left out. A missing "battles"
// folder throws from the directory iterator.
std::vector<std::string> ClientBattleSamples(const std::filesystem::path& dataDir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "battles")) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || !file.ends_with(".json") || file.ends_with(".commands.json") ||
            !(file.starts_with("campaign_") || file.starts_with("boss_") || file.starts_with("arena_"))) {
            continue;
        }
        // Five is the length of ".json", which the test above has made sure of.
        names.push_back(file.substr(0, file.size() - 5));
    }
    // A directory is iterated in no specified order, so sorting is what makes the list the same on
    // every machine.
    std::sort(names.begin(), names.end());
    return names;
}

// Copies the named bundles into the package folder and installs a fresh AssetBundles over them.
// The one installed before is returned, so the caller can put it back when done.
std::shared_ptr<Platform::AssetBundles> InstallUnitBundles(const std::filesystem::path& dataDir,
                                                           const std::vector<std::string>& bundles) {
    // Nothing is installed while the files are being copied, so no bundle is read half written.
    auto previous = Platform::AssetBundles::Install(nullptr);
    std::filesystem::create_directories(Platform::AssetBundles::Folder());
    for (const auto& bundle : bundles) {
        // Files left by an earlier call are overwritten, so installing the same bundle twice
        // works. Files that the source no longer has stay in the folder.
        std::filesystem::copy(dataDir / "bundles" / bundle, Platform::AssetBundles::Folder() / bundle,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Made only after the last copy, so it starts from the complete folder.
    Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
    return previous;
}

RecordReportStarter::~RecordReportStarter() = default;

// Copies the totals out of a session, so they stay readable after Stop has wiped the service that
// owns it. A side without a session gets default totals.
ClientBattleReportTotals ReportTotalsOf(const Client::BattleReportSession* session) {
    ClientBattleReportTotals totals;
    if (session == nullptr) {
        return totals;
    }
    using Client::BattleReportRecordType;
    totals.DamageDealt = session->GetTotal(BattleReportRecordType::DamageDealt);
    totals.DamageReceived = session->GetTotal(BattleReportRecordType::DamageReceived);
    totals.IncomingHeal = session->GetTotal(BattleReportRecordType::IncomingHeal);
    totals.IncomingControlTime = session->GetTotal(BattleReportRecordType::IncomingControlTime);
    totals.Lifetime = session->GetTotal(BattleReportRecordType::Lifetime);
    totals.UnitsCount = session->GetTotal(BattleReportRecordType::Count);
    totals.IsWin = session->IsWin;
    return totals;
}

std::string FormatReportTotals(const std::string& side, const ClientBattleReportTotals& totals) {
    // The numbers are rounded by fmt first and reach Format as finished strings: damage of 1234.56
    // prints as 1234.6, and the unit count has no decimals. Only the winning side's line ends in
    // ", win".
    return Ember::Format("report {0}: damage dealt {1}, damage received {2}, heal {3}, control {4}, lifetime {5}, units {6}{7}",
                         side, fmt::format("{:.1f}", totals.DamageDealt), fmt::format("{:.1f}", totals.DamageReceived),
                         fmt::format("{:.1f}", totals.IncomingHeal), fmt::format("{:.1f}", totals.IncomingControlTime),
                         fmt::format("{:.1f}", totals.Lifetime), fmt::format("{:.0f}", totals.UnitsCount),
                         totals.IsWin ? ", win" : "");
}

RecordingBattleFinisher::~RecordingBattleFinisher() = default;

void RecordingBattleFinisher::CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) {
    // Only passes the call on; with no Inner set there is nothing to create. The result is
    // recorded by the async variant.
    if (Inner) Inner->CreateRewards(battleContext, battleResult);
}

void RecordingBattleFinisher::ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) {
    // Counted and logged before Inner is asked, so an application shows even when there is no
    // Inner or it throws.
    ++Applications;
    Platform::Engine::Current()->Log(Ember::Format("battle rewards applied: ads {0}, x2 {1}, x4 {2}, win {3}",
                                                   useAds ? 1 : 0, useX2 ? 1 : 0, useX4 ? 1 : 0, isPlayerWin ? 1 : 0));
    if (Inner) Inner->ApplyRewards(useAds, useX2, useX4, isPlayerWin);
}

Client::Tasks::Task<RecordingBattleFinisher::Rewards> RecordingBattleFinisher::CreateRewardsAsync(
    Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) {
    // This entry is what IsDone waits for. It is stored before Inner runs, so a slow or failing
    // reward task does not hide that the battle delivered its result.
    Results.push_back(battleResult);
    if (Inner) return Inner->CreateRewardsAsync(battleContext, battleResult);
    // Without Inner the caller gets a task that is already complete, with an empty reward list,
    // and does not have to wait.
    return Client::Tasks::FromResult(Rewards(std::vector<Meta::Modes::MatchReward>()));
}

// Only stores its arguments; the texts are parsed in StartRun, so a malformed record throws from
// Start and not from here. The container is held by reference and must outlive the run.
ClientBattleRun::ClientBattleRun(std::shared_ptr<Model::Configs::IConfigManager> configs,
                                 const Battle::BattleConfigsContainer& container, std::string record,
                                 std::string commands, int32_t workers, JobFactory jobs)
    : configs_(std::move(configs)),
      container_(container),
      recordText_(std::move(record)),
      commandsText_(std::move(commands)),
      workers_(workers),
      jobs_(std::move(jobs)),
      logger_(std::make_shared<Logger>()) {}

// Does nothing more if Stop was already called, as started_ is false by then.
ClientBattleRun::~ClientBattleRun() { Stop(); }

// The unit views and the device's animation and move services in place of the headless ones,
// over the unit templates of the asset bundles in the package, with a pool for them.
void ClientBattleRun::RegisterViews(Meta::Core::ServiceLocation::ServiceLocatorCore& locator) {
    // The component types are registered ahead of the services below, which build views from
    // templates made of them.
    Platform::RegisterPlatformAssetTypes();
    Platform::RegisterPlatformSceneComponentTypes();
    Client::RegisterEffectTypes();
    Client::RegisterViewTypes();
    // The templates' animation-event receivers and the views living beside the scene's.
    Client::RegisterSceneEffectTypes();
    // The lobby's scene brings its own pool; without the lobby the run makes one.
    if (!Client::LifetimePool2::HasInstance()) {
        auto& engine = *Platform::Engine::Current();
        // poolRoot_ is set only when the run makes the pool itself, so Stop destroys its own pool
        // and leaves the lobby's alone.
        poolRoot_ = &engine.CreateNode("LifetimePool2");
        auto pool = std::make_shared<Client::LifetimePool2>();
        engine.AddComponent(*poolRoot_, pool);
        pool->Initialize();
    }
    // Loaded once for the process; this run's pool needs its prewarm.
    Client::EffectViewStorage::Instance()->Init();

    // The player's skin choices: none, so every hero wears its primary skin. The local
    // settings start at their defaults: the HUD's speed-up and auto-use toggles write them.
    auto saves = std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    saves->Add(std::make_unique<Client::SettingsData>());
    locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(
        std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider>(std::move(saves)));
    locator.Register<Meta::Managers::HeroSkinManager>();
    // A copy of the shared pointer for the factories to capture, so they hold the configs
    // themselves and do not reach back into the run.
    auto configs = configs_;
    locator.Register<Client::AssetDeliveryService>(std::function<std::shared_ptr<Client::AssetDeliveryService>()>([configs] {
        return std::make_shared<Client::AssetDeliveryService>([configs] { return configs; });
    }));
    locator.Register<Client::BundlesTemplateService>();
    locator.Register<Client::VfxService>();
    // The factories capture the locator by plain pointer. That holds because the caller passes the
    // process-wide instance, and they resolve their dependencies only when they are called.
    auto* core = &locator;
    locator.Register<Client::TroopViewFactory>(std::function<std::shared_ptr<Client::TroopViewFactory>()>([core] {
        return std::make_shared<Client::TroopViewFactory>(core->GetInstance<Client::BundlesTemplateService>());
    }));
    locator.Register<Client::HeroViewFactory>(std::function<std::shared_ptr<Client::HeroViewFactory>()>([core] {
        return std::make_shared<Client::HeroViewFactory>(core->GetInstance<Client::BundlesTemplateService>(),
                                                         core->GetInstance<Meta::Managers::HeroSkinManager>());
    }));
    locator.Register<Client::BossViewFactory>(std::function<std::shared_ptr<Client::BossViewFactory>()>([core] {
        return std::make_shared<Client::BossViewFactory>(core->GetInstance<Client::BundlesTemplateService>());
    }));
    locator.Register<Client::ViewService>();
    locator.Register<Client::AnimationServiceClient>();
    // The battle asks for the interface and gets the client's class, in place of the headless
    // service that StartRun registers when there are no views.
    locator.RegisterInterface<Battle::IAnimationService, Client::AnimationServiceClient>();
    locator.Register<Client::EngineMoveFacade>();
    locator.RegisterInterface<Battle::IMoveService, Client::EngineMoveFacade>();
    locator.Register<Client::EffectViewService>();
    // The presentation systems the lobby's registration brings: dust after the battle's systems.
    Client::RegisterBattleRuntimeTypes();
    locator.Register<Client::RangeAttackServiceClient>();
    locator.Register<Client::DarknessRangeAttackServiceClient>();
    locator.Register<Client::FireGolemServiceClient>();
    locator.Register<Client::UnitExtraGoldAreaSystemClient>();
    locator.Register<Client::UnitHexAreaSystemClient>(std::function<std::shared_ptr<Client::UnitHexAreaSystemClient>()>([] {
        // The settings are read when the service is first made, not during registration.
        const auto settings = Client::HexSettings::Instance();
        return std::make_shared<Client::UnitHexAreaSystemClient>(settings->SummonResource(), settings->HexEffectTemplate());
    }));
    locator.Register<Client::WaterPuddlesSystemClient>();
    locator.Register<Client::StormCloudAoeSystemClient>();
    locator.Register<Client::PullClawsSystemClient>();
    locator.Register<Client::UndeadAoeAttackServiceClient>();
    locator.Register<Client::UnitsBurstlessCrowdParticlesSystem>();
    using Delegate = Battle::SystemsManager::GetSystemsDelegate;
    locator.Wrap<Delegate>(std::function<std::shared_ptr<Delegate>()>([core] {
        // The unwrapped delegate is needed here: GetInstance would come back through this same
        // wrapper and never end.
        auto inner = core->GetInstanceUnwrapped<Delegate>();
        return std::make_shared<Delegate>([inner, core] {
            auto systems = (*inner)();
            // Added at the end, so the battle's own systems keep their order and run first: [A, B]
            // becomes [A, B, particles].
            systems.push_back(core->GetInstance<Client::UnitsBurstlessCrowdParticlesSystem>());
            return systems;
        });
    }));
}

void ClientBattleRun::Start() {
    try {
        StartRun();
    } catch (...) {
        // Nothing of a failed start stays registered: at exit the locator's services would
        // unsubscribe through type names that are already gone.
        started_ = true;
        // Stop returns at once while started_ is false, and StartRun sets it only at its very end,
        // which is why it is forced above. Stop copes with a half-made run, as it checks service_
        // and the scene nodes for null. The first exception is then passed on unchanged.
        Stop();
        throw;
    }
}

// Works in stages that depend on each other: parse the inputs, register services, resolve those
// that must listen from the start, apply the caller's wiring and the fallbacks, build the scene
// node, then set up and start the war. A new service has to be registered before the first
// GetInstance that needs it.
void ClientBattleRun::StartRun() {
    using Battle::Utils::JsonConverters::BattleInfoJsonSettings;
    auto info = std::make_shared<const Meta::Modes::BattleInfo>(
        BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(recordText_));
    taps_ = Battle::ReadCommandLog(commandsText_);

    auto& locator = Client::ServiceLocator::Instance();
    // Clears whatever an earlier run or the lobby left, so the registrations below start from an
    // empty locator.
    locator.Wipe();
    container_.Register(locator);
    Battle::Dependencies::Register(locator);
    // In place before the context is set up, because BeginWar copies the battle info this logger
    // has caught by then.
    locator.Register<Meta::Managers::ILogger>(std::shared_ptr<Meta::Managers::ILogger>(logger_));
    // The run's configs step in only when the registrations above brought none, so an existing
    // manager is not replaced.
    if (!Holds<Model::Configs::IConfigManager>(locator)) locator.Register<Model::Configs::IConfigManager>(configs_);
    // A local copy, so the default factory captures a number and not the run. A factory given to
    // the constructor is used as it is, and the worker count is then ignored.
    const int32_t workers = workers_;
    // Bound to the frame as the lobby's runner is: the views read what the jobs write.
    JobFactory jobs = jobs_ ? jobs_ : JobFactory([workers](std::vector<std::function<void(int)>> steps) {
        return std::unique_ptr<Battle::IParallelJob>(std::make_unique<Client::FrameBoundParallelJob>(
            std::make_unique<Battle::ParallelJob>(std::move(steps), workers)));
    });
    locator.Register<Battle::IParallelJob::ParallelJobFactory>(
        std::make_shared<Battle::IParallelJob::ParallelJobFactory>(std::move(jobs)));
    // The client variant is given both buses. The run and its hero source subscribe to battle
    // events such as EventWarManagerWarStarted on the client bus, so these have to arrive there.
    locator.Register<Battle::IBattleServiceBus>(std::shared_ptr<Battle::IBattleServiceBus>(
        std::make_shared<Client::BattleServiceBusClient>(std::make_shared<Battle::BattleServiceBus>(),
                                                         Client::ServiceBus::Instance())));
    // The shaders' clock follows the game time with or without views.
    locator.Register<Client::ShaderGTimeUpdater>();
    // Held by the run so that AfterUpdate can copy GTime after each step; Stop lets it go.
    shaderClock_ = locator.GetInstance<Client::ShaderGTimeUpdater>();
    if (viewsAttached_) {
        RegisterViews(locator);
    } else {
        locator.Register<Battle::MoveService>();
        locator.RegisterInterface<Battle::IMoveService, Battle::MoveService>();
        locator.Register<Battle::AnimationService>();
        locator.RegisterInterface<Battle::IAnimationService, Battle::AnimationService>();
    }
    locator.Register<Client::BattleReportService>();
    // One service stands behind both interfaces: the battle reports through the first, and the
    // sessions are read through the second.
    locator.RegisterInterface<Battle::IBattleReportService, Client::BattleReportService>();
    locator.RegisterInterface<Client::IBattleReportSessions, Client::BattleReportService>();
    // Made here and not by the locator, so the run and the locator share one object. The run asks
    // it whether the war is still going and who won.
    service_ = std::make_shared<Client::BattleServiceClient>();
    locator.Register<Client::BattleServiceClient>(service_);
    locator.RegisterInterface<Battle::IBattleService, Client::BattleServiceClient>();
    locator.RegisterInterface<Battle::IFlagPositionInput, Client::BattleServiceClient>();
    locator.Register<Battle::IWallClock>(std::make_shared<Battle::SystemWallClock>());
    locator.Register<Client::AuthFlagsService>(std::make_shared<Client::AuthFlagsService>());
    locator.Register<Client::SystemsManagerUpdater>();
    // Created at once rather than by a factory, since it must be subscribed before the first unit
    // appears.
    locator.Register<Client::IHeroInstanceSource>(std::make_shared<RecordHeroInstance>());
    // Resolved only so that they exist before the set-up; the returned pointers are dropped.
    locator.GetInstance<Battle::BattlefieldService>();
    locator.GetInstance<Battle::BattleTalentsService>();
    locator.GetInstance<Client::BattleServiceClient>();
    if (viewsAttached_) {
        // These too are resolved just to exist before SetupContext, so none of them is first made
        // in the middle of the battle.
        locator.GetInstance<Client::ViewService>();
        locator.GetInstance<Client::AnimationServiceClient>();
        locator.GetInstance<Client::EngineMoveFacade>();
        locator.GetInstance<Client::EffectViewService>();
        // The special systems' partners, in the lobby root's order.
        locator.GetInstance<Client::RangeAttackServiceClient>();
        locator.GetInstance<Client::DarknessRangeAttackServiceClient>();
        locator.GetInstance<Client::FireGolemServiceClient>();
        locator.GetInstance<Client::UnitExtraGoldAreaSystemClient>();
        locator.GetInstance<Client::UnitHexAreaSystemClient>();
        locator.GetInstance<Client::WaterPuddlesSystemClient>();
        locator.GetInstance<Client::StormCloudAoeSystemClient>();
        locator.GetInstance<Client::UndeadAoeAttackServiceClient>();
        // Only a run with views counts them. Stop unsubscribes in either case.
        Client::ServiceBus::Instance().Subscribe<Client::EventViewRegistered>(this, &ClientBattleRun::OnViewRegistered);
    }
    // Resolved after RegisterViews, so its wrapper around the systems list is already in place
    // when the manager is made.
    systems_ = locator.GetInstance<Battle::SystemsManager>();
    // Subscribed before the switch to the Battle state, which starts the war; later the event
    // would be missed.
    Client::ServiceBus::Instance().Subscribe<Battle::EventWarManagerWarStarted>(this, &ClientBattleRun::OnWarStarted);
    Client::CentralizedTimerService::Instance();
    // Placed after the run's own registrations and before the fallbacks, so the caller can use the
    // former and pre-empt the latter.
    if (extraWiring_) extraWiring_(locator);
    // Unless the wiring registered them, the run processes no meta command and keeps a clock of
    // its own.
    using Meta::Core::ServiceLocation::ServiceType;
    locator.TryRegister(ServiceType::Of<Client::IClientCommandProcessor>(), [] { return std::make_shared<NoMetaCommands>(); });
    locator.TryRegister(ServiceType::Of<Client::CloudTimeManager>(), [] { return std::make_shared<Client::CloudTimeManager>(); });
    // The folder is read only here, so SetCompare has to come before Start. The comparer must also
    // exist before the scene node is built, as CompareProbe is added only when there is one.
    if (compareFolder_) {
        comparer_ = std::make_shared<Client::BattleComparer>(*compareFolder_);
        comparer_->SetLogger(std::make_shared<CompareLog>(record_.CompareLines));
        comparer_->Initialize(locator);
    }

    auto& engine = *Platform::Engine::Current();
    root_ = &engine.CreateNode("UISetup");
    auto entry = std::make_shared<Client::Startup::EntryPoint2>();
    // The first list serves the update and the second the late update.
    entry->SetTypes(UpdateEntries(), DriverEntries());
    entry->SetManagerSteps({});
    // The root is added first and the probes after it, matching the order in which they have to
    // run: the battle steps, then AfterUpdate reads it, then the comparer takes its turn.
    engine.AddComponent(*root_, entry);
    engine.AddComponent(*root_, std::make_shared<StepProbe>(*this));
    if (comparer_) engine.AddComponent(*root_, std::make_shared<CompareProbe>(*this));

    // The record's set-up, then the Battle game state starts the war.
    reportStarter_ = std::make_shared<RecordReportStarter>(info->Mode);
    // The finisher passed here receives the battle's result, and the war cannot be started before
    // the service has this context.
    service_->SetupContext(Battle::BattleContext::CreateFromInfo(info, locator, finisher_, reportStarter_, nullptr));
    Client::GameStateController::Instance().SwitchState(Client::GameState::Battle);
    // The taps go in once the state switch has set the war up, and before any frame has run.
    BeginWar();
    record_.Outcome.Mode = info->Mode;
    // One hash a step: room for a battle of the full step budget, so a frame allocates nothing.
    record_.StepHashes.reserve(DefaultBattleMaxSteps);
    // Set last: until here AfterUpdate ignores frames and a call to Stop does nothing.
    started_ = true;
}

void ClientBattleRun::BeginWar() {
    warBegun_ = true;
    auto commands = Client::ServiceLocator::Instance().GetInstance<Battle::CommandsSystem>();
    // Hands each logged tap to the command system under its own step. Two commands logged for step
    // 40 are both scheduled for step 40, in the order of their list.
    for (const auto& [step, list] : taps_) {
        for (const auto& command : list) {
            commands->ScheduleCommand(command, step);
        }
    }
    // Covers a battle that never gets to step; AfterUpdate replaces it with the current queue
    // after each step it reads.
    record_.Commands = commands->CommandsQueue;
    record_.LoggedBattleInfo = logger_->FirstBattleInfo;
}

void ClientBattleRun::OnViewRegistered(const Client::EventViewRegistered&) {
    // Counts registrations over the whole battle, while MostViews keeps the peak present at one
    // time. Events that find 1, 2, 3 and, after a view has gone, again 3 views give 4 registered
    // and at most 3.
    ++record_.ViewsRegistered;
    const int32_t now = Client::ServiceLocator::Instance().GetInstance<Client::ViewService>()->Count();
    if (now > record_.MostViews) record_.MostViews = now;
}

// In the lobby the boss mode's manager gives the report the player's boss-ability source when the
// war starts, so the damage it deals has a record; the run has no such manager.
void ClientBattleRun::OnWarStarted(const Battle::EventWarManagerWarStarted&) {
    auto& locator = Client::ServiceLocator::Instance();
    // A battle may have no boss manager, so this is a lookup that can come back null, not a
    // GetInstance.
    auto bosses = Client::FindService<Battle::BattleBossManager>(locator);
    const auto* source =
        bosses != nullptr ? dynamic_cast<const Battle::IBossPlayerAbilityUnitSource*>(bosses->CurrentAbility()) : nullptr;
    const Battle::Unit* unit = source != nullptr ? source->BossPlayerAbilityUnitSource() : nullptr;
    // Ends here for a battle without a boss, without a current ability, or with an ability that
    // has no source unit. A dynamic_cast of a null pointer gives null, so one test covers them
    // all.
    if (unit == nullptr) return;
    if (auto report = Client::FindService<Battle::IBattleReportService>(locator)) {
        report->RegisterUnit(*unit, Battle::BattleReportUnitType::BossAbility);
    }
}

void ClientBattleRun::AfterUpdate() {
    // Frames that did not advance the step add nothing, so StepHashes does not grow while the
    // battle stands still. Once Finished is set the record stays as it is, even if frames keep
    // coming.
    if (!started_ || !warBegun_ || !systems_ || systems_->CurrentStep() == lastStep_ || record_.Outcome.Finished) {
        return;
    }
    lastStep_ = systems_->CurrentStep();
    auto owner = Client::ServiceLocator::Instance().GetInstance<Battle::BattlefieldService>();
    const Battle::Battlefield* battlefield = owner ? owner->CurrentBattlefield() : nullptr;
    // Without a battlefield the hash is 0 and is still stored, so the list keeps one entry for
    // each advance seen.
    const int32_t hash = battlefield ? Battle::BattlefieldHashCalculator::Calculate(*battlefield) : 0;
    record_.StepHashes.push_back(hash);
    // Commands the HUD queued while the battle ran belong to its input.
    if (auto commands = Client::ServiceLocator::Instance().GetInstance<Battle::CommandsSystem>()) {
        // The whole queue is copied over the old one, not appended, so the scheduled taps do not
        // show up twice.
        record_.Commands = commands->CommandsQueue;
    }
    record_.ShaderGTime = shaderClock_->GTime;
    // Written after every step, before the end of the war is tested. An unfinished battle thus
    // holds its latest step and hash, and a finished one those of the step in which it ended.
    record_.Outcome.Steps = lastStep_;
    record_.Outcome.Hash = hash;
    if (!service_->IsWarRunning()) {
        record_.Outcome.Finished = true;
        // The winner is read only once the war is over; until then PlayerWin keeps its default of
        // false.
        record_.Outcome.PlayerWin = service_->WinnerGroup() == Battle::CharacterGroup::Player;
        auto report = Client::ServiceLocator::Instance().GetInstance<Client::BattleReportService>();
        record_.ReportPlayer = ReportTotalsOf(report->GetSession(Battle::CharacterGroup::Player));
        record_.ReportEnemy = ReportTotalsOf(report->GetSession(Battle::CharacterGroup::Enemy));
    }
}

bool ClientBattleRun::IsDone() const {
    // The two parts come by different ways, the end of the war through AfterUpdate and the result
    // through the finisher, and may fall in different frames. A battle that never ends stays
    // false, so a loop waiting on this needs a limit of its own.
    return record_.Outcome.Finished && !finisher_->Results.empty();
}

// Ends the run and gives the shared locator, bus and game state back empty. record_ is not
// touched, so the results can be read afterwards.
void ClientBattleRun::Stop() {
    if (!started_) {
        return;
    }
    // Cleared first, so an update that arrives during the teardown returns from AfterUpdate at
    // once.
    started_ = false;
    // service_ is null when the start failed before creating it. A war still running is cancelled
    // while its services are all registered.
    if (service_ && service_->IsWarRunning()) {
        service_->CancelWar();
    }
    Client::ServiceBus::Instance().Unsubscribe<Client::EventViewRegistered>(this, &ClientBattleRun::OnViewRegistered);
    Client::ServiceBus::Instance().Unsubscribe<Battle::EventWarManagerWarStarted>(this, &ClientBattleRun::OnWarStarted);
    // Goes while the services it was initialized with are still in the locator.
    comparer_.reset();
    Client::GameStateController::Instance().SwitchState(Client::GameState::Menu);
    // The lobby root tears the locator down while it is still wired.
    DestroyNow(root_);
    // The run's own hold on the systems is dropped first, so it does not keep them alive through
    // the wipe that follows.
    systems_.reset();
    Client::ServiceLocator::Instance().Wipe();
    // The pool goes after the services that draw on it.
    DestroyNow(poolRoot_);
    // The bus is wiped after the locator, because services such as RecordHeroInstance unsubscribe
    // from it in their destructors.
    Client::ServiceBus::Instance().Wipe();
    service_.reset();
    shaderClock_.reset();
}

// Takes effect at the next Start; on a running battle it changes nothing.
void ClientBattleRun::SetCompare(std::filesystem::path configsFolder) { compareFolder_ = std::move(configsFolder); }

void ClientBattleRun::CompareUpdate() {
    // Reset before any return, so a frame without a new step leaves it false and its late update
    // is skipped as well.
    comparedThisFrame_ = false;
    // Keeps a step mark of its own: StepProbe may already have moved lastStep_ to the current step
    // in this frame, and sharing it would make every step look compared.
    if (!comparer_ || !systems_ || systems_->CurrentStep() == comparedStep_) {
        return;
    }
    comparedStep_ = systems_->CurrentStep();
    comparedThisFrame_ = true;
    // The comparer is given the fixed length of a battle step, not the duration of the frame.
    comparer_->UpdateService(Battle::SystemsManager::TimeStep);
}

void ClientBattleRun::CompareLateUpdate() {
    // Runs only in a frame whose update was compared, so the two halves stay paired.
    if (comparer_ && comparedThisFrame_) {
        comparer_->LateUpdateService();
    }
}

}  // namespace Ember
