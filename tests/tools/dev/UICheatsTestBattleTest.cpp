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
#include "TestBattlePanelFixture.h"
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
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tools/dev/DevSceneTools.h"
#include "tools/dev/TestBattleFormations.h"
#include "tools/dev/TestBattleGallery.h"
#include "tools/dev/DevPanelKit.h"
#include "config/battle/IUnitStats.h"
#include "config/LocalizationConfig.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIHintGradient.h"
#include "platform/ui/InputField.h"
#include <boost/json.hpp>
#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace DevTools::Tests {
namespace {

using Battle::CharacterGroup;
using Client::ServiceLocator;
using Platform::Vector3;

// Screen pixels straight down onto the ground: a hundred a metre, the screen's origin at
// (-50, -50) in the world.
class GroundRay final : public Client::IBattleCameraRay {
public:
    // The height of the screen point is ignored, and the ray starts 50 above the ground. Pixel
    // (5000, 5000) becomes a ray from (0, 50, 0) straight down, which meets the ground at the
    // world's origin.
    std::optional<Platform::Ray> GetRay(Vector3 screen) const override {
        return Platform::Ray{{screen.x / 100.0f - 50.0f, 50.0f, screen.y / 100.0f - 50.0f}, {0.0f, -1.0f, 0.0f}};
    }
};

// The inverse of GroundRay, so both must keep the same scale and offset: world (4, 0, 0) becomes
// pixel (5400, 5000), and 5400 / 100 - 50 gives 4 again. The world height is dropped.
Platform::Vector2 ScreenOf(Vector3 world) { return {(world.x + 50.0f) * 100.0f, (world.z + 50.0f) * 100.0f}; }

class UICheatsTestBattleTest : public Client::Tests::TestBattleFixture {
protected:
    // The base set-up runs first, since the engine and the services used here come from it. Each
    // Install hands back what was there before, and that is kept so TearDown can restore it for
    // the next test.
    void SetUp() override {
        TestBattleFixture::SetUp();
        DevMenuFixture::RegisterMenuTypes();
        // A file in the test's own temporary directory, so the switches start without stored
        // values and nothing reaches the real preferences.
        preferences_ = std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json");
        previousPreferences_ = Platform::Preferences::Install(preferences_);
        previousRay_ = Client::BattleCameraRay::Install(std::make_shared<GroundRay>());
        previousCamera_ = Client::IMainCameraSource::Install(std::make_shared<Client::SettableMainCameraSource>());
        auth_->SetFlags(8);
        // The location's ground, on the default layer.
        auto& ground = Engine().CreateNode("Ground");
        // Kept so a test can switch the ground off and let a click miss.
        ground_ = &ground;
        auto box = std::make_shared<Platform::BoxCollider>();
        // A box 0.2 high centred at -0.1 has its top face exactly at height 0, where the test
        // points lie. It reaches 100 to each side, beyond the points used here.
        box->SetCenter({0.0f, -0.1f, 0.0f});
        box->SetSize({200.0f, 0.2f, 200.0f});
        Engine().AddComponent(ground, box);
    }
    // Puts the globals back in the reverse order of their installation, and before the base tears
    // down what they may still rely on.
    void TearDown() override {
        Client::IMainCameraSource::Install(previousCamera_);
        Client::BattleCameraRay::Install(previousRay_);
        Platform::Preferences::Install(previousPreferences_);
        TestBattleFixture::TearDown();
    }

    // The menu with its test battle panel shown.
    Platform::SceneNode& ShowPanel() {
        // The menu is built once and reused, so a second call shows the same panel again with its
        // state. A test that destroys the menu has to set menu_ to null, or this would go on with
        // a dead pointer.
        if (menu_ == nullptr) {
            auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
            menu_ = &Engine().Instantiate(*layout);
        }
        // An empty path names the panel's own node. The walk goes through the children whether or
        // not they are active, so a hidden panel is found too.
        Platform::SceneNode& panel = At("");
        Engine().SetActive(panel, true);
        return panel;
    }
    // Walks from the menu's root, one name at a time: "TimeScale/Button" is looked up as Content,
    // Panels, TestBattle, TimeScale, Button. Needs a menu, so ShowPanel comes first. If siblings
    // share a name, the last one is taken.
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
            // EXPECT and not ASSERT, because ASSERT returns without a value and this method must
            // return a reference. On a missing name the test is marked as failed and the last node
            // reached is returned.
            EXPECT_NE(next, nullptr) << name;
            if (next == nullptr) return *node;
            node = next;
            // Drops the name just matched with its slash; after the last name the rest becomes
            // empty and ends the loop.
            rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        }
        return *node;
    }
    UICheatsTestBattle& Panel() { return *At("").GetComponent<UICheatsTestBattle>(); }
    std::shared_ptr<Client::UIToggle> Toggle(const std::string& name) { return At(name).GetComponent<Client::UIToggle>(); }
    void Click(const std::string& name) { At(name).GetComponent<Client::UIButton>()->PerformNormalClick(); }
    // A battlefield click at a world point.
    void ClickAt(Vector3 world) {
        // The button's click carries no position, so the pointer is first moved to the pixel above
        // the world point. The frame between the two lets the input system take the move in before
        // the click is handled.
        Platform::InputEvent move;
        move.EventKind = Platform::InputEvent::Kind::PointerMove;
        move.Position = ScreenOf(world);
        Platform::Input::Current()->Inject(move);
        RunFrames(1);
        Click("BattlefieldClick");
    }
    // Reads the node's own switch and not its parents', so it tells what the panel did to this
    // node even if something above it is hidden.
    bool Shown(const std::string& name) { return At(name).ActiveSelf(); }
    // Counts every unit on the battlefield, the player's loaded formation included, and gives 0
    // once the battlefield has been freed.
    size_t UnitCount() const { return Battlefield() != nullptr ? Battlefield()->Units.size() : 0; }

    std::shared_ptr<Platform::IPreferences> preferences_;
    // This and the two fields below hold what was installed before SetUp, for TearDown to put
    // back.
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<Client::IBattleCameraRay> previousRay_;
    std::shared_ptr<Client::IMainCameraSource> previousCamera_;
    // Not owned: the engine holds the node. Null until the first ShowPanel and again after a test
    // has destroyed the menu.
    Platform::SceneNode* menu_ = nullptr;
    Platform::SceneNode* ground_ = nullptr;
};

