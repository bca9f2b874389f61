/*
 * Lets tests drive asset loads frame by frame and compare what reached the bundle back end.
 * UsePlatform sets up the engine, the bundle folder, the back end and the pump in that order, and
 * may be called again in mid-test. Loads then advance as Await and FailureOf run frames. The back
 * end records each request for Calls(), while Thrown and MessageOf turn exceptions into values
 * that a table of cases can compare.
 */
#pragma once
// A headless engine whose resources are the fixture's, the fixture's bundles where the
// settings' platform finds them, its own bundle back end and the task pump on its frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/EngineTaskPump.h"
#include "client/core/IAssetDeliveryApi.h"
#include "client/core/Task.h"
#include "config/battle/FixtureConfigManager.h"
#include "platform/resources/AssetBundles.h"
#include "platform/resources/Assets.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {

inline std::filesystem::path FixtureFolder() {
    return std::filesystem::path(EMBER_SOURCE_DIR) / "tests/client/persistence/assets/fixture";
}

class AssetsFixture : public TestSupport::HeadlessEngineFixture {
public:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::RegisterPlatformAssetTypes();
        Platform::RegisterPlatformSceneComponentTypes();
        // Installing null hands back the previous back end, which TearDown restores. UsePlatform
        // never touches the saved one, however often it runs.
        previousBundles_ = Platform::AssetBundles::Install(nullptr);
        UsePlatform("android");
    }

    void TearDown() override {
        // The pump is built on the engine, so it goes before the base class takes the engine down.
        pump_.reset();
        Platform::AssetBundles::Install(previousBundles_);
        HeadlessEngineFixture::TearDown();
    }

    // A fresh engine, bundle back end and pump for the platform; resources from the folder.
    void UsePlatform(const std::string& platform, std::filesystem::path resources = FixtureFolder() / "resources",
                     const std::filesystem::path& bundles = FixtureFolder() / "bundles") {
        pump_.reset();
        Platform::PlatformSettings settings;
        settings.PlatformName = platform;
        settings.ResourcesFolder = resources.string();
        // Tests count on two frames: after one, a load must still be pending.
        settings.BundleLoadFrames = 2;
        InstallEngine(settings);
        // The folder depends on the current platform, so this must follow InstallEngine.
        std::filesystem::create_directories(Platform::AssetBundles::Folder());
        // The folder may already be filled when a test sets the same platform twice; without
        // overwriting, the copy would throw.
        std::filesystem::copy(bundles, Platform::AssetBundles::Folder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        // A new back end starts with no calls, and references taken from Calls() earlier are no
        // longer valid.
        bundles_ = std::make_shared<Platform::AssetBundles>();
        Platform::AssetBundles::Install(bundles_);
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
    }

    template <typename T>
    T Await(const Tasks::Task<T>& task, int maxFrames = 20) {
        // A completed task runs no frame; Result() then rethrows a failure, which FailureOf relies
        // on.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    void Await(const Tasks::Task<void>& task, int maxFrames = 20) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        task.Result();
    }
    // The failure a task ends with, after running frames until it does.
    template <typename T>
    std::exception_ptr FailureOf(const Tasks::Task<T>& task, int maxFrames = 20) {
        try {
            Await(task, maxFrames);
        } catch (...) {
            return std::current_exception();
        }
        // Null means that the task succeeded.
        return nullptr;
    }

    const std::vector<std::string>& Calls() const { return bundles_->Calls(); }
    // How the platform's leaf loader asks for the bundle.
    std::string BundleCall(const std::string& bundle) const {
        if (Platform::PlatformSettings::Current()->PlatformName == "ios") {
            return "LoadFromFileAsync " + (Platform::AssetBundles::Folder() / bundle).string();
        }
        return "Retrieve " + bundle;
    }
    // Counts lines, not occurrences, and only those of the current engine.
    int ConsoleCount(const std::string& text) const {
        const auto& lines = engine_->ConsoleLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const auto& line) { return line.Text.find(text) != std::string::npos; }));
    }

    GameDataSource GameData() {
        return [this] {
            // The empty owner makes this a pointer that never deletes: config_ stays the
            // fixture's, so the source must not outlive it.
            return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager());
        };
    }

    Model::Configs::Testing::FixtureConfigManager config_{(FixtureFolder() / "configs").string()};
    std::shared_ptr<Platform::AssetBundles> bundles_;

private:
    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
};

// Runs the call and returns what it threw.
inline std::exception_ptr Thrown(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<none>";
}

}  // namespace Client::Tests
