/*
 * Builds and takes down the surroundings in which the developer menu's layout can be instantiated
 * without a display. SetUp replaces the base engine with one that reads the source tree's
 * templates, then installs fresh preferences and the flags service; OpenMenu relies on all of
 * these. Preferences and the service registries are shared by the whole process, so TearDown has
 * to put them back for the next test.
 */
#include "DevMenuFixture.h"

#include <filesystem>
#include <string>

#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "platform/DevicePreferences.h"
#include "platform/PlatformSettings.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"
#include "platform/Resource.h"
#include "tools/dev/DevSceneTools.h"

namespace DevTools::Tests {

void DevMenuFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    Platform::PlatformSettings settings = EngineSettings();
    settings.ResourcesFolder = (std::filesystem::path(EMBER_SOURCE_DIR) / "data/templates").string();
    InstallEngine(settings);
    RegisterMenuTypes();
    preferences_ = std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json");
    // Install returns the preferences that were active before, which TearDown needs in order to
    // restore them.
    previousPreferences_ = Platform::Preferences::Install(preferences_);
    flags_ = std::make_shared<Client::AuthFlagsService>();
    Client::ServiceLocator::Instance().Register<Client::AuthFlagsService>(flags_);
}

void DevMenuFixture::RegisterMenuTypes() {
    Platform::RegisterPlatformUiComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::RegisterFrameworkComponentTypes();
    RegisterDevToolTypes();
}

void DevMenuFixture::TearDown() {
    // Services are wiped before the base teardown, so none registered here carries over into the
    // next test.
    Client::ServiceLocator::Instance().Wipe();
    Client::ServiceBus::Instance().Wipe();
    Platform::Preferences::Install(previousPreferences_);
    HeadlessEngineFixture::TearDown();
}

Platform::SceneNode& DevMenuFixture::OpenMenu(int32_t flags) {
    // The flags are stored before the layout is created, so components that read them while
    // starting see the requested value.
    flags_->SetFlags(flags);
    auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
    EXPECT_NE(layout, nullptr);
    return Engine().Instantiate(*layout);
}

Platform::SceneNode& DevMenuFixture::At(Platform::SceneNode& root, std::string_view path) {
    Platform::SceneNode* node = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Platform::SceneNode* next = nullptr;
        // The loop does not stop at a match, so among children with the same name the last one
        // wins.
        for (const auto& child : node->Children()) {
            if (child->Name() == name) next = child.get();
        }
        if (next == nullptr) {
            ADD_FAILURE() << "no node " << name << " under " << node->Name();
            // The failure is recorded and the deepest node reached is returned, since a reference
            // cannot be null.
            return *node;
        }
        node = next;
        // For "Content/Panels/Campaign" the first round takes "Content" and leaves
        // "Panels/Campaign". Without a slash the rest becomes empty and the loop ends.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return *node;
}

}  // namespace DevTools::Tests
