// The test battle panel of the developer menu over a test battle on the device's meta: its
// show and hide steps, gallery mode and battlefield clicks, health bars, god mode, leaving, and
// the game-speed control.

#include "tools/dev/UICheatsTestBattle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "TestBattleFixture.h"
#include "battle/setup/BattleContext.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/CameraRegistration.h"
#include "client/core/ZoomService.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/runtime/UIUnitHpBar.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/DeveloperSwitches.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/F64Convert.h"
#include "config/battle/IUnit.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Assets.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "tools/dev/DevSceneTools.h"

namespace DevTools::Tests {
namespace {

using Battle::CharacterGroup;
using Client::ServiceLocator;
using Platform::Vector3;

// Screen pixels straight down onto the ground: a hundred a metre, the screen's origin at
// (-50, -50) in the world.
class GroundRay final : public Client::IBattleCameraRay {
public:
    std::optional<Platform::Ray> GetRay(Vector3 screen) const override {
        return Platform::Ray{{screen.x / 100.0f - 50.0f, 50.0f, screen.y / 100.0f - 50.0f}, {0.0f, -1.0f, 0.0f}};
    }
};

Platform::Vector2 ScreenOf(Vector3 world) { return {(world.x + 50.0f) * 100.0f, (world.z + 50.0f) * 100.0f}; }

class UICheatsTestBattleTest : public Client::Tests::TestBattleFixture {
protected:
    void SetUp() override {
        TestBattleFixture::SetUp();
        DevMenuFixture::RegisterMenuTypes();
        preferences_ = std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json");
        previousPreferences_ = Platform::Preferences::Install(preferences_);
        previousRay_ = Client::BattleCameraRay::Install(std::make_shared<GroundRay>());
        previousCamera_ = Client::IMainCameraSource::Install(std::make_shared<Client::SettableMainCameraSource>());
        auth_->SetFlags(8);
        // The location's ground, on the default layer.
        auto& ground = Engine().CreateNode("Ground");
        ground_ = &ground;
        auto box = std::make_shared<Platform::BoxCollider>();
        box->SetCenter({0.0f, -0.1f, 0.0f});
        box->SetSize({200.0f, 0.2f, 200.0f});
        Engine().AddComponent(ground, box);
    }
    void TearDown() override {
        Client::IMainCameraSource::Install(previousCamera_);
        Client::BattleCameraRay::Install(previousRay_);
        Platform::Preferences::Install(previousPreferences_);
        TestBattleFixture::TearDown();
    }

    // The menu with its test battle panel shown.
    Platform::SceneNode& ShowPanel() {
        if (menu_ == nullptr) {
            auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
            menu_ = &Engine().Instantiate(*layout);
        }
        Platform::SceneNode& panel = At("");
        Engine().SetActive(panel, true);
        return panel;
    }
    Platform::SceneNode& At(const std::string& path) {
        Platform::SceneNode* node = menu_;
        std::string rest = "Content/Panels/TestBattle" + (path.empty() ? std::string() : "/" + path);
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string name = rest.substr(0, slash);
            Platform::SceneNode* next = nullptr;
            for (const auto& child : node->Children()) {
                if (child->Name() == name) next = child.get();
            }
            EXPECT_NE(next, nullptr) << name;
            if (next == nullptr) return *node;
            node = next;
            rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        }
        return *node;
    }
    UICheatsTestBattle& Panel() { return *At("").GetComponent<UICheatsTestBattle>(); }
    std::shared_ptr<Client::UIToggle> Toggle(const std::string& name) { return At(name).GetComponent<Client::UIToggle>(); }
    void Click(const std::string& name) { At(name).GetComponent<Client::UIButton>()->PerformNormalClick(); }
    // A battlefield click at a world point.
    void ClickAt(Vector3 world) {
        Platform::InputEvent move;
        move.EventKind = Platform::InputEvent::Kind::PointerMove;
        move.Position = ScreenOf(world);
        Platform::Input::Current()->Inject(move);
        RunFrames(1);
        Click("BattlefieldClick");
    }
    bool Shown(const std::string& name) { return At(name).ActiveSelf(); }
    size_t UnitCount() const { return Battlefield() != nullptr ? Battlefield()->Units.size() : 0; }