TEST_F(UICheatsTestBattleTest, ShowingSetsUpATestBattleWithTheStoredSwitchesAndHidingStoresThem) {
    ShowPanel();
    ASSERT_NE(battle_->Context(), nullptr);
    EXPECT_EQ(battle_->Context()->Mode, Meta::Modes::BattleMode::TestBattle);
    // The context holds the finisher through its interface, so the service is cast to that same
    // interface before the two addresses are compared.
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
    // Both toggles are switched without raising their change, so the "1" stored for them below
    // must have been read from the toggles at the moment of hiding.
    Toggle("DrawMode")->SetStateWithoutNotify(true);
    Engine().SetActive(At(""), false);
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_HP"), "0");
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_IDDQD"), "0");
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_Group"), "1");
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_SquadUnit"), "0");
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_DrawMode"), "1");
    // Unlike the silent switch above, this one raises the change, so a handler still attached
    // would make bars here.
    Toggle("Hp")->SetIsOn(true);
    EXPECT_TRUE(Panel().HpBars().empty()) << "the HP handler is attached only while shown";

    // Shown again: the stored switches come back without raising their change.
    ShowPanel();
    EXPECT_TRUE(Toggle("Group")->IsOn());
    EXPECT_TRUE(Toggle("DrawMode")->IsOn());
    // The toggle was turned on while the panel was hidden, after "0" had been stored. That it
    // reads off again shows that the store wins over the toggle's last state.
    EXPECT_FALSE(Toggle("Hp")->IsOn());
    // The battle settings screen's own return button hides the panel.
    Client::ServiceBus::Instance().Publish(Client::EventReturnedFromBattleSettings{});
    EXPECT_FALSE(At("").ActiveSelf());
}

TEST_F(UICheatsTestBattleTest, InGalleryModeBattlefieldClicksPlaceOrErase) {
    ShowPanel();
    // The button flips gallery mode: this click turns it on, and the same click at the end of the
    // test turns it off again.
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
    // The click lands half a metre beside the unit and still removes it, so erasing works within a
    // reach and needs no exact hit.
    ClickAt(enemyPoint + Vector3{0.5f, 0.0f, 0.0f});
    EXPECT_EQ(UnitCount(), 0u);

    // Draw mode on, group off: an enemy; group on: a player unit.
    Toggle("DrawMode")->SetIsOn(true);
    ClickAt(enemyPoint);
    ASSERT_EQ(UnitCount(), 1u);
    // New units go to the end of the list, so index 0 is the enemy from the first click and index
    // 1 the player unit from the second.
    EXPECT_EQ(Battlefield()->Units[0]->Group, CharacterGroup::Enemy);
    Toggle("Group")->SetIsOn(true);
    ClickAt(playerPoint);
    ASSERT_EQ(UnitCount(), 2u);
    EXPECT_EQ(Battlefield()->Units[1]->Group, CharacterGroup::Player);

    // Squad mode: a troop gives its whole squad, a hero one unit.
    Toggle("SquadUnit")->SetIsOn(true);
    // Four metres away from the unit already placed, to give the squad its own ground. The group
    // toggle is still on, so it joins the player's side.
    ClickAt(playerPoint + Vector3{0.0f, 0.0f, 4.0f});
    const size_t afterSquad = UnitCount();
    // Two units stood before the click, and a single new one would make three. More than three
    // therefore proves a squad of at least two.
    EXPECT_GT(afterSquad, 3u);
    Select("ember_knight");
    ClickAt(playerPoint + Vector3{3.0f, 0.0f, 0.0f});
    // Squad mode is still on, so the single added unit is due to the selected hero and not to the
    // toggle.
    EXPECT_EQ(UnitCount(), afterSquad + 1);
    EXPECT_EQ(Battlefield()->Units.back()->Config->Key(), "ember_knight");

    // A click that hits no ground does nothing.
    Engine().SetActive(*ground_, false);
    // The hero is still selected and draw mode is on, so this click would place a unit if the ray
    // found any ground. The count staying the same shows that the hit on the ground is required.
    ClickAt(playerPoint);
    EXPECT_EQ(UnitCount(), afterSquad + 1);

    Click("EnemyArmy");
    EXPECT_FALSE(UICheatsTestBattle::IsGalleryModeOn());
    EXPECT_FALSE(Client::TestBattleGallerySwitch::IsGalleryModeOn());
    EXPECT_FALSE(Shown("BattlefieldClick"));
}

