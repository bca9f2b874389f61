/*
 * Puts the army set-up scene on top of the lobby fixture and lets tests drive it with pointer
 * input. SetUp swaps the shared slots for test doubles, keeps what they held, registers a simple
 * battlefield and has Rebuild create the scene; TearDown destroys the scene and then puts the
 * slots back. Tests place squads in the inventory or on the field, inject presses and drags at
 * screen points, and read back tiles, labels and logged drag events. Screen points and ground
 * positions share one scale, so CellPoint and the camera ray must stay each other's inverse.
 */
#include "ArmySetupFixture.h"

#include <sstream>
#include <stdexcept>

#include "platform/HeadlessEngine.h"

#include "UiTestViews.h"
#include "battle/navigation/ILocation.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/IMetaCellManager.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/UISquadInfo.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace ArmyTests {

namespace {

// Used in both directions, by the ray from screen to ground and by CellPoint from ground to
// screen. With cells 3 metres apart, neighbouring cell centres are 150 pixels apart.
constexpr float PixelsPerMetre = 50.0f;
constexpr Platform::Vector2 FieldCentre{540.0f, 1300.0f};

// Straight down onto the ground, the field's centre cell under the screen point FieldCentre.
class TopDownRay final : public Client::IBattleCameraRay {
public:
    // Screen x maps to ground x and screen y to ground z. The point (690, 1300) gives a ray from
    // (3, 50, 0) straight down, one cell to the right of the centre. There is a ray for every
    // point.
    std::optional<Platform::Ray> GetRay(Platform::Vector3 screen) const override {
        return Platform::Ray{{(screen.x - FieldCentre.x) / PixelsPerMetre, 50.0f, (screen.y - FieldCentre.y) / PixelsPerMetre},
                             {0.0f, -1.0f, 0.0f}};
    }
};

// The army frame of both sides is the battlefield's own.
class FlatLocation final : public Battle::ILocation {
public:
    // Offset and position are the same in both directions, so a squad's coordinates can be
    // compared with ground positions without conversion. The random positions below are fixed at
    // zero, which keeps runs repeatable.
    FixMath::F64Vec3 GetWorldPosition(Battle::CharacterGroup, FixMath::F64Vec3 offset) const override { return offset; }
    FixMath::F64Vec3 GetOffset(Battle::CharacterGroup, FixMath::F64Vec3 position) const override { return position; }
    FixMath::F64Vec3 GetRandomPositionMoveTo(const std::string&, FixMath::F64) override { return {}; }
    bool IsPointInSomeArea(FixMath::F64Vec3, const std::string&) const override { return false; }
    FixMath::F64Vec3 GetRandomPositionAwayMoveTo() override { return {}; }
    bool IsPointWithinBounds(FixMath::F64Vec3) const override { return true; }
    FixMath::F64Vec3 GetClosestPointToFlagBounds(FixMath::F64Vec3 point) const override { return point; }
};

// Makes every cell available and the current field as large as the largest, so no placement is
// refused for a locked cell. The 7 matches the row length CellPoint divides by.
class FullGrid final : public Battle::IMetaCellManager {
public:
    bool IsCellAvailable(int32_t) override { return true; }
    Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() override { return {{0, 0}, {7, 7}}; }
    Meta::Managers::BattlefieldSize GetMaxBattlefieldSize() override { return {{0, 0}, {7, 7}}; }
};

const char* SourceName(Client::DragSource source) {
    return source == Client::DragSource::Inventory ? "Inventory" : "Battlefield";
}

}  // namespace

// Logs drag events as text for as long as it lives, for example "begin 12 Inventory". It writes
// into the fixture's own vector, so it must not outlive the fixture.
struct ArmySetupFixture::Listener {
    explicit Listener(std::vector<std::string>& events) : events_(events) {
        Client::ServiceBus::Instance().Subscribe<Client::EventArmyDrag>(this, &Listener::OnDrag);
    }
    // Unsubscribes with the same object and method as the constructor, so the bus is not left
    // calling a destroyed listener.
    ~Listener() { Client::ServiceBus::Instance().Unsubscribe<Client::EventArmyDrag>(this, &Listener::OnDrag); }
    void OnDrag(const Client::EventArmyDrag& e) {
        events_.push_back(std::string(e.IsBeginDrag() ? "begin " : "end ") + std::to_string(e.Squad().Id) + " " +
                          SourceName(e.DragSource()));
    }
    std::vector<std::string>& events_;
};

