// The services that load by configuration row: resources of the package, templates and sprites
// from bundles, and the one delivery back end.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "base/Exceptions.h"
#include "client/persistence/assets/AssetsFixture.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "config/IConfigManager.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/camera/Camera.h"
#include "platform/render/Light.h"
#include "services/ServiceLocatorCore.h"

namespace Client::Tests {
namespace {

using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Model::Configs::ResourceBundleSpriteConfig;
using Model::Configs::ResourceBundleTemplateConfig;
using ResourcesController::ResourcesManager;

// The template and sprite services find the delivery service through the locator, so the three are
// registered together before the first is requested. The delivery service is registered with a
// function because it needs the configuration source.
class AssetServicesTest : public AssetsFixture {
public:
    void SetUp() override {
        AssetsFixture::SetUp();
        auto gameData = GameData();
        locator_.Register<AssetDeliveryService>(std::function<std::shared_ptr<AssetDeliveryService>()>(
            [gameData] { return std::make_shared<AssetDeliveryService>(gameData); }));
        locator_.Register<BundlesTemplateService>();
        locator_.Register<BundlesSpriteService>();
        templates_ = locator_.GetInstance<BundlesTemplateService>();
        sprites_ = locator_.GetInstance<BundlesSpriteService>();
    }

    const ResourceBundleTemplateConfig* Template(const std::string& key) {
        return config_->ResourceBundleTemplateTable()->Item(key);
    }
    const ResourceBundleSpriteConfig* SpriteRow(const std::string& key) {
        return config_->ResourceBundleSpriteTable()->Item(key);
    }

    // Being a member of the derived class, the locator is destroyed before the base's config_,
    // which the configuration source points into.
    ServiceLocatorCore locator_;
    std::shared_ptr<BundlesTemplateService> templates_;
    std::shared_ptr<BundlesSpriteService> sprites_;
};

// Rows lead to a bundle and an asset name, and the cache works on those. The rows `icon` and
// `icon_again` therefore give the same sprite from a single load.
TEST_F(AssetServicesTest, TemplatesAndSpritesLoadByRow) {
    const auto node = templates_->LoadSceneNode(Template("knight_battle"));
    ASSERT_NE(node, nullptr);
    // The node carries the lower-case name under which the asset is stored, not the spelling of
    // the row's path.
    EXPECT_EQ(node->Name, "emberknightbattle");
    // A template missing from its bundle gives null here, whereas LoadComponent for the same row
    // throws, as does LoadSprite for a missing sprite.
    EXPECT_EQ(templates_->LoadSceneNode(Template("knight_missing")), nullptr);
    EXPECT_NE(templates_->LoadComponent<Platform::Light>(Template("knight_battle")), nullptr);

    const auto sprite = sprites_->LoadSprite(SpriteRow("icon"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprites_->LoadSprite(SpriteRow("icon_again")), sprite);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "LoadAsset ui icon"), 1);

