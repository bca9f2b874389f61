/*
 * Builds the world a view test runs in and takes it down again. SetUp installs an engine, copies
 * the bundles to where they are read from, writes configuration rows as JSON text and fills the
 * service locator, in that order, because the later steps read what the earlier ones put in place.
 * Much of this state is process-wide, so the previous instances of input, bundles and UI are kept
 * and put back by TearDown. A test then calls MakeBattlefield, and the unit and tower helpers work
 * on that battlefield through plain pointers. The last helpers inject touches and count recorded
 * calls.
 */
#include "ViewFixture.h"

#include <filesystem>
#include <typeindex>

#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/CharacterAnimationSharedDataRegistry.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/world/IBattleService.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/UnitViewFactory.h"
#include "client/battle/views/ViewService.h"
#include "client/core/BattleServiceBusClient.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/views/UnitView.h"
#include "client/config/Globals.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "meta/state/ISaveDataProvider.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"
#include "modes/bramble_siege/view/BrambleSiegeViewTypes.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/render/Audio.h"
#include "platform/resources/AssetBundles.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"

namespace BrambleSiege::Testing {

using namespace Gameplay::Data;

// Knows a single kind of save data, the settings, and answers null for every other type. The
// settings are a member, so the pointer handed out lives as long as this provider.
struct ViewFixture::Saves final : Meta::Managers::SaveData::ISaveDataProvider {
    Meta::Managers::SaveData::AbstractSaveData* Get(std::type_index type) override {
        return type == std::type_index(typeid(Client::SettingsData)) ? &settings : nullptr;
    }
    Client::SettingsData settings;
};

// A battle in which nothing happens: there is no battle info, no war is running, both sides count
// zero units and every command is ignored. It is here so that a lookup of the battle service finds
// something.
struct ViewFixture::Battle final : ::Battle::IBattleService {
    const Meta::Modes::BattleInfo* GetBattleInfo() const override { return nullptr; }
    ::Battle::CharacterGroup WinnerGroup() const override { return ::Battle::CharacterGroup::Player; }
    Meta::Modes::BattleMode CurrentBattleMode() const override { return Meta::Modes::BattleMode::Campaign; }
    bool IsWarRunning() const override { return false; }
    void SetupContext(std::shared_ptr<::Battle::BattleContext>) override {}
    void StartWar() override {}
    int32_t PlayerUnitsCount() const override { return 0; }
    int32_t EnemyUnitsCount() const override { return 0; }
    FixMath::F64Vec3 FlagPosition() const override { return {}; }
    ::Battle::BattleResult CancelWar() override { return {}; }
    void FreeResources() override {}
    void SetFlagPosition(FixMath::F64Vec3) override {}
};

// Serves texts from the fixture's configuration and has no localization manager. It is installed
// as a plain pointer, so the fixture must own it for as long as it is the process source.
struct ViewFixture::Texts final : Client::ILocalizationSource {
    explicit Texts(std::shared_ptr<Model::Configs::IConfigManager> rows) : rows_(std::move(rows)) {}
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override { return rows_; }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }
    std::shared_ptr<Model::Configs::IConfigManager> rows_;
};