// The battlefield's tap catcher of gallery mode spans the menu's whole area and no more, wherever
// the menu is dragged, and lies under the menu's frame controls and the panel's own controls.
TEST_F(UICheatsTestBattleTest, TheBattlefieldCatcherCoversTheMenuAreaUnderTheMenusControls) {
    ShowPanel();
    Click("EnemyArmy");
    RunFrames(1);
    // Starts at the menu's root, where At starts inside the test battle panel, because the frame
    // controls lie outside that panel.
    const auto node = [this](const std::string& path) -> Platform::SceneNode& {
        Platform::SceneNode* at = menu_;
        for (size_t from = 0; from < path.size();) {
            // Without a further slash, find gives npos and min cuts it to the path's length. For
            // "Content" the slash is then 7 and the next start 8, past the end, which stops the
            // loop.
            const size_t slash = std::min(path.find('/', from), path.size());
            Platform::SceneNode* next = nullptr;
            for (const auto& child : at->Children()) {
                if (child->Name() == path.substr(from, slash - from)) next = child.get();
            }
            EXPECT_NE(next, nullptr) << path;
            if (next == nullptr) return *at;
            at = next;
            from = slash + 1;
        }
        return *at;
    };
    const auto centre = [](Platform::SceneNode& of) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the rectangle.
        const auto corners = Platform::RectTransform::Of(of)->GetWorldCorners();
        return Platform::Vector2{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    };
    // The topmost node that takes a tap at a screen point.
    const auto topmost = [](Platform::Vector2 at) -> std::string {
        const auto hits = Platform::EventSystem::Current()->RaycastAll(at);
        // The hits come with the topmost first. With no hit the empty name makes the comparison
        // fail with a readable message, where front() on an empty list would be undefined.
        return hits.empty() ? std::string() : hits.front()->Node()->Name();
    };
    // Measured once on the menu's root. The loop drags just the Content node inside it, so this
    // area stays the fixed reference for both positions.
    const auto area = Platform::RectTransform::Of(*menu_)->GetWorldCorners();
    // One position close to the corner and one far from it. The catcher sits below Content and
    // would move along with it, so an offset that is not made up for shows up in the second round
    // at the latest.
    for (const Platform::Vector2 drag : {Platform::Vector2{5.0f, -5.0f}, Platform::Vector2{260.0f, -330.0f}}) {
        SCOPED_TRACE(drag.x);
        Platform::RectTransform::Of(node("Content"))->SetAnchoredPosition(drag);
        // A frame runs between the drag and the measuring, so the catcher can follow the new
        // position first.
        RunFrames(1);
        const auto corners = Platform::RectTransform::Of(At("BattlefieldClick"))->GetWorldCorners();
        // Two opposite corners fix the whole rectangle, so the other two need no check. Half a
        // pixel is allowed for rounding.
        for (const size_t corner : {size_t{0}, size_t{2}}) {
            EXPECT_NEAR(corners[corner].x, area[corner].x, 0.5f);
            EXPECT_NEAR(corners[corner].y, area[corner].y, 0.5f);
        }
        for (const char* control : {"Content/Controls/ShowOrHide", "Content/Controls/ScalePlus",
                                    "Content/Panels/TestBattle/Exit", "Content/Panels/TestBattle/DrawMode"}) {
            // The node hit is known by its bare name, so the path is cut after its last slash:
            // "Content/Controls/ScalePlus" is compared as "ScalePlus".
            EXPECT_EQ(topmost(centre(node(control))), std::string(control).substr(std::string(control).rfind('/') + 1));
        }
        // Beside the menu the battlefield takes the tap.
        EXPECT_EQ(topmost({area[2].x - 10.0f, area[0].y + 10.0f}), "BattlefieldClick");
    }
}

TEST_F(UICheatsTestBattleTest, HealthBarsAndGodModeFollowTheUnitsOfTheTestBattle) {
    // The army is given before the panel is shown, because showing the panel sets up the battle
    // and loads the player's formation into it.
    GivePlayerArmy("ember_knight", 0);
    ShowPanel();
    const size_t own = UnitCount();
    ASSERT_GT(own, 0u);
    Select("footman");
    Battle::Unit* enemy = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    EXPECT_TRUE(Panel().HpBars().empty()) << "the switch is off";

    Toggle("Hp")->SetIsOn(true);
    // Turning the switch on reaches back to the units already standing: the own formation plus the
    // one enemy placed while it was off.
    EXPECT_EQ(Panel().HpBars().size(), own + 1) << "one bar a unit, the player's own formation included";
    for (Battle::Unit* unit : Battlefield()->Units) {
        ASSERT_EQ(Panel().HpBars().count(unit), 1u);
        EXPECT_EQ(Panel().HpBars().at(unit)->Model(), unit);
    }
    // New units get one at once; disposed ones lose it.
    Battle::Unit* second = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 2.0f, 0.0f), CharacterGroup::Enemy);
    EXPECT_EQ(Panel().HpBars().count(second), 1u);
    service_->Erase(WorldPoint(CharacterGroup::Enemy, 2.0f, 0.0f));
    // The unit has been erased, so its pointer serves just as a key for the lookup and must not be
    // followed any more.
    EXPECT_EQ(Panel().HpBars().count(second), 0u);

    // God mode: a resist of 1 under "iddqd" on every unit, so a hit does nothing and shows nothing.
    Toggle("Iddqd")->SetIsOn(true);
    for (Battle::Unit* unit : Battlefield()->Units) {
        ASSERT_TRUE(unit->DamageModifiers.ContainsKey("iddqd"));
        // The cast checks the modifier's type, since another kind stored under the same key would
        // pass the lookup above.
        EXPECT_NE(dynamic_cast<Battle::DamageResistModifier*>(unit->DamageModifiers.Item("iddqd").get()), nullptr);
    }
    Battle::Unit* placed = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 1.0f, 0.0f), CharacterGroup::Enemy);
    EXPECT_TRUE(placed->DamageModifiers.ContainsKey("iddqd")) << "new units are immune at once";
    StartWar();
    // Taken from the list after the war has started, so it is a unit that really stands in the
    // running battle.
    Battle::Unit* target = Battlefield()->Units.back();
    int damaged = 0;
    // Counts the event itself. A count of 0 tells that nothing was raised, which an unchanged
    // health alone would not: a hit worth 0 could still be announced.
    auto probe = target->Damaged.Subscribe([&damaged](Battle::Unit&, const Battle::Damage&) { ++damaged; });
    const FixMath::F64 health = target->Health;
    // The hit of 10 goes straight into the health service, so the test depends neither on an
    // attack nor on time passing.
    ServiceLocator::Instance().GetInstance<Battle::HealthService>()->Damage(
        Battle::Damage(Battlefield()->Units.front(), target, FixMath::F64(10), std::string("Melee"), false, nullptr,
                       FixMath::F64(10), false));
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(target->Health, health);

    Toggle("Iddqd")->SetIsOn(false);
    // The modifier has to go from each unit, both those that stood there when god mode was turned
    // on and the one placed while it was active.
    for (Battle::Unit* unit : Battlefield()->Units) EXPECT_FALSE(unit->DamageModifiers.ContainsKey("iddqd"));
    Toggle("Hp")->SetIsOn(false);
    EXPECT_TRUE(Panel().HpBars().empty());
    (void)enemy;
}