    // A cancelled token does not stop the load.
    Tasks::CancellationTokenSource cancelled;
    // Cancelled before the calls are made, so the token is already set when the loads begin.
    cancelled.Cancel();
    EXPECT_NE(Await(templates_->LoadSceneNodeAsync(Template("frame"), cancelled.Token())), nullptr);
    EXPECT_NE(Await(templates_->LoadComponentAsync<Platform::Light>(Template("frame"), cancelled.Token())), nullptr);
}

// Checks type and exact text, because the two services word the same fault differently: the
// template service puts backticks around `config.BundleRef`, the sprite service does not.
TEST_F(AssetServicesTest, RowFailuresNameTheRowInEachServicesWording) {
    struct Case {
        const char* Name;
        std::function<void()> Call;
        std::function<bool(const std::exception_ptr&)> IsKind;
        std::string Message;
    };
    // The pointer argument only carries the type E and is never dereferenced, which is why the
    // cases pass a null cast to the wanted type. The returned check accepts derived types too and
    // gives false when nothing was thrown.
    auto is = []<typename E>(E*) {
        return [](const std::exception_ptr& error) {
            try {
                if (error) std::rethrow_exception(error);
            } catch (const E&) {
                return true;
            } catch (...) {
            }
            return false;
        };
    };
    const std::vector<Case> cases{
        {"template row without bundle", [&] { templates_->LoadSceneNode(Template("no_bundle")); },
         is(static_cast<Ember::NullReferenceException*>(nullptr)),
         "Property `config.BundleRef` is `null`, key: `no_bundle`"},
        {"no template row", [&] { templates_->LoadSceneNode(nullptr); },
         is(static_cast<Ember::ArgumentNullException*>(nullptr)), "Value cannot be null."},
        {"sprite row naming no bundle row", [&] { sprites_->LoadSprite(SpriteRow("icon_gone_bundle")); },
         is(static_cast<Ember::NullReferenceException*>(nullptr)),
         "Property config.BundleRef is null, key: `icon_gone_bundle`"},
        {"sprite missing from its bundle", [&] { sprites_->LoadSprite(SpriteRow("icon_missing")); },
         is(static_cast<Ember::KeyNotFoundException*>(nullptr)), "Sprite `Nothing` was not found in bundle `ui`"},
        {"no sprite row", [&] { sprites_->LoadSprite(nullptr); },
         is(static_cast<Ember::ArgumentNullException*>(nullptr)), "Value cannot be null."},
        {"template without the component", [&] { templates_->LoadComponent<Platform::Camera>(Template("knight_battle")); },
         is(static_cast<Ember::Exception*>(nullptr)),
         "No component Camera for Template `EmberKnightBattle` in bundle `heroes`. "
         "ResourceBundleTemplateConfig.Key `knight_battle`"},
        {"template missing, component asked", [&] { templates_->LoadComponent<Platform::Light>(Template("knight_missing")); },
         is(static_cast<Ember::NullReferenceException*>(nullptr)),
         "Template `EmberKnightGone` is not in bundle `heroes`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto error = Thrown(c.Call);
        EXPECT_TRUE(c.IsKind(error)) << MessageOf(error);
        EXPECT_EQ(MessageOf(error), c.Message);
    }
    // The asynchronous forms fail their task, not the call.
    std::optional<Tasks::Task<BundlesTemplateService::NodePtr>> rowless;
    // The optional lets the task be created inside the no-throw check and still be read after it.
    // The row error must appear only when the task is awaited.
    EXPECT_NO_THROW(rowless.emplace(templates_->LoadSceneNodeAsync(Template("no_bundle"))));
    // Stops the test before an empty optional would be dereferenced.
    ASSERT_TRUE(rowless.has_value());
    EXPECT_EQ(MessageOf(FailureOf(*rowless)), "Property `config.BundleRef` is `null`, key: `no_bundle`");
    try {
        templates_->LoadSceneNode(nullptr);
    } catch (const Ember::ArgumentNullException& e) {
        // The table compares only the message, so the parameter's name is checked separately.
        EXPECT_EQ(e.ParamName(), "config");
    }

    // This locator knows the sprite service but no delivery service, so the load must fail with
    // the name of what is not registered.
    ServiceLocatorCore bare;
    bare.Register<BundlesSpriteService>();
    EXPECT_EQ(MessageOf(Thrown([&] { bare.GetInstance<BundlesSpriteService>()->LoadSprite(SpriteRow("icon")); })),
              "Client.AssetDeliveryService not registered!");
}

// Counts the back ends it builds, slowly, so concurrent first uses overlap.
class CountingFactory final : public IAssetDeliveryApiFactory {
public:
    // The smallest back end that will do: it finishes at once and finds no asset, as the test only
    // counts how often one is built.
    class Api final : public IAssetDeliveryApi {
    public:
        Tasks::Task<void> Prewarm() override { return Tasks::CompletedTask(); }
        Tasks::Task<AssetPtr> LoadAssetOfTypeAsync(std::string, std::string, AssetType) override {
            return Tasks::FromResult(AssetPtr());
        }
        AssetPtr LoadAssetOfType(const std::string&, const std::string&, const AssetType&) override { return nullptr; }
    };
    // The counter belongs to the test and is held by reference, so it must outlive the factory and
    // whatever service owns it.
    explicit CountingFactory(std::atomic<int>& created) : created_(created) {}
    std::unique_ptr<IAssetDeliveryApi> Create() override {
        // The wait comes before the count, keeping the first build unfinished long enough for the
        // other thread to arrive. Without it the two uses could simply follow each other and prove
        // nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++created_;
        return std::make_unique<Api>();
    }

private:
    std::atomic<int>& created_;
};

// Needs no engine, hence a plain TEST. If the service let both threads build, the count would be
// 2.
TEST(AssetDeliveryServiceTest, BuildsItsBackEndOnceUnderConcurrentFirstUse) {
    std::atomic<int> created = 0;
    // Declared after the counter, so the service and its factory are destroyed first.
    AssetDeliveryService service(std::make_unique<CountingFactory>(created));
    std::thread first([&] { service.LoadAsset<Platform::Sprite>("b", "a"); });
    std::thread second([&] { service.LoadAsset<Platform::Sprite>("b", "a"); });
    // Both threads are joined before the third load, which then checks that a later use does not
    // build again either.
    first.join();
    second.join();
    service.LoadAsset<Platform::Sprite>("b", "a");
    EXPECT_EQ(created.load(), 1);
}

// The manager is one instance for the process and its cache outlives the test. The lookup counts
// below hold only if no earlier test in the same process asked it for these paths.
TEST_F(AssetServicesTest, ResourcesManagerCachesEveryPathWithWhatItGave) {
    auto& manager = ResourcesManager::Instance();
    // The instance may have been used before, so it is pointed at this fixture's configuration
    // first.
    manager.SetGameData(GameData());
    auto* resources = config_->ResourceTable();
    const auto* none = resources->Item("res_none");
    const auto* icon = resources->Item("res_icon");
    // Counts how often the engine's resources were really asked for a path, which tells a cached
    // answer from a new lookup.
    const auto looked = [&](const std::string& path) {
        const auto& paths = engine_->Resources().PathsLookedUp();
        return std::count(paths.begin(), paths.end(), path);
    };

    EXPECT_EQ(manager.LoadTemplate<Platform::Sprite>(none), nullptr);
    EXPECT_EQ(manager.GetSprite(none), nullptr);
    // Even once the path holds something, it stays not found for the process.
    engine_->AddResource("UI/Nothing", std::make_shared<Platform::Sprite>());
    EXPECT_EQ(manager.GetSprite("res_none"), nullptr);
    // Three requests, through two methods and by row or by key, share one lookup: a path that gave
    // nothing is cached like any other.
    EXPECT_EQ(looked("UI/Nothing"), 1);

    const auto sprite = manager.GetSprite(icon);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(manager.GetSprite("res_icon"), sprite);
    EXPECT_EQ(looked("UI/ResIcon"), 1);
    // The path is cached as a Sprite, so asking for another type throws instead of giving null.
    EXPECT_THROW(manager.LoadTemplate<Platform::NodeTemplate>(icon), Ember::InvalidCastException);
    // A key without a row is an error, unlike `res_none`, whose row exists but whose path holds
    // nothing.
    EXPECT_THROW(manager.GetSprite("res_unknown"), Ember::KeyNotFoundException);

    // A null row gives null and is logged anew each time, so the running count equals i.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(manager.LoadTemplate<Platform::Sprite>(static_cast<const Model::Configs::ResourceConfig*>(nullptr)),
                  nullptr);
        EXPECT_EQ(ConsoleCount("Resource key is not valid!"), i);
    }
}

}  // namespace
}  // namespace Client::Tests
