// Bundles as folders of resource files: where they are found, their operations over frames,
// and scripted delivery failures.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"
#include "platform/resources/AssetBundles.h"
#include "platform/resources/Assets.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::AssetBundles;
using Platform::AssetDeliveryErrorCode;
using Platform::AssetDeliveryStatus;

// Exercises asset bundles that are plain folders on disk, using real files written for each test.
// SetUp installs an engine whose bundle operations take three frames, makes a fresh AssetBundles
// current and writes a "ui" bundle with one good and one malformed file. Synchronous loads answer
// at once, while asynchronous ones and retrievals advance as the tests run frames. The scripted
// failure and the call log belong to the AssetBundles object, so a new one per test keeps them
// apart.
class AssetBundlesTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::RegisterPlatformAssetTypes();
        Platform::PlatformSettings settings;
        // The tests count on this number: they run three frames per operation and expect progress
        // in thirds.
        settings.BundleLoadFrames = 3;
        InstallEngine(settings);
        // bundles_ already exists here, because its member initialiser ran when the fixture was
        // constructed.
        previous_ = AssetBundles::Install(bundles_);
        Write("ui/label.txt", "Play");
        // A lone brace is not valid JSON, so this file exists but cannot be parsed, which is a
        // different case from a missing one.
        Write("ui/broken.json", "{");
    }
    void TearDown() override {
        AssetBundles::Install(previous_);
        HeadlessEngineFixture::TearDown();
    }
    void Write(const std::string& file, const std::string& text) {
        const auto path = AssetBundles::Folder() / file;
        // Succeeds when the folder is already there, so several files can be written into one
        // bundle.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(path) << text;
    }

    std::shared_ptr<AssetBundles> bundles_ = std::make_shared<AssetBundles>();
    std::shared_ptr<AssetBundles> previous_;
};

TEST_F(AssetBundlesTest, BundlesAreFoldersUnderTheEnginePlatformName) {
    EXPECT_EQ(AssetBundles::Folder(), Platform::Application::StreamingAssetsPath() / "AssetBundles" / "Android");
    EXPECT_EQ(AssetBundles::EnginePlatformName("ios"), "IPhonePlayer");
    // A platform name such as "webgl" gives "LinuxPlayer" rather than an error.
    EXPECT_EQ(AssetBundles::EnginePlatformName("webgl"), "LinuxPlayer");

    const auto bundle = bundles_->LoadFromFile(AssetBundles::Folder() / "ui");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "ui");
    // Assets are asked for without their extension: "label" finds label.txt. The cast checks that
    // a .txt file became a TextAsset.
    const auto label = std::dynamic_pointer_cast<const Platform::TextAsset>(bundle->LoadAsset("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text, "Play");
    // A missing asset gives null but an unreadable one throws, so callers can tell the two apart.
    EXPECT_EQ(bundle->LoadAsset("gone"), nullptr);
    EXPECT_THROW(bundle->LoadAsset("broken"), Ember::FormatException);
    EXPECT_EQ(bundles_->LoadFromFile(AssetBundles::Folder() / "gone"), nullptr);
    // Calls are logged whether they succeed, return null or throw, so all five appear in the order
    // they were made.
    EXPECT_EQ(bundles_->Calls(), (std::vector<std::string>{"LoadFromFile " + (AssetBundles::Folder() / "ui").string(),
                                                           "LoadAsset ui label", "LoadAsset ui gone",
                                                           "LoadAsset ui broken",
                                                           "LoadFromFile " + (AssetBundles::Folder() / "gone").string()}));
}

TEST_F(AssetBundlesTest, OperationsFinishAfterTheSetFramesWithProgress) {
    const auto retrieval = bundles_->Retrieve("ui");
    const auto file = bundles_->LoadFromFileAsync(AssetBundles::Folder() / "ui");
    const auto missing = bundles_->LoadFromFileAsync(AssetBundles::Folder() / "gone");
    // A retrieval offers its bundle while still downloading, whereas the file operation below
    // keeps its bundle null until it is done.
    ASSERT_NE(retrieval->Bundle(), nullptr);
    EXPECT_EQ(retrieval->Status(), AssetDeliveryStatus::Downloading);
    // The state is checked before each frame and the progress after it: 1/3, 2/3, then 1. Nothing
    // may be done before the third frame has run.
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_FALSE(retrieval->IsDone());
        EXPECT_FALSE(file->IsDone());
        EXPECT_EQ(file->Bundle(), nullptr);
        RunFrames(1);
        EXPECT_FLOAT_EQ(retrieval->DownloadProgress(), static_cast<float>(frame) / 3.0f);
    }
    EXPECT_TRUE(retrieval->IsDone());
    EXPECT_EQ(retrieval->Status(), AssetDeliveryStatus::Completed);
    EXPECT_EQ(retrieval->Error(), AssetDeliveryErrorCode::NoError);
    ASSERT_TRUE(file->Succeeded());
    EXPECT_EQ(file->Bundle()->Name(), "ui");
    // A missing folder does not throw on the asynchronous path; the operation fails and carries a
    // message with the full path.
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(missing->Error(), "Cannot open bundle '" + (AssetBundles::Folder() / "gone").string() + "'");

    // Started after the others finished, the asset load takes three frames of its own.
    const auto asset = file->Bundle()->LoadAssetAsync("label");
    EXPECT_EQ(asset->Asset(), nullptr);
    RunFrames(3);
    ASSERT_TRUE(asset->IsDone());
    EXPECT_NE(asset->Asset(), nullptr);
}

TEST_F(AssetBundlesTest, ARetrievalFailsAsScriptedOnceAndUnknownNamesFail) {
    // The scripted failure is used up by the next retrieval of that name. The second one below
    // reports no error.
    bundles_->FailNextRetrieval("ui", AssetDeliveryErrorCode::NetworkUnavailable, AssetDeliveryStatus::Failed);
    const auto failed = bundles_->Retrieve("ui");
    EXPECT_EQ(failed->Error(), AssetDeliveryErrorCode::NetworkUnavailable);
    EXPECT_EQ(failed->Status(), AssetDeliveryStatus::Failed);
    EXPECT_EQ(failed->Bundle(), nullptr);
    EXPECT_EQ(bundles_->Retrieve("ui")->Error(), AssetDeliveryErrorCode::NoError);
    // "ui/../ui" would resolve to an existing folder, yet it is refused like the rest, so a bundle
    // name is not simply treated as a path. The error is there as soon as Retrieve returns.
    for (const char* name : {"gone", "", "..", "ui/../ui"}) {
        EXPECT_EQ(bundles_->Retrieve(name)->Error(), AssetDeliveryErrorCode::BundleUnknown) << name;
    }
    EXPECT_EQ(Platform::ToString(AssetDeliveryErrorCode::StorageFull), "StorageFull");
    EXPECT_EQ(Platform::ToString(AssetDeliveryStatus::Pending), "Pending");
}

TEST(AssetBundleSettingsTest, BundleLoadFramesIsReadAndChecked) {
    EXPECT_EQ(Platform::PlatformSettings::FromJson(boost::json::parse(R"({"bundleLoadFrames": 4})")).BundleLoadFrames, 4);
    // One frame or more is accepted by the check's logic as tested here with 4; 0 is rejected
    // while the settings are read, before an engine is built from them.
    EXPECT_THROW(Platform::PlatformSettings::FromJson(boost::json::parse(R"({"bundleLoadFrames": 0})")),
                 Ember::FormatException);
}

}  // namespace
}  // namespace PlatformTests