TEST_F(UICheatsTestBattleTest, OutsideTestBattlesNewUnitsGetNeitherBarsNorGodMode) {
    // Stored before the panel is shown, because showing reads the switches from the store. Both
    // are therefore on without a click.
    Platform::Preferences::Current()->SetString("UICheatsTestBattle_HP", "1");
    Platform::Preferences::Current()->SetString("UICheatsTestBattle_IDDQD", "1");
    ShowPanel();
    ASSERT_TRUE(Toggle("Hp")->IsOn());
    Select("footman");
    // The counterpart for the checks below: with the same switches and the same spawn call, a test
    // battle gives the unit its bar and its immunity.
    Battle::Unit* unit = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    EXPECT_EQ(Panel().HpBars().count(unit), 1u);
    EXPECT_TRUE(unit->DamageModifiers.ContainsKey("iddqd"));

    // Another mode's battle: its units stay bare, and disposals still clean up.
    auto context = std::make_shared<Battle::BattleContext>(*battle_->Context());
    // The context is a copy that differs in its mode alone, so the mode must be what keeps the
    // later unit bare. The context of the running battle is left untouched.
    context->Mode = Meta::Modes::BattleMode::Campaign;
    battle_->SetupContext(context);
    ASSERT_EQ(battle_->CurrentBattleMode(), Meta::Modes::BattleMode::Campaign);
    // Setting up the new context frees the old battlefield. The bars of its units have to go
    // although the mode is no longer the test battle's, or they would point at freed units.
    EXPECT_TRUE(Panel().HpBars().empty()) << "the freed battlefield's units lost theirs";
    Battle::Unit* other = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    ASSERT_NE(other, nullptr);
    // The switches are still on and the panel is still shown, so the mode alone decides here.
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
    // The size is asserted and not just expected, since the next line reads the first entry.
    ASSERT_EQ(manager->Activations().size(), 1u) << "the result window opens";
    EXPECT_EQ(manager->Activations()[0].PopupName, "Client.UIPopupBattleResult");

    // Showing the panel again sets up another battle, this time left before its war begins.
    ShowPanel();
    ASSERT_FALSE(battle_->IsWarRunning());
    Click("Exit");
    Settle();
    // The list still holds the entry from the first exit, so a count of 1 means that this exit
    // added none.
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
    // With no factor set the slider stands at the neutral 1, so showing the panel does not change
    // the speed.
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "1 without a factor";
    EXPECT_EQ(text->Text(), "1.00");

    // The button shows the slider and stops camera panning meanwhile; moving the slider sets the
    // factor, and the text follows the engine.
    Client::RegisterSettingsAssetTypes();
    Client::RegisterCameraTypes();
    // The camera's settings and zoom service go into the locator before the controller is asked
    // for, and the movement component is looked up after that. Keep this order.
    ServiceLocator::Instance().Register<Client::ICameraSettings>(Client::CameraSettings::Create());
    ServiceLocator::Instance().Register<Client::ZoomService>(std::make_shared<Client::ZoomService>());
    ASSERT_NE(Client::MainCameraController::Instance(), nullptr);
    auto movement = Platform::FindComponentOfType<Client::CameraMovement2>(Engine());
    ASSERT_NE(movement, nullptr);
    Click("TimeScale/Button");
    EXPECT_TRUE(At("TimeScale/Slider").ActiveSelf());
    EXPECT_FALSE(movement->Enabled());
    slider->SetValue(2.0f);
    // The factor is stored under the test battle's own key, apart from the factors of other
    // owners, so each can be changed or removed by itself.
    EXPECT_FLOAT_EQ(time->GetModifier(Client::TestBattleService::TimeControlModifier()), 2.0f);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 2.0f);
    EXPECT_EQ(text->Text(), "2.00");

    // Another owner's factor changes the text, and the slider shows only the test battle's.
    int owner = 0;
    // Factors are told apart by the owner's address, so a local variable will do as a key. They
    // multiply: 2.0 from the slider times 0.5 gives the engine's 1.0 and the text "1.00", while
    // the slider keeps its own 2.0.
    time->SetModifier(&owner, "test", 0.5f);
    EXPECT_EQ(text->Text(), "1.00");
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);

    Click("TimeScale/Button");
    EXPECT_FALSE(At("TimeScale/Slider").ActiveSelf());
    EXPECT_TRUE(movement->Enabled());

    // Hiding the panel removes the test battle's factor: the others' speed is left.
    Engine().SetActive(At(""), false);
    // A key without a factor reads as 1. With the test battle's 2.0 gone, the other owner's 0.5 is
    // what remains of the product.
    EXPECT_FLOAT_EQ(time->GetModifier(Client::TestBattleService::TimeControlModifier()), 1.0f);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 0.5f);
    // The key is the address of a local variable, so the factor has to be taken out before the
    // test ends. The controller would otherwise keep a key to a variable that no longer exists,
    // and a slowed clock.
    time->RemoveModifier(&owner);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f);
}

// A derived panel's hooks, wired in code.
class CountingPanel final : public UICheatsTestBattle {
public:
    // Counts placing clicks and not units: a click without a selection raises it although nothing
    // appears.
    int Spawned = 0;
    // Counts units that really came to be, as told by the battle's own event.
    int Created = 0;
    // Borrowed from the configuration and not owned. Null before the first click and after a click
    // without a selection.
    const Model::Configs::IUnit* LastUnit = nullptr;

protected:
    // Called for a battlefield click in draw mode, with a null unit if none is selected. The base
    // runs first so the panel's own work is done before the count goes up.
    void OnUnitSpawnedAfterBattlefieldClick(const Model::Configs::IUnit* unit, Vector3 position,
                                            CharacterGroup group) override {
        UICheatsTestBattle::OnUnitSpawnedAfterBattlefieldClick(unit, position, group);
        ++Spawned;
        LastUnit = unit;
    }
    // The base must be called as well, or the derived panel would lose what the base does for a
    // new unit.
    void OnUnitCreated(const Battle::EventUnitCreated& event) override {
        UICheatsTestBattle::OnUnitCreated(event);
        ++Created;
    }
};

