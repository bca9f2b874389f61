// The bundle layer: asset and bundle caches, dependencies, the two platforms' leaf loaders,
// prewarm, timing lines and the failures of the layer.

#include <gtest/gtest.h>

#include <regex>

#include "base/Exceptions.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/battle/scene/TextureBakerData.h"
#include "client/battle/views/UnitView.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/features/skins/LobbyMarker.h"
#include "client/persistence/assets/AssetDeliveryApi.h"
#include "client/persistence/assets/AssetDeliveryExceptions.h"
#include "client/persistence/assets/BundleLoaders.h"
#include "client/persistence/assets/AssetsFixture.h"
#include "client/ui/army/TroopScreenTypes.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/modes/library/UIWindowLibrary.h"
#include "config/IConfigManager.h"
#include "config/economy/BundleConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "modes/bramble_siege/screens/BrambleSiegeScreenTypes.h"
#include "modes/bramble_siege/view/BrambleSiegeViewTypes.h"

namespace Client::Tests {
namespace {

using Platform::NodeTemplate;
using Platform::Sprite;
using Platform::TextAsset;

// The caller adds the result to the engine as `asset_bundle_dependencies`, the resource without
// which a bundle load fails. The JSON maps a bundle to the bundles it needs, so an entry heroes:
// [frames] makes a load of heroes load frames as well.
std::shared_ptr<TextAsset> Dependencies(std::string json) {
    auto text = std::make_shared<TextAsset>();
    text->Text = std::move(json);
    return text;
}

// Every case runs on both platforms' leaf loaders.
class BundleLayerTest : public AssetsFixture, public testing::WithParamInterface<const char*> {
protected:
    // The base SetUp has already installed android, so this second UsePlatform replaces the engine
    // and the bundle back end with the parameter's. Calls() therefore starts empty in each case.
    void SetUp() override {
        AssetsFixture::SetUp();
        UsePlatform(GetParam());
    }
};

// Both requests are made before a frame runs, so the second meets the first while it is pending
// and joins it. The back end may see only ui, its dependency shared and one asset load. The leaf
// is asked for lower-case `icon`, while the cache keeps the name as given.
TEST_P(BundleLayerTest, RequestsInOneFrameShareOneLoadAndNamesKeepTheirCase) {
    auto api = AssetDeliveryApiFactory(GameData()).Create();
    auto first = api->LoadAssetAsync<Sprite>("ui", "Icon");
    auto second = api->LoadAssetAsync<Sprite>("ui", "Icon");
    const auto& sprite = Await(first);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Await(second), sprite);
    EXPECT_EQ(sprite->Texture->Width, 1);
    const std::vector<std::string> once{BundleCall("ui"), BundleCall("shared"), "LoadAssetAsync ui icon"};
    EXPECT_EQ(Calls(), once);