// Defined here because Listener is complete only from this point, and a unique_ptr to it can be
// destroyed only where the type is complete.
ArmySetupFixture::ArmySetupFixture() = default;
ArmySetupFixture::~ArmySetupFixture() = default;

void ArmySetupFixture::SetUp() {
    ScreensFixture::SetUp();
    saves_->Add(std::make_unique<Client::SettingsData>());
    Client::RegisterArmySetupTypes();
    // Each Install returns what the slot held before; it is kept so that TearDown can put it back
    // for later tests.
    previousSwitch_ = Client::GameScreenSwitch::Install(switch_);
    previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
    previousRay_ = Client::BattleCameraRay::Install(std::make_shared<TopDownRay>());
    previousPanel_ = Client::InventoryPanelSlot::Install(nullptr);
    previousDrag_ = Client::SquadDragSlot::Install(nullptr);
    auto& locator = *meta_;
    // Registered before Rebuild, so the services are in place when the scene's components wake.
    locator.Register<Battle::ILocation>(std::make_shared<FlatLocation>());
    locator.Register<Battle::IMetaCellManager>(std::make_shared<FullGrid>());
    locator.Register<Gameplay::Army::CellManager>(std::make_shared<Gameplay::Army::CellManager>());
    listener_ = std::make_unique<Listener>(dragEvents_);

    auto& engine = *Platform::Engine::Current();
    auto& ground = engine.CreateNode("Ground");
    auto box = std::make_shared<Platform::BoxCollider>();
    // At 100 metres a side the ground reaches far beyond the outermost cell centres, 9 metres from
    // the middle, so rays for all cells have something to hit.
    box->SetSize({100.0f, 0.2f, 100.0f});
    engine.AddComponent(ground, box);
    ground_ = ground.Handle();

    Rebuild();
}

// Replaces the scene with a fresh copy of the template. The panel and drag pointers are taken
// anew, so a pointer or node reference kept from before the call is no longer valid.
void ArmySetupFixture::Rebuild() {
    auto& engine = *Platform::Engine::Current();
    if (auto* old = root_.Get()) {
        engine.Destroy(*old);
        // The frame lets the old scene go before the new one is made, so the two do not overlap.
        RunFrames(1);
    }
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine.LoadResource("UI/Tests/ArmySetup"));
    // The cast gives null both when the resource is missing and when it is not a node template.
    if (!tmpl) throw std::runtime_error("no army set-up template");
    auto& root = engine.Instantiate(*tmpl, lobby_->Parent());
    root_ = root.Handle();
    panel_ = At("Inventory").GetComponent<Client::UIInventoryPanel>().get();
    drag_ = At("Drag").GetComponent<Client::UISquadDrag>().get();
    RunFrames(1);
}

void ArmySetupFixture::TearDown() {
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(1);
    auto& engine = *Platform::Engine::Current();
    // The handle is empty when Rebuild threw before making a scene, so it is checked before use.
    if (auto* root = root_.Get()) engine.Destroy(*root);
    if (auto* ground = ground_.Get()) engine.Destroy(*ground);
    RunFrames(1);
    // From here on, things are undone in the reverse order of SetUp, after the frame above has let
    // the scene go, so its components still meet the test doubles while they are destroyed.
    listener_.reset();
    Client::SquadDragSlot::Install(previousDrag_);
    Client::InventoryPanelSlot::Install(previousPanel_);
    Client::BattleCameraRay::Install(previousRay_);
    Client::ICurrencyFlyIn::Install(previousFlyIn_);
    Client::GameScreenSwitch::Install(previousSwitch_);
    ScreensFixture::TearDown();
}

Meta::Managers::PlayerSquadsManager& ArmySetupFixture::Squads() { return Get<Meta::Managers::PlayerSquadsManager>(); }