    std::shared_ptr<Platform::IPreferences> preferences_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<Client::IBattleCameraRay> previousRay_;
    std::shared_ptr<Client::IMainCameraSource> previousCamera_;
    Platform::SceneNode* menu_ = nullptr;
    Platform::SceneNode* ground_ = nullptr;
};

TEST_F(UICheatsTestBattleTest, ShowingSetsUpATestBattleWithTheStoredSwitchesAndHidingStoresThem) {
    ShowPanel();
    ASSERT_NE(battle_->Context(), nullptr);
    EXPECT_EQ(battle_->Context()->Mode, Meta::Modes::BattleMode::TestBattle);
    EXPECT_EQ(battle_->Context()->BattleServiceFinisher.get(),
              static_cast<Battle::IBattleServiceFinisher*>(service_.get()));
    for (const char* name : {"Hp", "Iddqd", "Group", "SquadUnit", "DrawMode"}) {
        EXPECT_FALSE(Toggle(name)->IsOn()) << name << ": no stored key reads off";
    }
    EXPECT_TRUE(Panel().HpBars().empty());
    for (const char* name : {"BattlefieldClick", "DrawMode", "Group", "SquadUnit"}) {
        EXPECT_FALSE(Shown(name)) << name << " waits for gallery mode";
    }
    EXPECT_FALSE(UICheatsTestBattle::IsGalleryModeOn());
    EXPECT_EQ(UICheatsTestBattle::Instance(), &Panel());

    // Hidden: the switches go to the store in the table's keys, and the panel hears nothing.
    Toggle("Group")->SetStateWithoutNotify(true);
    Toggle("DrawMode")->SetStateWithoutNotify(true);
    Engine().SetActive(At(""), false);
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_HP"), "0");
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_IDDQD"), "0");
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_Group"), "1");
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_SquadUnit"), "0");
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_DrawMode"), "1");
    Toggle("Hp")->SetIsOn(true);
    EXPECT_TRUE(Panel().HpBars().empty()) << "the HP handler is attached only while shown";

    // Shown again: the stored switches come back without raising their change.
    ShowPanel();
    EXPECT_TRUE(Toggle("Group")->IsOn());
    EXPECT_TRUE(Toggle("DrawMode")->IsOn());
    EXPECT_FALSE(Toggle("Hp")->IsOn());
    // The battle settings screen's own return button hides the panel.
    Client::ServiceBus::Instance().Publish(Client::EventReturnedFromBattleSettings{});
    EXPECT_FALSE(At("").ActiveSelf());
}

TEST_F(UICheatsTestBattleTest, InGalleryModeBattlefieldClicksPlaceOrErase) {
    ShowPanel();
    Click("EnemyArmy");
    EXPECT_TRUE(UICheatsTestBattle::IsGalleryModeOn());
    EXPECT_TRUE(Client::TestBattleGallerySwitch::IsGalleryModeOn()) << "the hero points ignore clicks";
    for (const char* name : {"BattlefieldClick", "DrawMode", "Group", "SquadUnit"}) EXPECT_TRUE(Shown(name)) << name;

    const Vector3 enemyPoint = WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f);
    const Vector3 playerPoint = WorldPoint(CharacterGroup::Player, 0.0f, 0.0f);
    Select("footman");
    // Draw mode off: a click erases.
    service_->Spawn(enemyPoint, CharacterGroup::Enemy);
    ASSERT_EQ(UnitCount(), 1u);
    ClickAt(enemyPoint + Vector3{0.5f, 0.0f, 0.0f});
    EXPECT_EQ(UnitCount(), 0u);