    // The lower-case name is another cache entry for the same asset; the bundle stays loaded.
    EXPECT_NE(Await(api->LoadAssetAsync<Sprite>("ui", "icon")), nullptr);
    // `Icon` is answered from the cache, so of these two requests only `icon` adds a call: three
    // before, four now.
    EXPECT_EQ(Await(api->LoadAssetAsync<Sprite>("ui", "Icon")), sprite);
    auto twice = once;
    twice.push_back("LoadAssetAsync ui icon");
    EXPECT_EQ(Calls(), twice);
}

// A dependency goes through the same cache as a bundle asked for by name: ui brings in shared, and
// a later request for shared is complete without running a frame. In the second half heroes needs
// frames and frames needs heroes, and the load must end with one call for each instead of looping
// or waiting on itself.
TEST_P(BundleLayerTest, DependenciesLoadOnceThroughTheCacheAndACycleEnds) {
    auto loader = BundleLoaderFactory().Create();
    Await(loader->LoadAssetBundleAsync("ui", nullptr));
    EXPECT_EQ(Calls(), (std::vector<std::string>{BundleCall("ui"), BundleCall("shared")}));
    auto shared = loader->LoadAssetBundleAsync("shared", nullptr);
    EXPECT_TRUE(shared.IsCompletedSuccessfully());
    EXPECT_EQ(Calls().size(), 2u);

    // This list takes the place of the fixture's, under which heroes needs shared; afterwards only
    // heroes and frames are asked for.
    engine_->AddResource("asset_bundle_dependencies",
                         Dependencies(R"({"Dependencies": {"heroes": ["frames"], "frames": ["heroes"]}})"));
    // The cycle needs a second bundle on disk, so shared is copied under the name frames. The copy
    // lands in the platform's folder and leaves the fixture's source folder as it was.
    std::filesystem::copy(Platform::AssetBundles::Folder() / "shared", Platform::AssetBundles::Folder() / "frames",
                          std::filesystem::copy_options::recursive);
    auto cyclic = BundleLoaderFactory().Create();
    const auto& heroes = Await(cyclic->LoadAssetBundleAsync("heroes", nullptr));
    EXPECT_EQ(heroes->Name(), "heroes");
    // Both loaders use the one back end, whose list of calls keeps growing, so the first loader's
    // two calls are skipped.
    EXPECT_EQ(std::vector<std::string>(Calls().begin() + 2, Calls().end()),
              (std::vector<std::string>{BundleCall("heroes"), BundleCall("frames")}));
}

// A synchronous load cannot run frames to finish a pending one, so it throws until the
// asynchronous load has ended and then reads the same cache entry.
TEST_P(BundleLayerTest, SynchronousLoadsShareTheCachesAndRefuseAPendingLoad) {
    auto api = AssetDeliveryApiFactory(GameData()).Create();
    auto pending = api->LoadAssetAsync<NodeTemplate>("heroes", "EmberKnightBattle");
    try {
        api->LoadAsset<NodeTemplate>("heroes", "EmberKnightBattle");
        ADD_FAILURE() << "a pending load was read";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Asset `EmberKnightBattle` of bundle `heroes` is still loading asynchronously");
    }
    // The refused read must leave the pending load intact: it still completes, and the synchronous
    // load then returns the very same node.
    const auto& node = Await(pending);
    EXPECT_EQ(api->LoadAsset<NodeTemplate>("heroes", "EmberKnightBattle"), node);

    // The heroes load has waited for its dependency shared, so shared is loaded by now and this
    // call is not refused as pending.
    const auto frame = api->LoadAsset<NodeTemplate>("shared", "Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(api->LoadAsset<NodeTemplate>("shared", "Frame"), frame);
    EXPECT_EQ(api->LoadAsset<NodeTemplate>("shared", "Gone"), nullptr);
    // The second request for Frame came from the cache. An asset that is not there, such as Gone,
    // gives null on this path, while the asynchronous path throws.
    const auto loads = std::count(Calls().begin(), Calls().end(), "LoadAsset shared frame");
    EXPECT_EQ(loads, 1);
}

// The strings reach UsePlatform as the platform's name. Android expects calls such as `Retrieve
// ui`, ios the full file path after `LoadFromFileAsync`, which is why the cases build their
// expectations with BundleCall.
INSTANTIATE_TEST_SUITE_P(Platforms, BundleLayerTest, testing::Values("android", "ios"));

using BundleFailureTest = AssetsFixture;

// The two halves show that a failure is remembered differently by role. A bundle that fails on its
// own retrieval is retrieved again by the next request; a dependency that fails breaks the request
// that started it, but the next request neither retrieves it again nor fails because of it.
TEST_F(BundleFailureTest, AFailedLeafIsTriedAgainAndAFailedDependencyIsNot) {
    auto loader = BundleLoaderFactory().Create();
    bundles_->FailNextRetrieval("ui", Platform::AssetDeliveryErrorCode::NetworkUnavailable,
                                Platform::AssetDeliveryStatus::Failed);
    const auto failure = FailureOf(loader->LoadAssetBundleAsync("ui", nullptr));
    EXPECT_EQ(MessageOf(failure), "Asset delivery error: NetworkUnavailable, status: Failed, bundle: ui");
    EXPECT_NE(Await(loader->LoadAssetBundleAsync("ui", nullptr)), nullptr);
    // shared is retrieved although ui failed, and the retry finds it cached, so only ui is asked
    // for a second time.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Retrieve ui", "Retrieve shared", "Retrieve ui"}));

    // The first loader already holds shared, so a new one is needed for the armed failure to be
    // met.
    auto other = BundleLoaderFactory().Create();
    bundles_->FailNextRetrieval("shared", Platform::AssetDeliveryErrorCode::StorageFull,
                                Platform::AssetDeliveryStatus::Failed);
    EXPECT_EQ(MessageOf(FailureOf(other->LoadAssetBundleAsync("heroes", nullptr))),
              "Asset delivery error: StorageFull, status: Failed, bundle: shared");
    const auto& heroes = Await(other->LoadAssetBundleAsync("heroes", nullptr));
    EXPECT_EQ(heroes->Name(), "heroes");
    // After the three calls of the first half there is one call for each bundle: the second
    // request for heroes succeeded without adding any.
    EXPECT_EQ(std::vector<std::string>(Calls().begin() + 3, Calls().end()),
              (std::vector<std::string>{"Retrieve heroes", "Retrieve shared"}));
}

// A bundle with no entry in the dependency list still loads and only leaves a console line. A
// missing list is an error instead, on every request and in both the synchronous and the
// asynchronous form.
TEST_F(BundleFailureTest, MissingDependencyEntriesAreLoggedPerRequestAndAMissingListFailsEveryTime) {
    const std::string line = "Could not get dependencies of bundle 'shared'";
    auto loader = BundleLoaderFactory().Create();
    bundles_->FailNextRetrieval("shared", Platform::AssetDeliveryErrorCode::InternalError,
                                Platform::AssetDeliveryStatus::Failed);
    EXPECT_NE(FailureOf(loader->LoadAssetBundleAsync("shared", nullptr)), nullptr);
    EXPECT_NE(Await(loader->LoadAssetBundleAsync("shared", nullptr)), nullptr);
    EXPECT_NE(Await(loader->LoadAssetBundleAsync("shared", nullptr)), nullptr);
    // Three requests, the first of which fails in its own retrieval, leave two lines; the line is
    // not limited to once per bundle.
    EXPECT_EQ(ConsoleCount(line), 2);

    // The resources folder is one this test never creates, so the dependency list cannot be found.
    // The switch also brings a new bundle back end with no calls recorded.
    UsePlatform("android", TempDir() / "no-resources");
    auto bare = BundleLoaderFactory().Create();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(MessageOf(FailureOf(bare->LoadAssetBundleAsync("ui", nullptr))),
                  "Resource `asset_bundle_dependencies` was not found");
        EXPECT_EQ(MessageOf(Thrown([&] { bare->LoadAssetBundle("ui"); })),
                  "Resource `asset_bundle_dependencies` was not found");
    }
    // The list is needed before a bundle is retrieved, so none of the four failed requests reached
    // the back end.
    EXPECT_TRUE(Calls().empty());
}

// The calls are compared before a frame has run, which proves that Prewarm starts its loads at
// once and not one after another. heroes appears once though two rows name it, and the row whose
// bundle is gone is passed over without failing the task.
TEST_F(BundleFailureTest, PrewarmStartsEveryNamedBundleAtOnceAndEndsWhenAllHave) {
    auto api = AssetDeliveryApiFactory(GameData()).Create();
    auto prewarm = api->Prewarm();
    // Template rows name heroes twice and shared, sprite rows ui and a bundle row that is gone;
    // the rows' keys are not the bundles' names.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Retrieve heroes", "Retrieve shared", "Retrieve ui"}));
    // The fixture sets a bundle load to two frames, so one frame is too few for prewarm to have
    // ended.
    RunFrames(1);
    EXPECT_FALSE(prewarm.IsCompleted());
    Await(prewarm, 3);
    EXPECT_TRUE(prewarm.IsCompletedSuccessfully());
    EXPECT_EQ(Calls().size(), 3u);
    // Through the cached loader the bundles stay loaded.
    Await(api->LoadAssetAsync<Sprite>("ui", "Icon"));
    EXPECT_EQ(Calls().back(), "LoadAssetAsync ui icon");
    EXPECT_EQ(Calls().size(), 4u);
}

// Each request is timed in two steps, bundle then asset, under names such as `ui_load_bundle` and
// `ui_icon_load_asset`. The failed asset load still leaves its line. The failed retrieval of
// heroes leaves only the bundle's line, because the asset step is never reached.
TEST_F(BundleFailureTest, EachStepIsTimedAlsoWhenItFails) {
    auto api = AssetDeliveryApiFactory(GameData()).Create();
    Await(api->LoadAssetAsync<Sprite>("ui", "Icon"));
    FailureOf(api->LoadAssetAsync<Sprite>("ui", "Nothing"));
    bundles_->FailNextRetrieval("heroes", Platform::AssetDeliveryErrorCode::NetworkUnavailable,
                                Platform::AssetDeliveryStatus::Failed);
    FailureOf(api->LoadAssetAsync<NodeTemplate>("heroes", "EmberKnightBattle"));
    std::vector<std::string> timings;
    // The group captures the step's name. The milliseconds are matched but not compared, since
    // they differ between a real load and a cached one.
    const std::regex timing(R"(LoadAssetAsync: (\S+) completed in \d+ms$)");
    for (const auto& line : engine_->ConsoleLines()) {
        std::smatch match;
        if (std::regex_search(line.Text, match, timing)) timings.push_back(match[1]);
    }
    EXPECT_EQ(timings, (std::vector<std::string>{"ui_load_bundle", "ui_icon_load_asset", "ui_load_bundle",
                                                 "ui_nothing_load_asset", "heroes_load_bundle"}));
    // ui was timed twice but only the first request really loaded it; the second was served from
    // the cache and reports another figure.
    EXPECT_EQ(ConsoleCount("LoadAssetAsync: ui_load_bundle completed in 40ms"), 1);
}

// This runs on the project's own data folder instead of the fixture's, so a row that names a
// missing bundle or asset fails here under its key. A component type new to the shipped templates
// needs its registration added ahead of the loads.
TEST_F(BundleFailureTest, TheShippedBundlesHoldEveryTemplateAndSpriteTheTablesName) {
    const std::filesystem::path data = std::filesystem::path(EMBER_SOURCE_DIR) / "data";
    Model::Configs::Testing::FixtureConfigManager shipped{(data / "configs").string()};
    UsePlatform("android", data / "templates", data / "bundles");
    // The location and unit templates carry the battle client's location and view components,
    // the siege mode's road, tower, unit and chapter map templates its own.
    RegisterLocationTypes();
    RegisterViewTypes();
    RegisterEffectTypes();
    RegisterSceneEffectTypes();
    BrambleSiege::Screens::RegisterBrambleSiegeScreenTypes();
    // The lobby scenery carries its markers, the hero showcases their model's marker.
    Client::RegisterLobbySkinTypes();
    Client::RegisterSettingsAssetTypes();
    Client::RegisterFrameworkComponentTypes();
    // The library tower's floor backgrounds.
    Client::RegisterLibraryWindowTypes();
    // The hero collections' illustrations.
    Client::RegisterTroopScreenTypes();
    // The pointer is built on an empty owner, so it never deletes the manager. `shipped` is
    // declared before the api and so outlives it.
    auto gameData = [&] {
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), shipped.Manager());
    };
    auto api = AssetDeliveryApiFactory(gameData).Create();
    // Prewarm has to end first, because the synchronous loads below refuse a bundle that is still
    // loading.
    Await(api->Prewarm());
    int loaded = 0;
    for (auto&& [key, row] : *shipped->ResourceBundleTemplateTable()) {
        SCOPED_TRACE(key);
        // An ASSERT, since the next line dereferences the bundle row.
        ASSERT_NE(row->BundleRef(), nullptr);
        EXPECT_NE(api->LoadAsset<NodeTemplate>(*row->BundleRef()->Name(), row->Path().value_or("")), nullptr);
        ++loaded;
    }
    for (auto&& [key, row] : *shipped->ResourceBundleSpriteTable()) {
        SCOPED_TRACE(key);
        ASSERT_NE(row->BundleRef(), nullptr);
        EXPECT_NE(api->LoadAsset<Sprite>(*row->BundleRef()->Name(), row->Path().value_or("")), nullptr);
        ++loaded;
    }
    // Without this, two empty tables would pass the test with nothing loaded.
    EXPECT_GT(loaded, 0);
    // The count covers prewarm and all the row loads together, so a change to the shipped
    // dependency list, or to when the line is logged, can move it.
    EXPECT_EQ(ConsoleCount("Could not get dependencies"), 4);
}