std::shared_ptr<Meta::Army::SquadData> ArmySetupFixture::Barracks(int32_t id, const std::string& troop, int32_t level) {
    // The -1 stands for no cell, as the squad is in the inventory.
    auto squad = std::make_shared<Meta::Army::SquadData>(id, troop, level, -1);
    Squads().AddToInventory(squad);
    return squad;
}

std::shared_ptr<Meta::Army::SquadData> ArmySetupFixture::Field(int32_t id, const std::string& troop, int32_t level,
                                                               int32_t cell) {
    auto squad = std::make_shared<Meta::Army::SquadData>(id, troop, level, cell);
    // The cell is given to the squad and to the manager alike, and the two must agree.
    Squads().AddToBattlefield(squad, cell, false);
    return squad;
}

void ArmySetupFixture::Open() {
    Platform::Engine::Current()->SetActive(At("Inventory"), true);
    RunFrames(2);
}

void ArmySetupFixture::Hide() {
    Platform::Engine::Current()->SetActive(At("Inventory"), false);
    RunFrames(1);
}

Platform::SceneNode& ArmySetupFixture::At(const std::string& path) { return UiTests::NodeAt(*root_.Get(), path); }

// Lists the squad ids on screen, row by row. Expired or hidden rows are left out, but a visible
// row without squads stays as an empty list, so the outer size counts visible rows.
std::vector<std::vector<int32_t>> ArmySetupFixture::ShownTiles() {
    std::vector<std::vector<int32_t>> rows;
    for (const auto& weak : panel_->Rows()) {
        auto row = weak.lock();
        if (!row || !row->Node()->ActiveInHierarchy()) continue;
        std::vector<int32_t> ids;
        for (const auto& weakTile : row->Items()) {
            auto tile = weakTile.lock();
            if (tile && tile->Node()->ActiveInHierarchy() && tile->ContentSquad()) ids.push_back(tile->ContentSquad()->Id);
        }
        rows.push_back(ids);
    }
    return rows;
}

std::string ArmySetupFixture::Text(const std::string& path) {
    return At(path).GetComponent<Platform::Label>()->Text();
}

// Cells run left to right in rows of seven, with row 0 at the largest y. Cell 24 is column 3, row
// 3 and lands on FieldCentre; cell 0 lands at (90, 1750), which the ray turns back into ground x
// -9, z 9.
Platform::Vector2 ArmySetupFixture::CellPoint(int32_t cell) {
    const int32_t column = cell % 7;
    const int32_t row = cell / 7;
    return {FieldCentre.x + PixelsPerMetre * 3.0f * static_cast<float>(column - 3),
            FieldCentre.y + PixelsPerMetre * 3.0f * static_cast<float>(3 - row)};
}

Platform::Vector2 ArmySetupFixture::ScreenCentre(const std::string& path) {
    const auto corners = Platform::RectTransform::Of(At(path))->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. The result serves as a
    // pointer position only while the canvas's world units are screen pixels.
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

void ArmySetupFixture::Pointer(Platform::InputEvent::Kind kind, Platform::Vector2 at) {
    Platform::InputEvent event;
    event.EventKind = kind;
    event.Position = at;
    Platform::Input::Current()->Inject(event);
    // One frame per event, so each is handled before the next arrives and a press and release
    // never fall into the same frame.
    RunFrames(1);
}

void ArmySetupFixture::DragTo(Platform::Vector2 from, Platform::Vector2 to) {
    using Kind = Platform::InputEvent::Kind;
    Pointer(Kind::PointerDown, from);
    // The stop halfway makes the drag arrive as two moves, so it can begin on the first and follow
    // on the second. From (90, 1750) to (690, 1300) it passes (390, 1525).
    Pointer(Kind::PointerMove, from + (to - from) * 0.5f);
    Pointer(Kind::PointerMove, to);
    Pointer(Kind::PointerUp, to);
}

// Picks the lines of a text dump that contain the given part, in their original order; the result
// is empty when none does.
std::vector<std::string> ArmySetupFixture::DumpLines(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

}  // namespace ArmyTests