TEST_F(UICheatsTestBattleTest, ADerivedPanelHearsEveryPlacingClickAndTheUnitsThroughItsHooks) {
    auto& node = Engine().CreateNode("Derived");
    // The node is switched off before the panel is added, so the panel does not start until its
    // parts are wired and the node is switched on below.
    Engine().SetActive(node, false);
    // Makes a named child of the panel's node for one control and returns it, so that a component
    // can be added to it.
    auto add = [this, &node](const std::string& name) -> Platform::SceneNode& {
        auto& child = Engine().CreateNode(name);
        Engine().SetParent(child, &node);
        return child;
    };
    // Just the parts this test needs are filled in. The others keep their defaults, so the panel
    // also has to start without toggles for bars or god mode.
    UICheatsTestBattle::Parts parts;
    auto draw = std::make_shared<Client::UIToggle>();
    Engine().AddComponent(add("DrawMode"), draw);
    auto click = std::make_shared<Client::UIButton>();
    Engine().AddComponent(add("Click"), click);
    parts.drawModeToggle = draw;
    parts.battlefieldClickButton = click;
    parts.enemyArmyGallery = add("Gallery").Handle();
    // Without the player's formation no unit is created at the start, which keeps the count of
    // created units at 0 until the second click.
    parts.isLoadPlayerFormation = false;
    auto panel = std::make_shared<CountingPanel>();
    // The parts go in before the panel joins the engine and its node is switched on, as the panel
    // attaches to its controls when it is shown.
    panel->SetParts(parts);
    Engine().AddComponent(node, panel);
    Engine().SetActive(node, true);
    EXPECT_EQ(UICheatsTestBattle::Instance(), panel.get()) << "the panel made last";
    draw->SetIsOn(true);

    const Vector3 point = WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f);
    Platform::InputEvent move;
    move.Position = ScreenOf(point);
    Platform::Input::Current()->Inject(move);
    // The click handler reads the pointer's position, so the injected move needs a frame to arrive
    // first.
    RunFrames(1);
    click->PerformNormalClick();
    // The hook runs even though there is nothing to place, so a derived panel has to cope with a
    // null unit.
    EXPECT_EQ(panel->Spawned, 1) << "also without a selection";
    EXPECT_EQ(panel->LastUnit, nullptr);
    EXPECT_EQ(panel->Created, 0);
    Select("archer");
    // The pointer has not moved since, so a second click at the same point needs no new input
    // event.
    click->PerformNormalClick();
    EXPECT_EQ(panel->Spawned, 2);
    // Compares addresses: the hook gets the configuration's own row and not a copy of it.
    EXPECT_EQ(panel->LastUnit, &UnitRow("archer"));
    EXPECT_EQ(panel->Created, 1);
}

// The bundled rows with a few changes: a troop without its enemy template, one without a
// name, equal orders, a hidden hero, one with a negative order, one without a skin and one
// whose skin has no battle template.
class UICheatsTestBattleGalleryTest : public UICheatsTestBattleTest {
protected:
    // Each table is read as JSON, changed and set again as text, so the gallery reads the changed
    // rows like any others. The changes must be in place before the panel is shown, because the
    // gallery is filled from them.
    void PrepareTables() override {
        auto troops = TestBattlePanelFixture::BundledRows("troops");
        troops["wolf"].as_object().erase("EnemyTemplate");
        troops["footman"].as_object().erase("Name");
        // Gives the raider the same order as the footman, so the listing has a tie to settle.
        troops["raider"].as_object()["Order"] = 1;
        config_.SetTable("troops", boost::json::serialize(troops));
        auto heroes = TestBattlePanelFixture::BundledRows("hero");
        // A negative order keeps a hero out of the gallery, in contrast to the hidden heroes,
        // which are listed.
        heroes["ash_mage"].as_object()["Order"] = -1;
        heroes["tide_caller"].as_object().erase("PrimarySkinId");
        config_.SetTable("hero", boost::json::serialize(heroes));
        auto skins = TestBattlePanelFixture::BundledRows("heroSkin");
        // Here the change is in the skin's row and not in the hero's: cinder_warden drops out
        // because its skin cannot be shown in battle.
        skins["cinder_warden_default"].as_object().erase("BattleTemplate");
        config_.SetTable("heroSkin", boost::json::serialize(skins));
    }
    // One key for each group, taken from its first level. An empty group gives an empty text and
    // is not skipped, so the indexes stay the same as in the content.
    static std::vector<std::string> Keys(const std::vector<UICheatsTestBattleLineElementDataGroup>& content) {
        std::vector<std::string> keys;
        for (const auto& group : content) keys.push_back(group.Data.empty() ? "" : group.Data.front().Unit->Key());
        return keys;
    }
    // The reference points into the panel's own list, so copy the group before changing it. For an
    // unknown key the test is marked as failed and the first group is returned, which needs a list
    // that is not empty.
    const UICheatsTestBattleLineElementDataGroup& GroupOf(const std::string& key) {
        for (const auto& group : Panel().Content()) {
            if (!group.Data.empty() && group.Data.front().Unit->Key() == key) return group;
        }
        ADD_FAILURE() << key;
        return Panel().Content().front();
    }
    // The lines are named by their index from 0, so Line(0) looks for "Line0".
    std::shared_ptr<UICheatsTestBattleLine> Line(int32_t index) {
        return At("Gallery/List/Content/Line" + std::to_string(index)).GetComponent<UICheatsTestBattleLine>();
    }
    std::shared_ptr<UICheatsTestBattleLineElement> Card(int32_t line, int32_t card) {
        // The line holds its cards weakly. A card that is gone comes back as null, and the index
        // is not checked, so callers stay within the line's five cards.
        return Line(line)->Items()[static_cast<size_t>(card)].lock();
    }
    static void Touch(UICheatsTestBattleLineElement& card) {
        Platform::PointerEventData data;
        // Pressing down is enough to select a card; no release or click follows.
        card.OnPointerDown(data);
    }
};