    // Draw mode on, group off: an enemy; group on: a player unit.
    Toggle("DrawMode")->SetIsOn(true);
    ClickAt(enemyPoint);
    ASSERT_EQ(UnitCount(), 1u);
    EXPECT_EQ(Battlefield()->Units[0]->Group, CharacterGroup::Enemy);
    Toggle("Group")->SetIsOn(true);
    ClickAt(playerPoint);
    ASSERT_EQ(UnitCount(), 2u);
    EXPECT_EQ(Battlefield()->Units[1]->Group, CharacterGroup::Player);

    // Squad mode: a troop gives its whole squad, a hero one unit.
    Toggle("SquadUnit")->SetIsOn(true);
    ClickAt(playerPoint + Vector3{0.0f, 0.0f, 4.0f});
    const size_t afterSquad = UnitCount();
    EXPECT_GT(afterSquad, 3u);
    Select("ember_knight");
    ClickAt(playerPoint + Vector3{3.0f, 0.0f, 0.0f});
    EXPECT_EQ(UnitCount(), afterSquad + 1);
    EXPECT_EQ(Battlefield()->Units.back()->Config->Key(), "ember_knight");

    // A click that hits no ground does nothing.
    Engine().SetActive(*ground_, false);
    ClickAt(playerPoint);
    EXPECT_EQ(UnitCount(), afterSquad + 1);

    Click("EnemyArmy");
    EXPECT_FALSE(UICheatsTestBattle::IsGalleryModeOn());
    EXPECT_FALSE(Client::TestBattleGallerySwitch::IsGalleryModeOn());
    EXPECT_FALSE(Shown("BattlefieldClick"));
}

TEST_F(UICheatsTestBattleTest, HealthBarsAndGodModeFollowTheUnitsOfTheTestBattle) {
    GivePlayerArmy("ember_knight", 0);
    ShowPanel();
    const size_t own = UnitCount();
    ASSERT_GT(own, 0u);
    Select("footman");
    Battle::Unit* enemy = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    EXPECT_TRUE(Panel().HpBars().empty()) << "the switch is off";

    Toggle("Hp")->SetIsOn(true);
    EXPECT_EQ(Panel().HpBars().size(), own + 1) << "one bar a unit, the player's own formation included";
    for (Battle::Unit* unit : Battlefield()->Units) {
        ASSERT_EQ(Panel().HpBars().count(unit), 1u);
        EXPECT_EQ(Panel().HpBars().at(unit)->Model(), unit);
    }
    // New units get one at once; disposed ones lose it.
    Battle::Unit* second = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 2.0f, 0.0f), CharacterGroup::Enemy);
    EXPECT_EQ(Panel().HpBars().count(second), 1u);
    service_->Erase(WorldPoint(CharacterGroup::Enemy, 2.0f, 0.0f));
    EXPECT_EQ(Panel().HpBars().count(second), 0u);

    // God mode: a resist of 1 under "iddqd" on every unit, so a hit does nothing and shows nothing.
    Toggle("Iddqd")->SetIsOn(true);
    for (Battle::Unit* unit : Battlefield()->Units) {
        ASSERT_TRUE(unit->DamageModifiers.ContainsKey("iddqd"));
        EXPECT_NE(dynamic_cast<Battle::DamageResistModifier*>(unit->DamageModifiers.Item("iddqd").get()), nullptr);
    }
    Battle::Unit* placed = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 1.0f, 0.0f), CharacterGroup::Enemy);
    EXPECT_TRUE(placed->DamageModifiers.ContainsKey("iddqd")) << "new units are immune at once";
    StartWar();
    Battle::Unit* target = Battlefield()->Units.back();
    int damaged = 0;
    auto probe = target->Damaged.Subscribe([&damaged](Battle::Unit&, const Battle::Damage&) { ++damaged; });
    const FixMath::F64 health = target->Health;
    ServiceLocator::Instance().GetInstance<Battle::HealthService>()->Damage(
        Battle::Damage(Battlefield()->Units.front(), target, FixMath::F64(10), std::string("Melee"), false, nullptr,
                       FixMath::F64(10), false));
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(target->Health, health);

    Toggle("Iddqd")->SetIsOn(false);
    for (Battle::Unit* unit : Battlefield()->Units) EXPECT_FALSE(unit->DamageModifiers.ContainsKey("iddqd"));
    Toggle("Hp")->SetIsOn(false);
    EXPECT_TRUE(Panel().HpBars().empty());
    (void)enemy;
}

