/*
 * Builds a working set of battle and view services inside a headless engine, so that a test can
 * place a unit and look at the view that appears for it. SetUp fills the process-wide
 * ServiceLocator and ServiceBus, then resolves the view-side services. After that a test goes
 * through AddUnit, which only makes the model object, and ViewOf, which publishes the creation
 * event and fetches the resulting view. Configs come from a process-wide load, while units, stuns
 * and the updater belong to the fixture. TearDown empties the globals before it lets go of the
 * units.
 */
#include "ViewsFixture.h"

#include <filesystem>

#include "base/Exceptions.h"

#include "tools/battle_run/ClientBattleRun.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/IWallClock.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleReportService.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/scene/TextureBakerData.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/EffectViewService.h"
#include "client/battle/views/EffectViewStorage.h"
#include "client/battle/views/EngineMoveFacade.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewFactory.h"
#include "client/battle/views/ViewService.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BattleServiceBusClient.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/core/DummyBusPublisher.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "platform/Engine.h"
#include "platform/resources/AssetBundles.h"
#include "platform/resources/Assets.h"

namespace Client::Tests {

namespace {

// The load happens at the first call and is kept until the process ends, so tests share one set of
// tables. Pointers into them, such as those handed out by Row, therefore outlive any fixture.
const Ember::ClientBattleData& Data() {
    static const Ember::ClientBattleData data = Ember::LoadClientBattleData(EMBER_SOURCE_DIR "/data");
    return data;
}

// Looks the key up in troops, then heroes, then bosses, so a key present in two tables resolves to
// the earlier one. The boss table is asked through Item rather than ValueOrNull, which leaves a
// key found nowhere to that call.
std::shared_ptr<const Model::Configs::IUnit> Row(const std::string& key) {
    auto& configs = *Data().Configs;
    const Model::Configs::IUnit* row = nullptr;
    if (const auto* troop = configs.TroopsTable()->ValueOrNull(key)) row = *troop;
    else if (const auto* hero = configs.HeroTable()->ValueOrNull(key)) row = *hero;
    else row = configs.BossTable()->Item(key);
    // The aliasing constructor over an empty shared_ptr gives a pointer that owns nothing and
    // deletes nothing. The row stays the property of the static tables; an ordinary shared_ptr
    // would delete it along with the first unit.
    return std::shared_ptr<const Model::Configs::IUnit>(std::shared_ptr<void>(), row);
}

// Fills the command processor slot with one that drops what it is given, until AddMetaLayer puts a
// recorder in its place.
class NoCommands final : public IClientCommandProcessor {
public:
    void ProcessInvocation(ICommandInvocation&) override {}
};

}  // namespace

TopDownRay::~TopDownRay() = default;

// Screen x and y become world x and z, and screen z is ignored. Pixel (250, 400) gives a ray from
// (2.5, 50, 4) pointing straight down. A ray comes back for any input, so the empty optional does
// not occur here.
std::optional<Platform::Ray> TopDownRay::GetRay(Platform::Vector3 screen) const {
    return Platform::Ray{{screen.x / 100.0f, 50.0f, screen.y / 100.0f}, {0.0f, -1.0f, 0.0f}};
}

RecordingCommands::~RecordingCommands() = default;

// An entry is the short name, one space and the JSON, in the order received. The text is made at
// once, so nothing refers to the command after the call.
void RecordingCommands::ProcessInvocation(ICommandInvocation& command) {
    Sent.push_back(std::string(command.ShortName()) + " " + command.WriteJson());
}

// The order matters: engine and asset types first, then clean global state, then registrations,
// and only at the end the services that are resolved from them.
void ViewsFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    Platform::PlatformSettings settings;
    settings.PlatformName = "android";
    InstallEngine(settings);
    Platform::RegisterPlatformAssetTypes();
    Platform::RegisterPlatformSceneComponentTypes();
    RegisterEffectTypes();
    RegisterViewTypes();
    // The start-up registers these too: the unit templates' animation-event receivers.
    RegisterSceneEffectTypes();
    // The bundles that were installed before are kept so that TearDown can put them back.
    previousBundles_ = Ember::InstallUnitBundles(EMBER_SOURCE_DIR "/data");

