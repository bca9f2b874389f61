#pragma once
// A test with its own headless engine, platform settings and application folders (under a
// fresh temporary folder), all put back as they were afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/input/Input.h"
#include "platform/PlatformSettings.h"

namespace TestSupport {

class HeadlessEngineFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ember-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        temp_ = pattern;
        Platform::ApplicationPaths paths;
        paths.PersistentDataPath = temp_ / "persistent";
        paths.StreamingAssetsPath = temp_ / "package";
        paths.DataPath = temp_;
        std::filesystem::create_directories(paths.PersistentDataPath);
        std::filesystem::create_directories(paths.StreamingAssetsPath);
        previousPaths_ = Platform::Application::Install(paths);
        previousSettings_ = Platform::PlatformSettings::Install(nullptr);
        previousEngine_ = Platform::Engine::Install(nullptr);
        InstallEngine(EngineSettings());
    }

    // The settings of the engine SetUp makes (a fixture whose transfers must stay open across
    // frames asks for the free web mode).
    virtual Platform::PlatformSettings EngineSettings() const { return {}; }

    void TearDown() override {
        Platform::Engine::Install(previousEngine_);
        Platform::PlatformSettings::Install(previousSettings_);
        Platform::Application::Install(previousPaths_);
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(temp_, ec);
    }

    // A fresh engine made under these settings, which it takes its seed and clock start from.
    void InstallEngine(const Platform::PlatformSettings& settings) {
        Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>(settings));
        engine_ = std::make_shared<Platform::HeadlessEngine>();
        Platform::Engine::Install(engine_);
    }

    void RunFrames(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) {
            engine_->RunFrame(dt);
        }
    }

    // One input event at a point, delivered by the next frame; a tap is a touch down and up.
    void Send(Platform::InputEvent::Kind kind, Platform::Vector2 at = {}) {
        Platform::InputEvent event;
        event.EventKind = kind;
        event.Position = at;
        Platform::Input::Current()->Inject(event);
        RunFrames(1);
    }
    void Tap(Platform::Vector2 at) {
        Send(Platform::InputEvent::Kind::TouchDown, at);
        Send(Platform::InputEvent::Kind::TouchUp, at);
    }

    Platform::HeadlessEngine& Engine() { return *engine_; }
    const std::filesystem::path& TempDir() const { return temp_; }

    std::shared_ptr<Platform::HeadlessEngine> engine_;

private:
    std::filesystem::path temp_;
    Platform::ApplicationPaths previousPaths_;
    std::shared_ptr<const Platform::PlatformSettings> previousSettings_;
    std::shared_ptr<Platform::IEngine> previousEngine_;
};

}  // namespace TestSupport