TEST_F(UICheatsTestBattleTest, OutsideTestBattlesNewUnitsGetNeitherBarsNorGodMode) {
    Platform::Preferences::Current()->SetString("UICheatsTestBattle_HP", "1");
    Platform::Preferences::Current()->SetString("UICheatsTestBattle_IDDQD", "1");
    ShowPanel();
    ASSERT_TRUE(Toggle("Hp")->IsOn());
    Select("footman");
    Battle::Unit* unit = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    EXPECT_EQ(Panel().HpBars().count(unit), 1u);
    EXPECT_TRUE(unit->DamageModifiers.ContainsKey("iddqd"));

    // Another mode's battle: its units stay bare, and disposals still clean up.
    auto context = std::make_shared<Battle::BattleContext>(*battle_->Context());
    context->Mode = Meta::Modes::BattleMode::Campaign;
    battle_->SetupContext(context);
    ASSERT_EQ(battle_->CurrentBattleMode(), Meta::Modes::BattleMode::Campaign);
    EXPECT_TRUE(Panel().HpBars().empty()) << "the freed battlefield's units lost theirs";
    Battle::Unit* other = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Panel().HpBars().count(other), 0u);
    EXPECT_FALSE(other->DamageModifiers.ContainsKey("iddqd"));
}

TEST_F(UICheatsTestBattleTest, LeavingDuringTheWarCancelsItAndBeforeItReturnsToTheLobby) {
    ShowPanel();
    StartWar();
    ASSERT_TRUE(battle_->IsWarRunning());
    Click("Exit");
    Settle();
    EXPECT_FALSE(At("").ActiveSelf());
    EXPECT_FALSE(battle_->IsWarRunning());
    EXPECT_EQ(battle_->Context()->State, Battle::BattleState::WarFinished);
    auto manager = Client::UIManager::Instance();
    ASSERT_EQ(manager->Activations().size(), 1u) << "the result window opens";
    EXPECT_EQ(manager->Activations()[0].PopupName, "Client.UIPopupBattleResult");

    ShowPanel();
    ASSERT_FALSE(battle_->IsWarRunning());
    Click("Exit");
    Settle();
    EXPECT_EQ(manager->Activations().size(), 1u) << "no result window before the war";
    EXPECT_EQ(Battlefield(), nullptr) << "the battlefield is freed";
    EXPECT_EQ(battle_->Context()->State, Battle::BattleState::WarFinished);
}