TEST_F(UICheatsTestBattleGalleryTest, ListsTroopsWithBothTemplatesThenHeroesWithABattleSkinEachByOrder) {
    ShowPanel();
    const auto keys = Keys(Panel().Content());
    // Gives the index of a key, or the number of keys if it is missing. The checks for missing
    // rows rely on this.
    const auto position = [&keys](const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) - keys.begin();
    };
    // Guards the three fixed indexes read right after it.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "footman");
    EXPECT_EQ(keys[1], "raider") << "an equal order keeps table order";
    EXPECT_EQ(keys[2], "archer");
    for (const char* missing : {"wolf", "ash_mage", "tide_caller", "cinder_warden"}) {
        EXPECT_EQ(position(missing), static_cast<long>(keys.size())) << missing;
    }
    EXPECT_LT(position("rift_stalker"), position("ember_knight")) << "every troop before the heroes";
    EXPECT_EQ(position("ember_knight") + 1, position("marsh_toad")) << "hidden heroes are listed";
    EXPECT_LT(position("storm_leaper"), position("dusk_huntress"));
    int32_t lastOrder = std::numeric_limits<int32_t>::min();
    // ember_knight is the first hero, so this loop runs over the troops alone. The heroes start
    // again with orders of their own and would break the rising sequence.
    for (size_t i = 0; i < static_cast<size_t>(position("ember_knight")); ++i) {
        const int32_t order = Panel().Content()[i].Data.front().Unit->Order();
        EXPECT_GE(order, lastOrder) << keys[i];
        lastOrder = order;
    }
    // One entry per level in level order; the caption is the name, or the key without one.
    const auto& footman = Panel().Content().front();
    EXPECT_EQ(footman.Title, "footman");
    // One entry for each level, so index 0 holds level 1 and index 4 holds level 5.
    ASSERT_EQ(footman.Data.size(), UnitRow("footman").LevelStats().Count());
    EXPECT_EQ(footman.Data[0].Stats->Level(), 1);
    EXPECT_EQ(footman.Data[4].Stats->Level(), 5);
    EXPECT_EQ(GroupOf("raider").Title, UnitRow("raider").NameRef()->Value());
}

TEST_F(UICheatsTestBattleGalleryTest, WithoutTroopsTheGalleryListsHeroesOnly) {
    auto& node = Engine().CreateNode("HeroesOnly");
    Engine().SetActive(node, false);
    // The toggles, buttons and the gallery stay unwired, so this also shows that the content is
    // built without any view for it.
    UICheatsTestBattle::Parts parts;
    parts.isShowTroopsInPanel = false;
    parts.isLoadPlayerFormation = false;
    auto panel = std::make_shared<UICheatsTestBattle>();
    panel->SetParts(parts);
    Engine().AddComponent(node, panel);
    Engine().SetActive(node, true);
    const auto keys = Keys(panel->Content());
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), "ember_knight");
    // Checks each key, not just the first, so a troop anywhere in the list would fail.
    for (const auto& key : keys) EXPECT_EQ(UnitRow(key).SquadType(), Meta::Army::SquadType::HERO) << key;
}

TEST_F(UICheatsTestBattleGalleryTest, LinesShowTheirFirstLevelsAndCardsSelectWithOneMarker) {
    ShowPanel();
    EXPECT_TRUE(At("Gallery/List/Content/Line0").ActiveSelf());
    EXPECT_EQ(At("Gallery/List/Content/Line0/Title").GetComponent<Platform::Label>()->Text(), "footman");
    // More levels than cards: the first ones; fewer: the spare cards are hidden.
    auto line = Line(0);
    // Replaces what the first line shows without touching the panel's content. The lancer has more
    // levels than the line has cards.
    line->SetContent(GroupOf("lancer"));
    ASSERT_EQ(line->Items().size(), 5u);
    for (int32_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(Card(0, i)->IsVisible());
        // Card i stands for level i + 1, so the five cards show levels 1 to 5 and the higher
        // levels are left out.
        EXPECT_EQ(Card(0, i)->ContentSquad(), (Meta::Army::SquadData(0, "lancer", i + 1, 0)));
    }
    // Every shipped unit has ten levels: a line cut to the first one.
    auto single = GroupOf("rift_stalker");
    // The group was copied by auto, so cutting it to its first level leaves the panel's own list
    // whole.
    single.Data.erase(single.Data.begin() + 1, single.Data.end());
    line->SetContent(single);
    EXPECT_TRUE(Card(0, 0)->IsVisible());
    for (int32_t i = 1; i < 5; ++i) EXPECT_FALSE(Card(0, i)->IsVisible()) << i;
    line->SetContent(GroupOf("archer"));

    auto first = Card(0, 1);
    // A card in another line on purpose: the marker must move between lines and not just within
    // one.
    auto second = Card(1, 3);
    Touch(*first);
    EXPECT_TRUE(first->IsMarked());
    EXPECT_EQ(UICheatsTestBattleLineElement::SelectedView(), first.get());
    // The line was refilled with archer levels, so its second card selects archer at level 2. The
    // selection follows what the card shows now and not what the line held at first.
    EXPECT_EQ(service_->CurrentUnit(), &UnitRow("archer"));
    EXPECT_EQ(service_->CurrentStats()->Level(), 2);
    Touch(*second);
    EXPECT_FALSE(first->IsMarked());
    EXPECT_TRUE(second->IsMarked());
    // The second line still shows the second group of the content, and its card with index 3
    // stands for level 4.
    EXPECT_EQ(service_->CurrentUnit(), Panel().Content()[1].Data.front().Unit);
    EXPECT_EQ(service_->CurrentStats()->Level(), 4);
    Touch(*second);
    // A second touch on the marked card keeps it selected; it does not work as a switch.
    EXPECT_TRUE(second->IsMarked());
    EXPECT_EQ(service_->CurrentStats()->Level(), 4);
    // The view shows another line: the marker stays with it, the selection with the service.
    Line(1)->SetContent(GroupOf("lancer"));
    // The marker belongs to the card object, while the chosen unit is held by the service.
    // Refilling the line therefore changes neither, even though the marked card now shows another
    // unit.
    EXPECT_TRUE(second->IsMarked());
    Engine().SetActive(At(""), false);
    EXPECT_EQ(service_->CurrentStats()->Level(), 4) << "the selection survives hiding";
}