namespace {

// The battle's step driver is not running here.
class IdleUpdater final : public Client::SystemsManagerUpdater {
public:
    // Replaces the base initialization with nothing, so the locator passed in is not used.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

// Returns one JSON member without outer braces, so callers join rows with commas and wrap the
// result themselves. The key serves as both member name and Key field. Nothing is escaped, so the
// arguments must hold no quotes or backslashes.
std::string TemplateRow(const std::string& key, const std::string& path) {
    return "\"" + key + "\": {\"Key\": \"" + key + "\", \"Path\": \"" + path + "\", \"Bundle\": \"bs_bundle\"}";
}

// One barracks level, keyed by tower and level, so level 2 becomes Barracks_2. The view argument
// is the key of a resourceBundleTemplate row, such as barracks_1, and not the asset's own path.
std::string BarracksRow(int level, const std::string& view) {
    const std::string key = "Barracks_" + std::to_string(level);
    return "\"" + key + "\": {\"Key\": \"" + key + "\", \"TowerId\": \"Barracks\", \"Level\": " + std::to_string(level) +
           ", \"Capacity\": 10, \"Template\": \"" + view +
           "\", \"UnitProduceCooldownInSec\": 1, \"UnitDecreaseCooldownInSec\": 1, \"UnitId\": \"Footman\", "
           "\"UpgradeCost\": 5, \"UpgradeDurationInSeconds\": 2, \"Defence\": 1}";
}

// The archer counterpart of BarracksRow: it carries attack, cooldown and radius fields and leaves
// out the unit production cooldown. The radius goes through std::to_string, so 6 is written as
// 6.000000, which is still a valid JSON number.
std::string WatchRow(int level, const std::string& view, float radius) {
    const std::string key = "Watch_" + std::to_string(level);
    return "\"" + key + "\": {\"Key\": \"" + key + "\", \"TowerId\": \"Watch\", \"Level\": " + std::to_string(level) +
           ", \"Capacity\": 10, \"Template\": \"" + view +
           "\", \"UnitDecreaseCooldownInSec\": 1, \"UnitId\": \"Footman\", \"UpgradeCost\": 5, "
           "\"UpgradeDurationInSeconds\": 2, \"Defence\": 1, \"Attack\": 1, \"AttackCooldownInSec\": 1, "
           "\"AttackRadius\": " +
           std::to_string(radius) + "}";
}

}  // namespace

// The constructor and destructor are defined here because the header only declares Texts, and a
// unique_ptr needs the complete type to delete it.
ViewFixture::ViewFixture() = default;
ViewFixture::~ViewFixture() = default;

void ViewFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    Platform::PlatformSettings settings;
    settings.PlatformName = "android";
    InstallEngine(settings);
    Platform::RegisterPlatformAssetTypes();
    Platform::RegisterPlatformSceneComponentTypes();
    Platform::RegisterPlatformUiComponentTypes();
    Client::RegisterSettingsAssetTypes();
    Client::RegisterFrameworkComponentTypes();
    RegisterBrambleSiegeViewTypes();
    // Fingers left down by an earlier test would still be down.
    previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());

    // Install hands back the instance it replaces. None is current while the files are copied, and
    // the fresh one goes in only once the folder is filled.
    previousBundles_ = Platform::AssetBundles::Install(nullptr);
    std::filesystem::create_directories(Platform::AssetBundles::Folder());
    // The mode's bundle and the one it depends on.
    for (const char* bundle : {"bramble_siege", "locations"}) {
        // A folder left by an earlier run is overwritten; without that option the copy would fail
        // on the first file already there.
        std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / bundle,
                              Platform::AssetBundles::Folder() / bundle,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());

    rows_ = std::make_shared<Model::Configs::Testing::JsonFixtureRegistry>();
    // Template rows refer to the bundle by its key, bs_bundle, while loads are recorded under its
    // name, bramble_siege, which is what BundleLoads looks for.
    rows_->Files["bundle"] = R"({"bs_bundle": {"Key": "bs_bundle", "Name": "bramble_siege"}})";
    rows_->Files["resourceBundleTemplate"] =
        "{" + TemplateRow("barracks_1", "BarracksOne") + "," + TemplateRow("barracks_2", "BarracksTwo") + "," +
        TemplateRow("watch_1", "WatchtowerOne") + "," + TemplateRow("watch_2", "WatchtowerTwo") + "," +
        TemplateRow("footman", "FootmanView") + "}";
    rows_->Files["bsUnit"] =
        R"({"Footman": {"Key": "Footman", "Template": "footman", "Speed": 2, "Attack": 1, "Hp": 2}})";
    // Levels 2 and 3 share a template, so an upgrade from 2 to 3 changes the row but not the model
    // named in it.
    rows_->Files["bsTowerFactoryLevel"] = "{" + BarracksRow(1, "barracks_1") + "," + BarracksRow(2, "barracks_2") +
                                          "," + BarracksRow(3, "barracks_2") + "}";
    // The radius grows from 6 to 8 between the first two levels and stays at 8 on the third, whose
    // template is a barracks model.
    rows_->Files["bsTowerArcherLevel"] = "{" + WatchRow(1, "watch_1", 6.0f) + "," + WatchRow(2, "watch_2", 8.0f) + "," +
                                         WatchRow(3, "barracks_1", 8.0f) + "}";
    rows_->Files["localization"] =
        R"({"caption_bramble_siege_max": {"key": "caption_bramble_siege_max", "value": "caption_bramble_siege_max"}})";
    rows_->Texts["caption_bramble_siege_max"] = "MAX";
    // MakeConfigs is virtual and by default returns rows_, so it has to be called after the rows
    // exist. Everything below uses its result, which lets a test substitute its own configuration.
    configs_ = MakeConfigs();
    // The lambdas capture this local copy, so they share ownership of the configuration and do not
    // depend on the fixture object.
    auto rows = configs_;
    TowerLevelsHelper::SetTableSource([rows] { return rows->BsTowerTable(); });
    // The result is dropped; the call makes sure the singleton exists before our own text source
    // goes in. TearDown makes it the text source again.
    static_cast<void>(Client::Globals::Instance());
    texts_ = std::make_unique<Texts>(configs_);
    Client::Localization::SetProcessSource(texts_.get());

    previousUi_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    // The bus and the locator are singletons. They are emptied before the first registration so
    // that nothing from an earlier test is found in their place.
    Client::ServiceBus::Instance().Wipe();
    auto& locator = Client::ServiceLocator::Instance();
    locator.Wipe();
    Client::GameStateController::Instance().SwitchState(Client::GameState::Menu);
    locator.Register<Model::Configs::IConfigManager>(configs_);
    locator.Register<Client::AssetDeliveryService>(std::function<std::shared_ptr<Client::AssetDeliveryService>()>([rows] {
        // The delivery service receives a getter for the configuration, not the configuration
        // itself.
        return std::make_shared<Client::AssetDeliveryService>(
            [rows] { return rows; });
    }));
    locator.Register<Client::BundlesTemplateService>();
    locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(
        std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider>(std::make_shared<Saves>()));
    locator.Register<::Battle::IBattleService>(std::shared_ptr<::Battle::IBattleService>(std::make_shared<Battle>()));
    locator.Register<Client::AudioManager>(
        std::function<std::shared_ptr<Client::AudioManager>()>([] { return std::make_shared<Client::AudioManager>(); }));
    // Held by the fixture because Audio and PlayedOnce both read from it.
    audio_ = locator.GetInstance<Client::AudioManager>();

    auto& poolNode = Engine().CreateNode("LifetimePool2");
    auto pool = std::make_shared<Client::LifetimePool2>();
    Engine().AddComponent(poolNode, pool);
    // The pool is initialized by hand once it sits on its node.
    pool->Initialize();

    auto& cameraNode = Engine().CreateNode("Main Camera");
    // From a height of 30 with a pitch of 55 degrees, the centre of the view meets the ground 30 /
    // tan 55, about 21 units, further on. Starting from z = -20 this lands close to z = 0, where
    // tests put their towers.
    cameraNode.GetTransform().SetPosition({10.0f, 30.0f, -20.0f});
    cameraNode.GetTransform().SetEulerAngles({55.0f, 0.0f, 0.0f});
    camera_ = std::make_shared<Platform::Camera>();
    camera_->SetMain(true);
    Engine().AddComponent(cameraNode, camera_);
}