    // Effect pools, bus and locator are shared by the whole process, so whatever an earlier test
    // left in them is cleared before anything new is registered.
    VfxService::ClearPoolsForTests();
    ServiceBus::Instance().Wipe();
    auto& locator = ServiceLocator::Instance();
    locator.Wipe();
    auto& poolNode = Engine().CreateNode("LifetimePool2");
    auto pool = std::make_shared<LifetimePool2>();
    Engine().AddComponent(poolNode, pool);
    pool->Initialize();
    // The storage is loaded once for the process; each test's fresh pool needs its prewarm.
    EffectViewStorage::Instance()->Init();

    Data().Container->Register(locator);
    Battle::Dependencies::Register(locator);
    locator.Register<Meta::Managers::ILogger>(
        std::shared_ptr<Meta::Managers::ILogger>(std::make_shared<Battle::TestKit::RecordingLogger>()));
    locator.Register<Model::Configs::IConfigManager>(Data().Configs);
    locator.Register<Battle::IParallelJob::ParallelJobFactory>(std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
        [](std::vector<std::function<void(int)>> steps) {
            return std::unique_ptr<Battle::IParallelJob>(std::make_unique<Battle::ParallelJob>(std::move(steps), 1));
        }));
    // The bridge joins a fresh battle bus to the client's process-wide ServiceBus. Bus() hands out
    // this object, so events published through it take the same route for a test as for the
    // services.
    locator.Register<Battle::IBattleServiceBus>(std::shared_ptr<Battle::IBattleServiceBus>(
        std::make_shared<BattleServiceBusClient>(std::make_shared<Battle::BattleServiceBus>(), ServiceBus::Instance())));
    locator.Register<Battle::IWallClock>(std::make_shared<Battle::SystemWallClock>());
    locator.Register<Battle::DummyBattleReportService>();
    locator.RegisterInterface<Battle::IBattleReportService, Battle::DummyBattleReportService>();
    // One object is registered under its own type, and both interfaces are then mapped to that
    // type, so the battle service and the flag position input share state.
    auto service = std::make_shared<BattleServiceClient>();
    locator.Register<BattleServiceClient>(service);
    locator.RegisterInterface<Battle::IBattleService, BattleServiceClient>();
    locator.RegisterInterface<Battle::IFlagPositionInput, BattleServiceClient>();
    locator.Register<IClientCommandProcessor>(std::make_shared<NoCommands>());
    locator.Register<AuthFlagsService>(std::make_shared<AuthFlagsService>());
    locator.Register<CloudTimeManager>(std::make_shared<CloudTimeManager>());
    // A local copy of the pointer is captured instead of the fixture itself, so the registration
    // keeps the stuns alive without depending on this. Tests change the same object through
    // stuns_.
    auto stuns = stuns_;
    locator.Wrap<Battle::StunService>([stuns] { return std::static_pointer_cast<Battle::StunService>(stuns); });
    locator.Register<SystemsManagerUpdater>(std::static_pointer_cast<SystemsManagerUpdater>(updater_));

    auto configs = Data().Configs;
    locator.Register<AssetDeliveryService>(std::function<std::shared_ptr<AssetDeliveryService>()>([configs] {
        return std::make_shared<AssetDeliveryService>(
            [configs] { return std::shared_ptr<Model::Configs::IConfigManager>(configs); });
    }));
    locator.Register<BundlesTemplateService>();
    locator.Register<VfxService>();
    // The factory lambdas capture the locator by reference. That holds after SetUp returns because
    // it refers to the singleton and not to a local object.
    locator.Register<TroopViewFactory>(std::function<std::shared_ptr<TroopViewFactory>()>(
        [&locator] { return std::make_shared<TroopViewFactory>(locator.GetInstance<BundlesTemplateService>()); }));
    // No skin choices: every hero wears its primary skin. A test may bring the whole meta layer,
    // and its skin manager with it.
    locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>());
    locator.Register<HeroViewFactory>(std::function<std::shared_ptr<HeroViewFactory>()>([&locator] {
        // The search runs when the factory is built, not when it is registered, so a skin manager
        // registered by then is used. Otherwise a new one is initialised here and passed to the
        // factory without this lambda registering it.
        auto skins = FindService<Meta::Managers::HeroSkinManager>(locator);
        if (!skins) {
            skins = std::make_shared<Meta::Managers::HeroSkinManager>();
            skins->Initialize(locator);
        }
        return std::make_shared<HeroViewFactory>(locator.GetInstance<BundlesTemplateService>(), skins);
    }));
    locator.Register<BossViewFactory>(std::function<std::shared_ptr<BossViewFactory>()>(
        [&locator] { return std::make_shared<BossViewFactory>(locator.GetInstance<BundlesTemplateService>()); }));
    locator.Register<ViewService>();
    locator.Register<AnimationServiceClient>();
    locator.RegisterInterface<Battle::IAnimationService, AnimationServiceClient>();
    locator.Register<EngineMoveFacade>();
    locator.RegisterInterface<Battle::IMoveService, EngineMoveFacade>();
    locator.Register<EffectViewService>();
    // The results are dropped on purpose: the calls make sure the services exist before a test
    // publishes anything. ViewOf depends on this, since it expects ViewService to have a view as
    // soon as the creation event has gone out.
    locator.GetInstance<ViewService>();
    locator.GetInstance<AnimationServiceClient>();
    locator.GetInstance<EngineMoveFacade>();
    locator.GetInstance<EffectViewService>();
}

