#pragma once
// The lobby over the device's meta with the army set-up view instantiated from its template:
// the squad drag's hit area under the inventory panel, a flat ground collider seen from
// straight above (a hundred screen pixels a metre), the battle's cell grid over it, and the
// panel's screen switch and the reward fly-in recorded.

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "client/ui/army/UIInventoryPanel.h"
#include "client/ui/army/UISquadDrag.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIManager.h"
#include "records/army/SquadData.h"

namespace Meta::Managers {
class PlayerSquadsManager;
}

namespace ArmyTests {

class ArmySetupFixture : public ScreenTests::ScreensFixture {
protected:
    ArmySetupFixture();
    ~ArmySetupFixture() override;
    void SetUp() override;
    void TearDown() override;

    Meta::Managers::PlayerSquadsManager& Squads();
    std::shared_ptr<Meta::Army::SquadData> Barracks(int32_t id, const std::string& troop, int32_t level);
    std::shared_ptr<Meta::Army::SquadData> Field(int32_t id, const std::string& troop, int32_t level, int32_t cell);

    // A fresh copy of the view in place of the old one, as at the next start.
    void Rebuild();
    // Shows the panel and runs two frames.
    void Open();
    void Hide();
    Platform::SceneNode& At(const std::string& path);
    // The squad ids of the shown tiles of each shown row, top row first.
    std::vector<std::vector<int32_t>> ShownTiles();
    std::string Text(const std::string& path);
    // The setup of the last popup of that kind asked for, or null.
    template <class TSetup>
    const TSetup* LastPopup() const {
        const auto& activations = Client::UIManager::Instance()->Activations();
        for (auto it = activations.rbegin(); it != activations.rend(); ++it) {
            if (const auto* setup = it->template SetupAs<TSetup>()) return setup;
        }
        return nullptr;
    }
    size_t PopupCount() const { return Client::UIManager::Instance()->Activations().size(); }
    // The screen point over the centre of a grid cell of the player's side.
    static Platform::Vector2 CellPoint(int32_t cell);
    // The centre of a node's rect on screen.
    Platform::Vector2 ScreenCentre(const std::string& path);
    void Pointer(Platform::InputEvent::Kind kind, Platform::Vector2 at);
    // Pressed at from, moved past the drag threshold to to, then released.
    void DragTo(Platform::Vector2 from, Platform::Vector2 to);
    std::vector<std::string> DragEvents() const { return dragEvents_; }
    // The program's client run of this folder's <script>.jsonl over our lobby screens with the
    // army set-up view shown over them from the first frame; this test's own copy of the view
    // goes first. Only the program's tests run it (ArmySetupLobbyRun.cpp in tests/apps/ember).
    ScreenTests::LobbyRun RunArmyScenario(const std::string& script, int frames);
    // The lines of a UI dump that hold the part.
    static std::vector<std::string> DumpLines(const std::string& text, const std::string& part);

    Client::UIInventoryPanel* panel_ = nullptr;
    Client::UISquadDrag* drag_ = nullptr;
    std::shared_ptr<Client::RecordingGameScreenSwitch> switch_ = std::make_shared<Client::RecordingGameScreenSwitch>();
    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    std::vector<std::string> dragEvents_;

private:
    struct Listener;
    Platform::NodeHandle root_;
    Platform::NodeHandle ground_;
    std::unique_ptr<Listener> listener_;
    std::shared_ptr<Client::IGameScreenSwitch> previousSwitch_;
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
    std::shared_ptr<Client::IBattleCameraRay> previousRay_;
    std::shared_ptr<Client::IInventoryPanelState> previousPanel_;
    std::shared_ptr<Client::IUISquadDrag> previousDrag_;
};

}  // namespace ArmyTests