// Call it after SetUp, which wipes the locator. It registers what the view and animation services
// look up and then asks for the animation service itself.
void ViewFixture::RegisterAnimationService() {
    using namespace Client;
    auto& locator = ServiceLocator::Instance();
    // The shared animation data is read from the source tree, so durations seen by tests are those
    // of the shipped files.
    locator.Register<::Battle::CharacterAnimationSharedDataRegistry>(std::make_shared<::Battle::CharacterAnimationSharedDataRegistry>(
        std::make_shared<::Battle::BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")));
    locator.Register<::Battle::BattleTimeManager>(std::make_shared<::Battle::BattleTimeManager>());
    // The cast gives the pointer the base type it is registered under, so a lookup of
    // SystemsManagerUpdater finds the idle one.
    locator.Register<SystemsManagerUpdater>(std::static_pointer_cast<SystemsManagerUpdater>(std::make_shared<IdleUpdater>()));
    // The client bus joins a battle bus of its own to the process-wide ServiceBus that SetUp has
    // just emptied.
    locator.Register<::Battle::IBattleServiceBus>(std::shared_ptr<::Battle::IBattleServiceBus>(
        std::make_shared<BattleServiceBusClient>(std::make_shared<::Battle::BattleServiceBus>(), ServiceBus::Instance())));
    locator.Register<VfxService>();
    locator.Register<TroopViewFactory>(std::function<std::shared_ptr<TroopViewFactory>()>(
        [&locator] { return std::make_shared<TroopViewFactory>(locator.GetInstance<BundlesTemplateService>()); }));
    locator.Register<HeroViewFactory>(std::function<std::shared_ptr<HeroViewFactory>()>(
        [&locator] { return std::make_shared<HeroViewFactory>(locator.GetInstance<BundlesTemplateService>(), nullptr); }));
    locator.Register<BossViewFactory>(std::function<std::shared_ptr<BossViewFactory>()>(
        [&locator] { return std::make_shared<BossViewFactory>(locator.GetInstance<BundlesTemplateService>()); }));
    locator.Register<ViewService>();
    locator.Register<AnimationServiceClient>();
    // The result is dropped; asking for it here has the service made now, after all its
    // registrations, and not in the middle of a test.
    locator.GetInstance<AnimationServiceClient>();
}

// The fixture lets go of its own objects first, then empties the locator and the bus, and then
// puts the process-wide instances back. The engine goes last, in the base class.
void ViewFixture::TearDown() {
    battlefield_.reset();
    audio_.reset();
    configs_.reset();
    camera_.reset();
    Client::ServiceLocator::Instance().Wipe();
    Client::ServiceBus::Instance().Wipe();
    Client::UIManager::Install(previousUi_);
    // The source set in SetUp is a plain pointer to texts_, which dies with the fixture, so it
    // must be replaced before that.
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    // An empty function drops the lambda and with it the last configuration it was keeping alive.
    TowerLevelsHelper::SetTableSource({});
    Platform::AssetBundles::Install(previousBundles_);
    Platform::Input::Install(previousInput_);
    HeadlessEngineFixture::TearDown();
}

// A tower's id is its index in the list, so the road pairs must name indices within it. Each pair
// becomes two directed edges: {0, 1} gives 0 to 1 and 1 to 0.
Battlefield& ViewFixture::MakeBattlefield(const std::vector<TowerSpec>& towers,
                                          const std::vector<std::pair<int, int>>& roads) {
    std::vector<BrambleGraph::Node> nodes;
    for (size_t i = 0; i < towers.size(); ++i) {
        const TowerSpec& spec = towers[i];
        nodes.push_back({static_cast<int32_t>(i),
                         BrambleNodeMeta{spec.type, spec.faction, spec.level, spec.count, spec.position}});
    }
    std::vector<BrambleGraph::Edge> edges;
    for (auto [from, to] : roads) {
        for (auto [a, b] : {std::pair{from, to}, std::pair{to, from}}) {
            Spline spline(SplineType::Linear);
            // The knots run from a to b, so each direction has a spline that starts at its own
            // origin tower. The road is linear and its tangents are left at zero.
            spline.AddKnot(SplineKnot{towers[static_cast<size_t>(a)].position, {}, {}});
            spline.AddKnot(SplineKnot{towers[static_cast<size_t>(b)].position, {}, {}});
            edges.push_back({a, b, 1.0f, std::move(spline)});
        }
    }
    // This replaces any earlier battlefield. Units and tower placements keep plain pointers into
    // the old one, so they must not be used after a second call.
    battlefield_ = std::make_unique<Battlefield>(BrambleGraph(std::move(nodes), std::move(edges)));
    battlefield_->Subscribe();
    return *battlefield_;
}

// Needs a battlefield that holds both towers. The path is just the two ids, and the group starts
// at the position of the first.
std::shared_ptr<BrambleSiegeUnit> ViewFixture::MakeUnit(Faction faction, int from, int to, UnitPositionOffset lane) {
    auto path = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{from, to});
    return std::make_shared<BrambleSiegeUnit>(configs_->BsUnitTable()->Item("Footman"), faction, path, lane,
                                              TowerAt(from).Position(), to, battlefield_.get());
}

std::shared_ptr<TowerPlacement> ViewFixture::PlaceTower(int id) {
    auto placement = InstantiateWith<TowerPlacement>("BrambleSiege/TowerPlacement");
    // The placement gets plain pointers to the tower and the battlefield; both stay owned by the
    // fixture.
    placement->SetTower(&TowerAt(id), battlefield_.get());
    return placement;
}

void ViewFixture::Arrive(int id, Faction faction, int count) {
    // The group needs some tower to have come from: tower 0 is reached from 1 and any other from
    // 0. The battlefield therefore needs at least two towers, though the pair need not share a
    // road.
    TowerAt(id).AddUnits(*MakeUnit(faction, id == 0 ? 1 : 0, id), count);
}

Platform::SceneNode& ViewFixture::Instantiate(const std::string& path) {
    // A missing resource, or one that is not a node template, comes out of the cast as null and is
    // reported with its path.
    const auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource(path));
    EXPECT_TRUE(original) << path;
    return Engine().Instantiate(*original);
}

