// One headless frame of the battle HUD: the header with its six controllers over a running
// war, forty unit bars, and money labels spawned at 100 kills per second, each flying a second.
// Reports the time per frame and the heap allocations per steady frame once the label pool is
// warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "tools/battle_run/ClientBattleRun.h"
#include "CountingAllocator.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIArmy.h"
#include "client/ui/screens/UIArmyInfoControllerAutoTest.h"
#include "client/ui/screens/UIMoneyFromBattlefield.h"
#include "client/util/ScenePools.h"
#include "config/IConfigManager.h"
#include "meta/army/HeroCollectionService.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Label.h"
#include "records/army/HeroCollectionBonusStruct.h"

namespace {

// Builds the header, the unit bars and a pool of money labels as scene nodes in a headless engine,
// then times a frame that starts two labels and runs the engine once. The war and the collection
// service return constants, so the header reads the same values in each frame. A label goes back
// to the pool through the callback it is given when its flight starts, which is how the pool stops
// growing. Services and the engine are installed before anything is built, and cleared only after
// the pool is gone.
class RunningWar final : public Client::IUIArmyInfoController {
public:
    Meta::Modes::BattleMode CurrentBattleMode() const override { return Meta::Modes::BattleMode::Campaign; }
    bool IsWarRunning() const override { return true; }
    int32_t PlayerUnitsCount() const override { return 20; }
    int32_t EnemyUnitsCount() const override { return 20; }
    // There is no controller object behind this war; the counts and the mode come from the
    // overrides above.
    Battle::AbstractWarModeController* CurrentController() const override { return nullptr; }
};

// No collections: the header's bonus texts are built, never shown (its views hold no bonus row).
struct NoCollections final : Meta::Managers::HeroCollectionService {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    Meta::Army::HeroCollectionBonusStruct GetBonusAll() const override { return {}; }
};

// The component is default constructed and attached before it is returned, so callers set its
// parts when it is already on its node.
template <class C>
std::shared_ptr<C> Add(Platform::IEngine& engine, Platform::SceneNode& node) {
    auto component = std::make_shared<C>();
    engine.AddComponent(node, component);
    return component;
}

// The node is created first and linked second, so nested calls build the tree from the top down,
// with each parent in place before its child.
Platform::SceneNode& Child(Platform::IEngine& engine, Platform::SceneNode& parent, const char* name) {
    auto& node = engine.CreateNode(name);
    engine.SetParent(node, &parent);
    return node;
}

// Makes three controllers of the same shape, each with a timer, a player view and an enemy view,
// then a fourth for the auto test, and joins them in one UIArmy on the root. The forty bars go
// under a node of their own, outside the header.
void BuildHeader(Platform::IEngine& engine, const std::shared_ptr<Client::IUIArmyInfoController>& war) {
    auto& root = engine.CreateNode("Header");
    // The root stays inactive until the end of the wiring, so no component under it becomes active
    // while its parts are still missing.
    engine.SetActive(root, false);
    Client::UIArmy::Controllers controllers;
    // Pointers to the fields let one loop fill all three. The fields are weak pointers, so this
    // struct does not keep the controllers alive.
    std::vector<std::weak_ptr<Client::AbstractUIArmyInfoController>*> slots{
        &controllers.Default, &controllers.Missions, &controllers.Library};
    for (auto* slot : slots) {
        auto& node = Child(engine, root, "Controller");
        auto& content = Child(engine, node, "Content");
        auto timerNode = &Child(engine, content, "Timer");
        auto timer = Add<Client::UIArmyTimerView>(engine, *timerNode);
        timer->SetCaption(Add<Platform::Label>(engine, Child(engine, *timerNode, "Text")));
        auto player = Add<Client::UIArmyInfoView>(engine, Child(engine, content, "Player"));
        player->SetParts(Add<Platform::Label>(engine, Child(engine, *player->Node(), "Count")), nullptr);
        auto enemy = Add<Client::UIArmyInfoView>(engine, Child(engine, content, "Enemy"));
        enemy->SetParts(Add<Platform::Label>(engine, Child(engine, *enemy->Node(), "Count")), nullptr);
        auto controller = Add<Client::UIArmyInfoController>(engine, node);
        controller->SetBaseParts(&content, timer);
        controller->SetParts(player, enemy, &Child(engine, content, "Vs"), nullptr);
        *slot = controller;
    }
    auto& panel = Child(engine, root, "AutoTest");
    auto panelController = Add<Client::UIArmyInfoControllerAutoTest>(engine, panel);
    // Unlike the three controllers above, this one gets a content node but no timer.
    panelController->SetBaseParts(&Child(engine, panel, "Content"), nullptr);
    controllers.AutoTest = panelController;
    auto army = Add<Client::UIArmy>(engine, root);
    army->SetProvider(war);
    army->SetParts(&root, controllers);
    // Activation comes last, once the provider and all the parts are set; moving it up would wake
    // the header half wired.
    engine.SetActive(root, true);
    auto& bars = engine.CreateNode("Bars");
    for (int i = 0; i < 40; ++i) Add<Client::UIUnitHpBar>(engine, Child(engine, bars, "Bar"));
}

// Used as the pool's factory, so it runs only when the pool needs a label it does not have. The
// label is returned with its node inactive, and nothing here turns it on.
std::shared_ptr<Client::UICurrencyIconText3> NewLabel(Platform::IEngine& engine) {
    auto& node = engine.CreateNode("Label");
    engine.SetActive(node, false);
    Client::UICurrencyIconText3::Parts parts;
    // One sprite for each decimal digit, so any amount can be written out.
    for (int i = 0; i < 10; ++i) parts.spriteSourceDigits.push_back(std::make_shared<Platform::Sprite>());
    parts.spritePlus = Add<Platform::SpriteRenderer>(engine, Child(engine, node, "Plus"));
    parts.spriteCurrency = Add<Platform::SpriteRenderer>(engine, Child(engine, node, "Currency"));
    parts.target = Child(engine, node, "Digits").Handle();
    auto label = Add<Client::UICurrencyIconText3>(engine, node);
    label->SetParts(parts);
    return label;
}

void BM_BattleHudFrame(benchmark::State& state) {
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>());
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    Platform::Engine::Install(engine);
    Client::UIManager::Install(std::make_shared<Client::UIManager>());
    // Static, because the library may call this function several times while it settles on an
    // iteration count; the battle data is then loaded only once.
    static const Ember::ClientBattleData data = Ember::LoadClientBattleData(EMBER_SOURCE_DIR "/data");
    Client::ServiceLocator::Instance().Register<Model::Configs::IConfigManager>(data.Configs);
    Client::ServiceLocator::Instance().Register<Meta::Managers::HeroCollectionService>(std::make_shared<NoCollections>());
    {
        BuildHeader(*engine, std::make_shared<RunningWar>());
        // The factory uses the engine by reference, so the pool must go before the engine does.
        // The enclosing block ensures that by ending ahead of the cleanup below.
        Client::ComponentObjectPool<Client::UICurrencyIconText3> pool([&] { return NewLabel(*engine); });
        int32_t gold = 7;
        const auto kill = [&] {
            auto label = pool.Get();
            // The callback is handed to the label itself, so a strong pointer in it could make the
            // label keep itself alive. If the label is already gone, lock gives null and nothing
            // is released.
            std::weak_ptr<Client::UICurrencyIconText3> weak = label;
            label->SetContent(
                nullptr, gold = gold % 997 + 13,
                [&pool, weak] {
                    if (auto done = weak.lock()) pool.Release(done);
                },
                {1.0f, 0.0f, 2.0f}, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, 1.0f, 1.0f);
        };
        // 50 frames a second, two kills a frame; two seconds warm the pools.
        const auto frame = [&] {
            kill();
            kill();
            engine->RunFrame(0.02);
        };
        // With two labels a frame and a flight of 50 frames, about 100 labels are in the air at
        // once. The second half of the warm-up therefore runs on labels that have come back.
        for (int i = 0; i < 100; ++i) frame();
        // Read after the warm-up, so the allocations that build the header and grow the pool are
        // not charged to the steady frames.
        const int64_t before = Bench::TotalAllocations();
        for (auto _ : state) frame();
        const auto frames = static_cast<double>(state.iterations());
        state.counters["labels"] = static_cast<double>(pool.UsedCount());
        state.counters["allocs/frame"] =
            frames > 0 ? static_cast<double>(Bench::TotalAllocations() - before) / frames : 0.0;
        // Takes back the labels still in flight, whose callbacks refer to the pool, before the
        // pool is destroyed. The counter above has to be read before this.
        pool.ReleaseAll();
    }
    Client::ServiceLocator::Instance().Wipe();
    Client::UIManager::Install(nullptr);
    Platform::Engine::Install(nullptr);
}
BENCHMARK(BM_BattleHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