class UICheatsTestBattleFormationsTest : public UICheatsTestBattleTest {
protected:
    // Puts the name into the window's input field, where Add and Remove read it.
    void Type(const std::string& name) {
        At("FormationWindow/Name").GetComponent<Platform::InputField>()->SetText(name);
    }
    void Press(const std::string& button) { Click("FormationWindow/" + button); }
    // Gives the text of the first hint view found, or an empty text if there is none. The two
    // frames let a hint that was just requested appear before it is read.
    std::string HintText() {
        RunFrames(2);
        const auto hints = Platform::FindComponentsOfType<Client::UIHintGradient>(Engine());
        if (hints.empty()) return "";
        std::string found;
        // A std::function and not auto, because the lambda calls itself for the children.
        std::function<void(const Platform::SceneNode&)> walk = [&](const Platform::SceneNode& node) {
            // The walk does not stop at a match, so if several labels are named "Text" the last
            // one visited counts.
            if (node.Name() == "Text" && node.GetComponent<Platform::Label>()) found = node.GetComponent<Platform::Label>()->Text();
            for (const auto& child : node.Children()) walk(*child);
        };
        walk(*hints.front()->Node());
        return found;
    }
    // The hint view exists from the frames after a first hint.
    void WarmHint() {
        // A throwaway hint that brings the view into being, so the first hint a test reads is
        // already shown by an existing view.
        DevPanelKit::ShowHint("-");
        RunFrames(2);
    }
    UICheatsTestBattleFormationsElement& Row(const std::string& name) {
        for (const auto& child : At("FormationWindow/Rows").Children()) {
            auto row = child->GetComponent<UICheatsTestBattleFormationsElement>();
            // Hidden rows are passed over before their formation is read, since they do not stand
            // for a listed one.
            if (child->ActiveSelf() && row->Formation().FormationName == name) return *row;
        }
        ADD_FAILURE() << name;
        // Just to have a reference to return after the failure is recorded; it needs at least one
        // row node, even a hidden one.
        return *At("FormationWindow/Rows").Children().front()->GetComponent<UICheatsTestBattleFormationsElement>();
    }
    // The names as the window shows them, from top to bottom. Compared with Names, they tell
    // whether the view has followed the panel's list.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const auto& child : At("FormationWindow/Rows").Children()) {
            if (!child->ActiveSelf()) continue;
            names.push_back(child->GetComponent<UICheatsTestBattleFormationsElement>()->Formation().FormationName);
        }
        return names;
    }
    // The names as the panel holds them, in the order they were added.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& formation : Panel().Formations()) names.push_back(formation.FormationName);
        return names;
    }
    // Counts the units placed through the service, over both sides. UnitCount differs in that it
    // counts whatever stands on the battlefield.
    size_t SpawnedCount() const {
        size_t count = 0;
        for (auto&& [group, units] : service_->Spawned()) count += units.size();
        return count;
    }
};

TEST_F(UICheatsTestBattleFormationsTest, AddsRemovesAndClearsWithTheFixedHints) {
    ShowPanel();
    WarmHint();
    EXPECT_FALSE(Shown("FormationWindow"));
    Click("Formations");
    EXPECT_TRUE(Shown("FormationWindow"));

    Type("");
    Press("Add");
    EXPECT_EQ(HintText(), "Нельзя создать формацию без названия!");
    Type("Empty");
    Press("Add");
    // Nothing had been placed, and the formation is still accepted: a name is all that Add asks
    // for.
    ASSERT_EQ(Panel().Formations().size(), 1u);
    EXPECT_TRUE(Panel().Formations()[0].Player.empty());
    EXPECT_TRUE(Panel().Formations()[0].Enemy.empty());

    // Level 2 and not the default, so the check of the saved level below cannot pass by accident.
    Select("footman", 2);
    const Vector3 enemyPoint = WorldPoint(CharacterGroup::Enemy, 1.0f, 0.0f);
    service_->SpawnSquad(enemyPoint, CharacterGroup::Enemy);
    Select("ember_knight");
    service_->Spawn(WorldPoint(CharacterGroup::Player, 0.0f, 0.0f), CharacterGroup::Player);
    // The whole squad of footmen plus one hero. It is counted rather than written out, so the test
    // does not depend on the squad's size.
    const size_t placed = SpawnedCount();
    Type("Front");
    Press("Add");
    // Adding the same name again is refused with a hint, and the first formation stays as it was.
    Type("Front");
    Press("Add");
    EXPECT_EQ(HintText(), "Формация с таким названием уже есть!");
    Type("front");
    Press("Add");
    // The expected list stands in parentheses because the macro would otherwise split it at the
    // commas between its braces. Add compares names exactly, while Remove below ignores case.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Empty", "Front", "front"})) << "names differing in case are both kept";
    EXPECT_EQ(RowNames(), Names());
    // A reference into the panel's list, used just until the first successful Remove, which may
    // move the entries.
    const auto& front = Panel().Formations()[1];
    ASSERT_EQ(front.Player.size(), 1u);
    EXPECT_EQ(front.Player[0].UnitKey, "ember_knight");
    EXPECT_EQ(front.Player[0].UnitLevel, 1);
    EXPECT_EQ(front.Player.size() + front.Enemy.size(), placed) << "squads are saved unit by unit";
    EXPECT_EQ(front.Enemy[0].UnitKey, "footman");
    EXPECT_EQ(front.Enemy[0].UnitLevel, 2);
    // The saved position is the unit's fixed-point position turned into engine floats. Converting
    // it the same way here gives the same bits, so plain equality works.
    EXPECT_EQ(front.Enemy[0].Position, Client::F64Convert::ToEngine(service_->Spawned().Item(CharacterGroup::Enemy)[0]->Position));

    Type("");
    Press("Remove");
    EXPECT_EQ(HintText(), "Не указано название!");
    Type("back");
    Press("Remove");
    EXPECT_EQ(HintText(), "Формация не найдена!");
    // "FRONT" fits both "Front" and "front" when case is ignored. The one added first goes, which
    // leaves "front" in the list.
    Type("FRONT");
    Press("Remove");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Empty", "front"})) << "the first match under case folding";
    Type("front");
    Press("Remove");
    Type("Empty");
    Press("Remove");
    EXPECT_TRUE(RowNames().empty());

    Press("Clear");
    // Clear works on the placed units; the formations were already removed one by one above.
    EXPECT_EQ(SpawnedCount(), 0u);
    EXPECT_EQ(UnitCount(), 0u) << "the hand-placed units leave the battlefield";
    EXPECT_EQ(preferences_->GetString("Formations_Key"), "") << "written only on hiding";
    Engine().SetActive(At(""), false);
    // Hiding writes the list even when it is empty, so an emptied list replaces whatever was
    // stored before.
    EXPECT_EQ(preferences_->GetString("Formations_Key"), "[]");
}

