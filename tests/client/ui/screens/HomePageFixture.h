#pragma once
// The lobby screens over the device's meta with the shipped lobby scenery placed by the real
// lobby skin service, a recorded save-and-exit and currency fly-in, the widget service with
// the default chests widget, and a copy of our home page template under the canvas.

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "client/core/ISaveAndExit.h"
#include "client/ui/screens/HomeReminderSources.h"

namespace Client {
class ICurrencyFlyIn;
class LobbySkinService;
class PageHome;
class RecordingCurrencyFlyIn;
class WidgetsService;
}  // namespace Client
namespace Platform {
class AssetBundles;
}

namespace ScreenTests {

class RecordingSaveAndExit final : public Client::ISaveAndExit {
public:
    ~RecordingSaveAndExit() override;
    void SaveAndExit(bool flush) override { calls.push_back(flush); }
    std::vector<bool> calls;
};

class HomePageFixture : public ScreensFixture {
protected:
    HomePageFixture();
    ~HomePageFixture() override;
    void SetUp() override;
    void TearDown() override;

    // A new copy of the home page template; the page's services must be in place first.
    Client::PageHome& MakePage();
    Platform::SceneNode& At(Platform::SceneNode& from, const std::string& path);
    Platform::SceneNode& PageNode(const std::string& path) { return At(*page_, path); }
    Platform::SceneNode* Scenery() const;
    std::vector<std::string> ConsoleLines() const;
    // Frames until the async overlays are open.
    void Open() { RunFrames(3); }

    std::shared_ptr<RecordingSaveAndExit> saveAndExit_ = std::make_shared<RecordingSaveAndExit>();
    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_;
    std::shared_ptr<Client::LobbySkinService> skins_;
    std::shared_ptr<Client::WidgetsService> widgets_;
    Client::HomeReminderSources previousSources_;
    Platform::SceneNode* page_ = nullptr;

private:
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
};

}  // namespace ScreenTests