TEST_F(UICheatsTestBattleTest, TheGameSpeedControlShowsAndSetsTheTestBattlesFactor) {
    ShowPanel();
    auto* time = Client::GameTimeController::Instance();
    ASSERT_NE(time, nullptr);
    auto slider = At("TimeScale/Slider").GetComponent<Platform::Slider>();
    auto text = At("TimeScale/Button/Caption").GetComponent<Platform::Label>();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "1 without a factor";
    EXPECT_EQ(text->Text(), "1.00");

    // The button shows the slider and stops camera panning meanwhile; moving the slider sets the
    // factor, and the text follows the engine.
    Client::RegisterSettingsAssetTypes();
    Client::RegisterCameraTypes();
    ServiceLocator::Instance().Register<Client::ICameraSettings>(Client::CameraSettings::Create());
    ServiceLocator::Instance().Register<Client::ZoomService>(std::make_shared<Client::ZoomService>());
    ASSERT_NE(Client::MainCameraController::Instance(), nullptr);
    auto movement = Platform::FindComponentOfType<Client::CameraMovement2>(Engine());
    ASSERT_NE(movement, nullptr);
    Click("TimeScale/Button");
    EXPECT_TRUE(At("TimeScale/Slider").ActiveSelf());
    EXPECT_FALSE(movement->Enabled());
    slider->SetValue(2.0f);
    EXPECT_FLOAT_EQ(time->GetModifier(Client::TestBattleService::TimeControlModifier()), 2.0f);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 2.0f);
    EXPECT_EQ(text->Text(), "2.00");

    // Another owner's factor changes the text, and the slider shows only the test battle's.
    int owner = 0;
    time->SetModifier(&owner, "test", 0.5f);
    EXPECT_EQ(text->Text(), "1.00");
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);

    Click("TimeScale/Button");
    EXPECT_FALSE(At("TimeScale/Slider").ActiveSelf());
    EXPECT_TRUE(movement->Enabled());

    // Hiding the panel removes the test battle's factor: the others' speed is left.
    Engine().SetActive(At(""), false);
    EXPECT_FLOAT_EQ(time->GetModifier(Client::TestBattleService::TimeControlModifier()), 1.0f);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 0.5f);
    time->RemoveModifier(&owner);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f);
}

// A derived panel's hooks, wired in code.
class CountingPanel final : public UICheatsTestBattle {
public:
    int Spawned = 0;
    int Created = 0;
    const Model::Configs::IUnit* LastUnit = nullptr;

protected:
    void OnUnitSpawnedAfterBattlefieldClick(const Model::Configs::IUnit* unit, Vector3 position,
                                            CharacterGroup group) override {
        UICheatsTestBattle::OnUnitSpawnedAfterBattlefieldClick(unit, position, group);
        ++Spawned;
        LastUnit = unit;
    }
    void OnUnitCreated(const Battle::EventUnitCreated& event) override {
        UICheatsTestBattle::OnUnitCreated(event);
        ++Created;
    }
};

TEST_F(UICheatsTestBattleTest, ADerivedPanelHearsEveryPlacingClickAndTheUnitsThroughItsHooks) {
    auto& node = Engine().CreateNode("Derived");
    Engine().SetActive(node, false);
    auto add = [this, &node](const std::string& name) -> Platform::SceneNode& {
        auto& child = Engine().CreateNode(name);
        Engine().SetParent(child, &node);
        return child;
    };
    UICheatsTestBattle::Parts parts;
    auto draw = std::make_shared<Client::UIToggle>();
    Engine().AddComponent(add("DrawMode"), draw);
    auto click = std::make_shared<Client::UIButton>();
    Engine().AddComponent(add("Click"), click);
    parts.drawModeToggle = draw;
    parts.battlefieldClickButton = click;
    parts.enemyArmyGallery = add("Gallery").Handle();
    parts.isLoadPlayerFormation = false;
    auto panel = std::make_shared<CountingPanel>();
    panel->SetParts(parts);
    Engine().AddComponent(node, panel);
    Engine().SetActive(node, true);
    EXPECT_EQ(UICheatsTestBattle::Instance(), panel.get()) << "the panel made last";
    draw->SetIsOn(true);

    const Vector3 point = WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f);
    Platform::InputEvent move;
    move.Position = ScreenOf(point);
    Platform::Input::Current()->Inject(move);
    RunFrames(1);
    click->PerformNormalClick();
    EXPECT_EQ(panel->Spawned, 1) << "also without a selection";
    EXPECT_EQ(panel->LastUnit, nullptr);
    EXPECT_EQ(panel->Created, 0);
    Select("archer");
    click->PerformNormalClick();
    EXPECT_EQ(panel->Spawned, 2);
    EXPECT_EQ(panel->LastUnit, &UnitRow("archer"));
    EXPECT_EQ(panel->Created, 1);
}

}  // namespace
}  // namespace DevTools::Tests