TEST_F(UICheatsTestBattleFormationsTest, AStoredFormationComesBackAfterARestartAndIsApplied) {
    ShowPanel();
    WarmHint();
    // Added before any unit is placed, so it is stored with both sides empty and can later be
    // applied as a snapshot that just clears.
    Type("Nothing");
    Press("Add");
    Select("archer", 3);
    const Vector3 enemyPoint = WorldPoint(CharacterGroup::Enemy, 1.0f, 0.0f);
    service_->Spawn(enemyPoint, CharacterGroup::Enemy);
    Select("footman");
    service_->Spawn(WorldPoint(CharacterGroup::Player, 2.0f, 0.0f), CharacterGroup::Player);
    Type("Saved");
    Press("Add");
    Engine().SetActive(At(""), false);
    const std::string stored = preferences_->GetString("Formations_Key");
    // rfind with position 0 finds the text at the very start or not at all, so this checks a
    // prefix. It ends before the first coordinate, whose digits the test leaves open. The player's
    // side is written first although the enemy was placed first.
    EXPECT_EQ(stored.rfind(R"([{"FormationName":"Nothing","Player":[],"Enemy":[]},{"FormationName":"Saved","Player":[{"UnitKey":"footman","UnitLevel":1,"Position":{"x":)", 0), 0u)
        << stored;

    // A new menu reads the store at its creation.
    Engine().Destroy(*menu_);
    // Makes ShowPanel build a second menu, as after a restart. With the old pointer it would show
    // a destroyed node.
    menu_ = nullptr;
    RunFrames(1);
    ShowPanel();
    WarmHint();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Nothing", "Saved"}));
    service_->ClearSpawn();
    Select("raider");
    // A unit that is in neither formation, placed so that applying has something to clear away.
    service_->Spawn(WorldPoint(CharacterGroup::Player, 3.0f, 0.0f), CharacterGroup::Player);
    Row("Saved").OnApplyClicked();
    EXPECT_EQ(HintText(), "Формация применена!");
    const auto& enemy = service_->Spawned().Item(CharacterGroup::Enemy);
    const auto& player = service_->Spawned().Item(CharacterGroup::Player);
    ASSERT_EQ(enemy.size(), 1u);
    ASSERT_EQ(player.size(), 1u);
    EXPECT_EQ(enemy[0]->Config->Key(), "archer");
    EXPECT_EQ(enemy[0]->Stats->Level(), 3);
    // The position went through fixed-point numbers and text, so a small difference is allowed:
    // 1e-6 squared is a distance of 0.001.
    EXPECT_LT((Client::F64Convert::ToEngine(enemy[0]->Position) - enemyPoint).SqrMagnitude(), 1e-6f);
    EXPECT_EQ(player[0]->Config->Key(), "footman") << "the units placed before are cleared";
    // The empty snapshot only clears.
    Row("Nothing").OnApplyClicked();
    EXPECT_EQ(SpawnedCount(), 0u);
}

TEST_F(UICheatsTestBattleFormationsTest, StoredTextsThatDoNotReadGiveNoFormations) {
    // Readable JSON, but not a list. It is stored before the panel is shown because the formations
    // are read when the menu is created.
    preferences_->SetString("Formations_Key", "null");
    ShowPanel();
    EXPECT_TRUE(Panel().Formations().empty());
    Engine().Destroy(*menu_);
    menu_ = nullptr;
    // A list this time, but with a number where the player's units should be, so reading fails
    // inside an entry and not at the outer level.
    preferences_->SetString("Formations_Key", "[{\"Player\": 3}]");
    ShowPanel();
    EXPECT_TRUE(Panel().Formations().empty());
    bool named = false;
    // Searches the whole console rather than its last line, as later set-up may have written more.
    for (const auto& line : Engine().ConsoleLines()) named = named || line.Text.find("Formations_Key") != std::string::npos;
    EXPECT_TRUE(named) << "the error names the key";
    // The gallery is filled although the formations could not be read, so the error stays within
    // the formations.
    EXPECT_FALSE(Panel().Content().empty()) << "the set-up goes on";
}

}  // namespace
}  // namespace DevTools::Tests
