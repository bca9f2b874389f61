// The army set-up fixture's lobby run: the program's client job over our lobby screens.
#include "ArmySetupFixture.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "UiTestViews.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/physics/Collider.h"

namespace ArmyTests {

// Swaps the fixture's own scene for a lobby run driven by the named script. The old root, if still
// alive, is destroyed and one frame runs before the cached pointers are cleared, so neither
// outlives the objects it pointed to.
ScreenTests::LobbyRun ArmySetupFixture::RunArmyScenario(const std::string& script, int frames) {
    if (auto* root = root_.Get()) Platform::Engine::Current()->Destroy(*root);
    RunFrames(1);
    panel_ = nullptr;
    drag_ = nullptr;
    // "army_setup" becomes tests/client/ui/army/army_setup.jsonl under the source directory.
    const std::string input = std::string(EMBER_SOURCE_DIR "/tests/client/ui/army/") + script + ".jsonl";
    return RunLobbyInput(input, script, frames, [](Platform::HeadlessEngine& run, Platform::SceneNode& lobby) {
        // The army cells' root over the screens, as the program's core canvas has it.
        if (auto core = Client::UIManager::Instance()->CoreCanvas()) {
            auto& cells = run.CreateNode("ArmyCells");
            run.SetParent(cells, core->Node());
            // SetRoots takes the whole set, so the four existing roots are handed back with the
            // new one placed fourth.
            core->SetRoots({core->WindowsRoot(), core->PopupRoot(), core->HintRoot(), &cells,
                            core->PopupBlackBackground()});
        }
        const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(run.LoadResource("UI/Tests/ArmySetup"));
        // The cast gives null for a missing resource and for one of another type, so both stop
        // here.
        if (!tmpl) throw std::runtime_error("no army set-up template");
        auto& view = run.Instantiate(*tmpl, lobby.Parent());
        run.SetActive(UiTests::NodeAt(view, "Inventory"), true);
        auto& ground = run.CreateNode("Ground");
        auto box = std::make_shared<Platform::BoxCollider>();
        box->SetSize({100.0f, 0.2f, 100.0f});
        run.AddComponent(ground, box);
    });
}

}  // namespace ArmyTests
