// The battle HUD on the client side of the harness: the fight panel follows
// the campaign record while the player pauses and resumes, turns auto use on and taps the flag
// button; the buttons only queue commands, and every step hashes as the headless replay of the
// same input.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HashTestFixture.h"
#include "battle/input/AutoUseAbilityCommand.h"
#include "battle/input/UseAbilityCommand.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/ScreenComponentTypes.h"
#include "client/ui/screens/UIPlayerAbility.h"
#include "platform/Engine.h"
#include "support/CoreCanvasStandIn.h"

namespace Client::Tests {
namespace {

// The flag button's settings without the flag's world taps: the harness has no pointer.
class QuietFlagSettings final : public AbstractPlayerAbilitySettings {
public:
    ~QuietFlagSettings() override;
    std::string AbilityName() const override { return "flag"; }
    void Initialize() override {}
    void TearDown() override {}
};
QuietFlagSettings::~QuietFlagSettings() = default;

class BattleHudButtonsHashTest : public HashTestFixture {
protected:
    static Platform::SceneNode* Child(Platform::SceneNode& node, const std::string& path) {
        Platform::SceneNode* at = &node;
        size_t start = 0;
        while (at != nullptr) {
            const size_t end = path.find('/', start);
            const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            Platform::SceneNode* next = nullptr;
            for (const auto& child : at->Children()) {
                if (child->Name() == name) next = child.get();
            }
            at = next;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return at;
    }
};

TEST_F(BattleHudButtonsHashTest, TheHudWithItsButtonsPressedHashesAsTheHeadlessReplayStepByStep) {
    RegisterSharedControlTypes();
    RegisterFrameworkComponentTypes();
    RegisterScreenComponentTypes();
    auto& core = TestSupport::MakeCoreCanvas(Engine());
    InstallBattleHudSeams();
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/BattleHud"));
    ASSERT_NE(tmpl, nullptr);
    Platform::SceneNode* hud = nullptr;
    bool pauseOpened = false;
    bool paused = false;
    bool fightShown = false;
    int32_t pausedFrames = 0;
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02, 0.05}, 16, 4000, [&](int32_t frame) {
        auto& engine = *Platform::Engine::Current();
        auto& state = GameStateController::Instance();
        if (frame == 1) {
            hud = &engine.Instantiate(*tmpl, core.Node());
            for (const auto& child : hud->Children()) {
                engine.SetActive(*child, child->Name() == "Fight");
            }
            Child(*hud, "Fight/Abilities/Flag")->GetComponent<UIPlayerAbility>()->SetAbility(std::make_shared<QuietFlagSettings>());
            engine.SetActive(*hud, true);
            return;
        }
        if (hud == nullptr) return;
        fightShown = fightShown || Child(*hud, "Fight/Pause")->ActiveInHierarchy();
        if (frame == 30) {
            Child(*hud, "Fight/Pause")->GetComponent<UIButtonPause>()->PerformNormalClick();
        }
        paused = paused || state.CurrentState() == GameState::Pause;
        if (state.CurrentState() == GameState::Pause) ++pausedFrames;
        if (frame == 45) {
            for (const auto& popup : UIManager::Instance()->OpenedPopups()) {
                if (auto* pause = dynamic_cast<UIPopupPause*>(popup.get())) {
                    pauseOpened = true;
                    pause->ButtonContinueClicked();
                }
            }
        }
        if (frame == 60) UIButtonAutoUseAbility::SetIsAutoUse(true);
        // The flag button is tapped every 20 frames; the record's flag has no warriors, so it is
        // never ready and the taps queue nothing.
        if (frame >= 80 && frame % 20 == 0) {
            Child(*hud, "Fight/Abilities/Flag/Content/Button")->GetComponent<UIButton>()->PerformNormalClick();
        }
    });
    int32_t uses = 0;
    int32_t autoUses = 0;
    for (const auto& [step, list] : run.Client.Commands) {
        for (const auto& command : list) {
            if (dynamic_cast<const Battle::UseAbilityCommand*>(command.get()) != nullptr) ++uses;
            if (dynamic_cast<const Battle::AutoUseAbilityCommand*>(command.get()) != nullptr) ++autoUses;
        }
    }
    // The record's own log holds two uses and one auto-use switch; the HUD added one switch.
    EXPECT_EQ(autoUses, 2);
    EXPECT_EQ(uses, 2);
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_TRUE(fightShown) << "the fight panel showed its pause button while both sides fought";
    EXPECT_TRUE(pauseOpened);
    EXPECT_TRUE(paused);
    EXPECT_GT(pausedFrames, 5);
    EXPECT_EQ(GameStateController::Instance().CurrentState() == GameState::Pause, false);
    if (hud != nullptr) Engine().Destroy(*hud);
}

}  // namespace
}  // namespace Client::Tests