// Run receives the fixture so that a case can switch platform, arm a failure or run frames. It
// returns the exception, or null if nothing was thrown.
struct FailureCase {
    const char* Name;
    std::function<std::exception_ptr(BundleFailureTest&)> Run;
    std::function<bool(const std::exception_ptr&)> IsKind;
    std::string Message;
};

// Types derived from E match as well, so a case asking for Ember::Exception relies on its message
// to be exact. A null error is of no kind and gives false, which fails a case that did not throw.
template <typename E>
bool Is(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

// The cases run in order on one fixture, and a platform set by one stays for those after it. From
// the first webgl case on, each case therefore sets its platform or names its loader class
// directly; a new case that uses a factory belongs before them or must call UsePlatform itself.
TEST_F(BundleFailureTest, FailuresCarryTheirKindAndMessage) {
    const std::vector<FailureCase> cases{
        {"asset missing",
         [](auto& t) { return t.FailureOf(AssetDeliveryApiFactory().Create()->LoadAssetAsync<Sprite>("ui", "Nothing")); },
         Is<AssetNotLoadedException>,
         "Asset `nothing` was not loaded from bundle `ui`! Please check given path and/or type parameter."},
        {"asset of another type",
         [](auto& t) { return t.FailureOf(AssetDeliveryApiFactory().Create()->LoadAssetAsync<NodeTemplate>("ui", "Icon")); },
         Is<Ember::Exception>, "Asset `icon` was not loaded from bundle `ui`, failed to cast to NodeTemplate"},
        {"asset of another type, at once",
         [](auto&) { return Thrown([] { AssetDeliveryApiFactory().Create()->LoadAsset<TextAsset>("ui", "Icon"); }); },
         Is<Ember::Exception>, "Asset `icon` was not loaded from bundle `ui`, failed to cast to TextAsset"},
        {"cached names asked as another type",
         [](auto& t) {
             // One api serves both requests, because the cast error comes from its cache entry:
             // `Icon` is stored as a Sprite load. A new api would instead load the asset and fail
             // with the `failed to cast` message above.
             auto api = AssetDeliveryApiFactory().Create();
             t.Await(api->LoadAssetAsync<Sprite>("ui", "Icon"));
             return t.FailureOf(api->LoadAssetAsync<NodeTemplate>("ui", "Icon"));
         },
         Is<Ember::InvalidCastException>,
         "Unable to cast the load of asset `Icon` from bundle `ui` of type Sprite to type NodeTemplate."},
        {"bundle still loading, at once",
         [](auto& t) {
             auto loader = BundleLoaderFactory().Create();
             auto pending = loader->LoadAssetBundleAsync("heroes", nullptr);
             auto error = Thrown([&] { loader->LoadAssetBundle("heroes"); });
             // The error is already held, so the pending load can be finished here while its
             // loader still exists.
             t.Await(pending);
             return error;
         },
         Is<Ember::InvalidOperationException>, "Bundle `heroes` is still loading asynchronously"},
        {"unsupported platform, back end",
         [](auto& t) {
             t.UsePlatform("webgl");
             return Thrown([] { AssetDeliveryApiFactory().Create(); });
         },
         Is<Ember::NotSupportedException>, "No `IAssetDeliveryApi` defined for `webgl`"},
        {"unsupported platform, loader",
         [](auto& t) {
             t.UsePlatform("webgl");
             return Thrown([] { BundleLoaderFactory().Create(); });
         },
         Is<Ember::NotSupportedException>, "No `IBundleLoader` defined for `webgl`"},
        {"streaming bundle missing",
         [](auto& t) {
             t.UsePlatform("ios");
             // The loader is a temporary, but it lives to the end of the full expression and so
             // through the frames that FailureOf runs.
             return t.FailureOf(BundleLoaderFromStreamingBundles().LoadAssetBundleAsync("gone", nullptr));
         },
         Is<Ember::Exception>, ""},
        {"streaming bundle missing, at once",
         [](auto& t) {
             t.UsePlatform("ios");
             return Thrown([] { BundleLoaderFromStreamingBundles().LoadAssetBundle("gone"); });
         },
         Is<Ember::Exception>, "Asset delivery error: bundle is null"},
        {"delivery error, at once",
         [](auto& t) {
             // The failure is armed on the fixture's current back end, since UsePlatform has
             // replaced the earlier ones.
             t.bundles_->FailNextRetrieval("ui", Platform::AssetDeliveryErrorCode::BundleUnknown,
                                           Platform::AssetDeliveryStatus::Pending);
             return Thrown([] { BundleLoaderFromAndroidAppBundle().LoadAssetBundle("ui"); });
         },
         Is<PlayAssetDeliveryException>, "Asset delivery error: BundleUnknown, status: Pending, bundle: ui"},
        {"editor database back end",
         [](auto&) { return Thrown([] { AssetDeliveryApiDatabase().LoadAsset<Sprite>("ui", "Icon"); }); },
         Is<Ember::NotSupportedException>, "The asset database is not available in a device build"},
        {"editor database loader",
         [](auto& t) { return t.FailureOf(BundleLoaderEditorDatabase().LoadAssetBundleAsync("ui", nullptr)); },
         Is<Ember::Exception>, "No need in loading asset bundles when using `AssetDatabase` for loading assets"},
        {"editor database loader, at once",
         [](auto&) { return Thrown([] { BundleLoaderEditorDatabase().LoadAssetBundle("ui"); }); },
         Is<Ember::NotImplementedException>, "The method or operation is not implemented."},
        {"editor bundles loader",
         [](auto&) { return Thrown([] { BundleLoaderEditorBundles().LoadAssetBundle("ui"); }); },
         Is<Ember::NotSupportedException>, "Editor bundle paths are not available in a device build: `ui`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto error = c.Run(*this);
        EXPECT_TRUE(c.IsKind(error)) << MessageOf(error);
        const std::string message = MessageOf(error);
        // This message contains the test's own bundle folder, so only its start and end are fixed
        // and the case's Message is not used.
        if (std::string(c.Name) == "streaming bundle missing") {
            EXPECT_TRUE(message.starts_with("Asset delivery error: Cannot open bundle '")) << message;
            EXPECT_TRUE(message.ends_with("AssetBundles/IPhonePlayer/gone'")) << message;
        } else {
            EXPECT_EQ(message, c.Message);
        }
    }
}

}  // namespace
}  // namespace Client::Tests