void ViewsFixture::TearDown() {
    ServiceLocator::Instance().Wipe();
    ServiceBus::Instance().Wipe();
    VfxService::ClearPoolsForTests();
    // Units were handed to the services by address, so they are destroyed only after the locator
    // and the bus have been emptied.
    units_.clear();
    Platform::AssetBundles::Install(previousBundles_);
    HeadlessEngineFixture::TearDown();
}

// Creates the model object and publishes nothing; the view comes with ViewOf. Calling it twice
// with one key gives two separate units that share a config row.
Battle::Unit& ViewsFixture::AddUnit(const std::string& key, Battle::CharacterGroup group, FixMath::F64Vec3 position) {
    auto unit = std::make_unique<Battle::Unit>();
    unit->Config = Row(key);
    unit->Group = group;
    unit->Position = position;
    unit->StatAlias = Data().Configs->StatAlias();
    unit->NavigationAgent = std::make_shared<Battle::TestKit::StubAgent>();
    // The vector stores pointers, so the returned reference stays valid when later units make it
    // grow. It ends with TearDown.
    units_.push_back(std::move(unit));
    return *units_.back();
}

// The cast is unchecked. It holds for units from AddUnit, which gives them a StubAgent, and a unit
// whose agent was swapped for another type must not be passed.
Battle::TestKit::StubAgent& ViewsFixture::Agent(Battle::Unit& unit) const {
    return static_cast<Battle::TestKit::StubAgent&>(*unit.NavigationAgent);
}

// Rethrows the error to learn its type, then follows the first inner exception down: an aggregate
// of (aggregate of A, B) yields the text of A. An aggregate with nothing inside gives its own
// text. The pointer must not be null, and an exception of a type matched by neither handler leaves
// the function.
std::string ViewsFixture::Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Ember::AggregateException& e) {
        return e.InnerExceptions().empty() ? std::string(e.what()) : Describe(e.InnerExceptions().front());
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Call it after SetUp, which wipes the locator this writes to. The command processor is set with
// Wrap because SetUp has already registered NoCommands. The lambda shares ownership of the
// recorder, and the test reads Sent through its own pointer.
void ViewsFixture::AddMetaLayer(const std::shared_ptr<RecordingCommands>& commands) {
    auto& locator = ServiceLocator::Instance();
    Meta::Dependencies::RegisterMeta(locator);
    locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<Meta::Core::Bus::DummyBusPublisher>());
    locator.Wrap<IClientCommandProcessor>(std::function<std::shared_ptr<IClientCommandProcessor>()>(
        [commands] { return std::static_pointer_cast<IClientCommandProcessor>(commands); }));
}

// Publishes the creation event on every call, so a test that needs the view again should keep the
// reference. An error that the bridge throws while publishing reaches the caller.
UnitView& ViewsFixture::ViewOf(Battle::Unit& unit) {
    Bus().Publish(Battle::EventUnitCreated(&unit));
    return ServiceLocator::Instance().GetInstance<ViewService>()->GetView(unit);
}

// Reads the type through the animator's current data without a null check, so the view must
// already have an animation.
Battle::CharacterAnimationType ViewsFixture::Playing(UnitView& view) {
    return view.Animator()->CurrentCharacterAnimationData()->animation->type;
}

Battle::IBattleServiceBus& ViewsFixture::Bus() const {
    return *ServiceLocator::Instance().GetInstance<Battle::IBattleServiceBus>();
}

}  // namespace Client::Tests