Platform::Vector2 ViewFixture::ScreenOf(Platform::Vector3 world) const {
    // The projected point's third component is dropped, as touches are two-dimensional.
    const Platform::Vector3 screen = camera_->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void ViewFixture::TouchEvent(Platform::InputEvent::Kind kind, Platform::Vector2 at, int32_t finger) {
    Platform::InputEvent event;
    event.EventKind = kind;
    event.Position = at;
    event.FingerId = finger;
    // The event goes to the input installed by SetUp, so no other test's input sees it.
    Platform::Input::Current()->Inject(event);
}

int ViewFixture::PlayedOnce(const std::string& clipName) const {
    int count = 0;
    // Only one-shot plays on the shared source count; other kinds of call and sounds on other
    // sources are left out.
    for (const auto& call : audio_->SharedSfxSource()->Calls()) {
        if (call.Kind == Platform::AudioCallKind::PlayOneShot && call.Clip == clipName) {
            ++count;
        }
    }
    return count;
}

int ViewFixture::BundleLoads(const std::string& asset) const {
    int count = 0;
    for (const auto& call : Platform::AssetBundles::Current()->Calls()) {
        // The whole recorded text must match, so for FootmanView only "LoadAsset bramble_siege
        // FootmanView" counts, and loads from another bundle do not. The count begins with the
        // instance installed in SetUp.
        if (call == "LoadAsset bramble_siege " + asset) {
            ++count;
        }
    }
    return count;
}

}  // namespace BrambleSiege::Testing
