#pragma once
// The developer menu's layout over a headless engine: the shipped templates, a fresh device
// preferences file, and the handshake flags in the process locator.

#include <cstdint>
#include <memory>
#include <string_view>

#include "support/HeadlessEngineFixture.h"

namespace Platform {
class IPreferences;
class SceneNode;
}  // namespace Platform

namespace Client {
class AuthFlagsService;
}

namespace DevTools::Tests {

class DevMenuFixture : public TestSupport::HeadlessEngineFixture {
public:
    // The component types the menu's template names.
    static void RegisterMenuTypes();

protected:
    void SetUp() override;
    void TearDown() override;
    // The menu layout, created after the handshake stored these flags.
    Platform::SceneNode& OpenMenu(int32_t flags);
    // The node at a "/" path below root; fails the test when missing.
    static Platform::SceneNode& At(Platform::SceneNode& root, std::string_view path);
    Platform::IPreferences& Preferences() { return *preferences_; }

    std::shared_ptr<Client::AuthFlagsService> flags_;

private:
    std::shared_ptr<Platform::IPreferences> preferences_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
};

}  // namespace DevTools::Tests
