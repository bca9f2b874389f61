#pragma once
// The device's meta over the bundled data with a fresh player, the input and event system,
// a core canvas, and our lobby screens template under it: the screen controller, the lobby
// screen with its page layout and tab bar, the battle screen and the Bramble Siege screens.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientMetaFixture.h"
#include "ScreenTestViews.h"
#include "client/ui/screens/PageController.h"
#include "client/ui/screens/PageTerritory.h"
#include "client/ui/screens/UIScreenController.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace Client::Tests {
class FakeBattleService;
}
namespace Platform {
class IAnalytics;
class EventSystem;
class RenderState;
class HeadlessEngine;
}  // namespace Platform

namespace ScreenTests {

struct TextSource;

// Registers every type the lobby template names; once per process is enough.
void RegisterLobbyTypes();
// The core canvas under the root canvas, then a copy of the lobby template in its windows'
// place; the copy's root.
Platform::SceneNode& BuildLobby(Platform::IEngine& engine, Platform::SceneNode* canvas);
// The program's root canvas in the client run's scene, and the lobby built over it.
Platform::SceneNode& BuildLobbyInRun(Platform::HeadlessEngine& engine);

// What a client run over the lobby screens printed and dumped.
struct LobbyRun {
    int Status = 0;
    std::string Out;
    std::string Err;
    std::string Dump;
};

class ScreensFixture : public FeatureTesting::ClientMetaFixture {
protected:
    ScreensFixture();
    // The game data's rows read their texts in that language.
    explicit ScreensFixture(const std::string& language);
    ~ScreensFixture() override;
    void SetUp() override;
    void TearDown() override;

    Client::UIScreenController& Controller() { return *Client::UIScreenController::Instance(); }
    Client::PageController& Pages();
    Client::PageTerritory& Territory();
    UIPageTest& Page(const std::string& name);
    Platform::SceneNode& At(const std::string& path);
    void PressBack();
    void DestroyLobby();
    // The program's client run of data/scenarios/<scenario>.jsonl with trace lines, over our
    // lobby screens in place of this test's and a fresh UI manager; a back-key pump stands in
    // for the lobby root's frame loop. Only the program's tests run it (ScreensLobbyRun.cpp in
    // tests/apps/ember).
    // extraSetUp, when given, adds to the run's scene after the lobby is built.
    LobbyRun RunLobbyScenario(const std::string& scenario, int frames,
                              const std::function<void(Platform::HeadlessEngine&, Platform::SceneNode&)>& extraSetUp = {});
    // The same over an input file of the test's own.
    LobbyRun RunLobbyInput(const std::string& input, const std::string& dumpName, int frames,
                           const std::function<void(Platform::HeadlessEngine&, Platform::SceneNode&)>& extraSetUp = {});
    // The analytics events reported since the test began, as "name k=v k=v".
    std::vector<std::string> Reported() const;

    Platform::SceneNode* lobby_ = nullptr;
    Platform::NodeHandle canvas_;
    std::shared_ptr<Client::Tests::FakeBattleService> battle_;

private:
    std::unique_ptr<TextSource> texts_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    std::shared_ptr<Platform::RenderState> previousRender_;
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Platform::EventSystem> previousEvents_;
    size_t reportedBefore_ = 0;
};

}  // namespace ScreenTests
