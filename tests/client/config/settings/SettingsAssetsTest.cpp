// Settings-asset singletons over the headless resource store and a stand-in delivery back end,
// and the template cache under a root.

#include "client/config/settings/SettingsAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "FakeAssetDelivery.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/util/VurevadTemplateCache.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/resources/ResourceTypes.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// Exercises settings singletons that load themselves on first use, and a cache of scene templates,
// all on a headless engine. Path-based settings are read from JSON files that a test writes below
// its temporary resources folder, and their types must be registered with the resource types
// first, which SetUp does. Bundled settings take their asset name from an attribute in the shared
// type registry and are fetched through the AssetDeliveryService that the test places in the
// shared locator. Instances are kept per type, so each settings type here serves a single test and
// a single outcome. The template cache test needs neither route and draws on a source written in
// code.
class HexSettings : public FixedPathSettingsAssetSingleton<HexSettings> {
public:
    int32_t Radius = 0;
    // Counts over the whole process and is never reset, so the expected value of 1 relies on no
    // other test loading HexSettings.
    static inline int Inits = 0;
    void Init() override { ++Inits; }
    static const Platform::SerializedMembers<HexSettings>& Serialized() {
        using M = Platform::SerializedMembers<HexSettings>;
        // The string is the key looked for under "members" in the JSON, so it must match the text
        // the test writes.
        static const M members{M::Member<&HexSettings::Radius>("radius")};
        return members;
    }
};

class LateSettings : public SettingsAssetSingleton<LateSettings> {
public:
    // Gives its own path with an extra folder, where HexSettings leaves the path to its base
    // class. The path has no extension, while the file on disk ends in .json.
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/Late/LateSettings"; }
    static const Platform::SerializedMembers<LateSettings>& Serialized() {
        static const Platform::SerializedMembers<LateSettings> members{};
        return members;
    }
};

class AtlasSettings : public BundledSettingsAssetSingleton<AtlasSettings> {};
class MissingAtlas : public BundledSettingsAssetSingleton<MissingAtlas> {};
class IdleAtlas : public BundledSettingsAssetSingleton<IdleAtlas> {};
class UnmarkedAtlas : public BundledSettingsAssetSingleton<UnmarkedAtlas> {};

class Marker : public Platform::Component {};

}  // namespace
}  // namespace Client::Tests

// These names tie the types to text: the "type" field of the JSON files must equal them, and the
// error for a type without its attribute quotes them.
EMBER_TYPE_NAME(Client::Tests::HexSettings, "Client.Tests.HexSettings")
EMBER_TYPE_NAME(Client::Tests::LateSettings, "Client.Tests.LateSettings")
EMBER_TYPE_NAME(Client::Tests::AtlasSettings, "Client.Tests.AtlasSettings")
EMBER_TYPE_NAME(Client::Tests::MissingAtlas, "Client.Tests.MissingAtlas")
EMBER_TYPE_NAME(Client::Tests::IdleAtlas, "Client.Tests.IdleAtlas")
EMBER_TYPE_NAME(Client::Tests::UnmarkedAtlas, "Client.Tests.UnmarkedAtlas")
EMBER_TYPE_NAME(Client::Tests::Marker, "Client.Tests.SettingsMarker")

namespace Client::Tests {
namespace {

using Locator = SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>;

class SettingsAssetsTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::PlatformSettings settings;
        // Write puts its files below the same "res" folder, so the two must change together.
        settings.ResourcesFolder = (TempDir() / "res").string();
        InstallEngine(settings);
        Platform::ResourceTypes::Register<HexSettings>();
        Platform::ResourceTypes::Register<LateSettings>();
    }
    void TearDown() override {
        // The locator outlives the fixture, so a delivery service left in it would still be found
        // by the next test.
        Locator::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }
    void Write(const std::string& file, const std::string& text) {
        const auto path = TempDir() / "res" / file;
        // An output stream does not create folders, so without this the file would silently not be
        // written.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test asks for the asset.
        std::ofstream(path) << text;
    }
    std::vector<std::string> Console() const {
        std::vector<std::string> lines;
        for (const auto& line : engine_->ConsoleLines()) lines.push_back(line.Text);
        return lines;
    }
};

TEST_F(SettingsAssetsTest, ASingletonLoadsOnceFromItsPathAndAMissingAssetIsTriedAgain) {
    Write("SettingsAssetSingletons/HexSettings.json", R"({"type": "Client.Tests.HexSettings", "members": {"radius": 6}})");
    const auto first = HexSettings::Instance();
    EXPECT_EQ(HexSettings::Instance(), first);
    EXPECT_EQ(first->Radius, 6);
    EXPECT_EQ(HexSettings::Inits, 1);
    // Two calls to Instance left one lookup, so the second was answered without going to the
    // store.
    EXPECT_EQ(engine_->Resources().PathsLookedUp(), (std::vector<std::string>{"SettingsAssetSingletons/HexSettings"}));

    // The file does not exist yet. The failure must not be remembered, since the same call has to
    // succeed once the file is written.
    EXPECT_THROW(LateSettings::Instance(), Ember::NullReferenceException);
    Write("SettingsAssetSingletons/Late/LateSettings.json", R"({"type": "Client.Tests.LateSettings", "members": {}})");
    EXPECT_NE(LateSettings::Instance(), nullptr);
}

TEST_F(SettingsAssetsTest, ABundledSingletonLoadsFromMainWhilePlayingOnly) {
    // The attribute holds a bundle name and an asset name. Only the asset name shows up in the
    // requests below, which all go to "main" and not to "animationsAtlas".
    Reflection::TypeRegistry::Shared().Register<AtlasSettings>("Tests").Attribute(
        std::make_shared<BundledSettingsAssetAttribute>("animationsAtlas", "Atlas Data"));
    Reflection::TypeRegistry::Shared().Register<MissingAtlas>("Tests").Attribute(
        std::make_shared<BundledSettingsAssetAttribute>("missing", "Gone"));
    Reflection::TypeRegistry::Shared().Register<IdleAtlas>("Tests").Attribute(
        std::make_shared<BundledSettingsAssetAttribute>("idle", "Idle"));
    auto factory = std::make_unique<FakeAssetDeliveryFactory>();
    // Taken before the factory is moved into the service, so that the test can still read which
    // assets were asked for.
    auto* bundle = factory.get();
    auto atlas = std::make_shared<AtlasSettings>();
    atlas->Name = "Atlas Data";
    bundle->Assets["Atlas Data"] = atlas;
    Locator::Instance().Register<AssetDeliveryService>(std::make_shared<AssetDeliveryService>(std::move(factory)));
    Locator::Instance().RegisterInterface<IAssetDeliveryApi, AssetDeliveryService>();

    // Written out by hand because the message is compared as well, which EXPECT_THROW alone would
    // not do.
    try {
        UnmarkedAtlas::Instance();
        ADD_FAILURE() << "no failure";
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Type Client.Tests.UnmarkedAtlas must have attribute BundledSettingsAssetAttribute");
    }

    EXPECT_EQ(AtlasSettings::Instance(), atlas);
    EXPECT_EQ(AtlasSettings::Instance(), atlas);
    EXPECT_EQ(MissingAtlas::Instance(), nullptr);
    // Three calls made two requests: the repeated AtlasSettings call adds none, and an asset that
    // is not there is still asked for.
    EXPECT_EQ(bundle->Asked, (std::vector<std::string>{"main/Atlas Data", "main/Gone"}));
    engine_->SetPlaying(false);
    EXPECT_EQ(IdleAtlas::Instance(), nullptr);
    // A load that reaches delivery logs three lines, even when it yields null. IdleAtlas stops
    // after its first line because the engine is no longer playing, and UnmarkedAtlas throws
    // before logging.
    EXPECT_EQ(Console(), (std::vector<std::string>{
                             "Loading AtlasSettings instance",
                             "Loading AtlasSettings instance by asset name 'Atlas Data'",
                             "Loaded AtlasSettings. Asset 'Atlas Data'",
                             "Loading MissingAtlas instance",
                             "Loading MissingAtlas instance by asset name 'Gone'",
                             "Loaded MissingAtlas. Asset 'null'",
                             "Loading IdleAtlas instance",
                         }));
}

// Templates by row key, each with a Marker unless told otherwise.
class TemplateSource final : public IVurevadTemplateCacheSource {
public:
    std::shared_ptr<const Platform::NodeTemplate> LoadSceneNode(
        const Model::Configs::ResourceBundleTemplateConfig* config) override {
        auto original = std::make_shared<Platform::NodeTemplate>();
        original->Name = config->Key();
        if (config->Key() != "Bare") {
            // The template stores a function that makes the component, so every copy gets a Marker
            // of its own.
            original->Components.emplace_back(
                [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<Marker>()); });
        }
        ++Loads;
        return original;
    }
    int Loads = 0;
};

TEST_F(SettingsAssetsTest, TheTemplateCacheShowsOneInstancePerKeyAtATime) {
    TemplateSource source;
    VurevadTemplateCache<Marker> cache(source);
    auto& root = Engine().CreateNode("Showcase");
    Model::Configs::ResourceBundleTemplateConfig a;
    a.SetKey("A");
    Model::Configs::ResourceBundleTemplateConfig b;
    b.SetKey("B");

    const auto shownA = cache.SetOnRoot(&a, &root);
    EXPECT_EQ(cache.SetOnRoot(&a, &root), shownA);
    EXPECT_EQ(source.Loads, 1);
    const auto shownB = cache.SetOnRoot(&b, &root);
    // Showing A again returns the earlier instance and hides B. Both stay children of the root, so
    // switching only changes which one is active.
    EXPECT_EQ(cache.SetOnRoot(&a, &root), shownA);
    EXPECT_EQ(cache.CachedCount(), 2);
    EXPECT_EQ(root.Children().size(), 2u);
    EXPECT_TRUE(shownA->Node()->ActiveSelf());
    EXPECT_FALSE(shownB->Node()->ActiveSelf());
    EXPECT_EQ(shownA->Node()->Parent(), &root);

    // A copy without the component is cached empty and fails each time it is shown.
    Model::Configs::ResourceBundleTemplateConfig bare;
    bare.SetKey("Bare");
    for (int i = 0; i < 2; ++i) {
        EXPECT_THROW(cache.SetOnRoot(&bare, &root), Ember::NullReferenceException);
    }
    // One load each for A, B and Bare: the second attempt at Bare throws from the cached empty
    // entry without asking the source again.
    EXPECT_EQ(source.Loads, 3);
    EXPECT_EQ(cache.CachedCount(), 3);
}

}  // namespace
}  // namespace Client::Tests
