// The developer overlays over units with views: a health bar with its rising numbers from its
// own pool, and a hero's cooldown bar, from the shipped sandbox templates.

#include "client/battle/runtime/UIUnitHpBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../views/ViewsFixture.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/setup/Formation.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnit.h"
#include "client/battle/runtime/RuntimeTypes.h"
#include "client/battle/runtime/UIHeroCooldownBar.h"
#include "client/battle/views/UnitView.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/battle/IUnitStats.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Client::Tests {
namespace {

using Battle::CharacterGroup;
using FixMath::F64;

// Finds a node by a slash-separated path of child names and returns its component C. The root's
// own name is not part of the path. For "Rise/Amount" the first pass takes "Rise" and moves start
// to 5, the second finds no slash, takes "Amount" and sets start to the length, 11, which ends the
// loop. The result is null when a name is not found or the last node has no C.
template <class C>
std::shared_ptr<C> Below(Platform::SceneNode& root, const std::string& path) {
    Platform::SceneNode* node = &root;
    size_t start = 0;
    while (start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : node->Children()) {
            // There is no break, so among siblings with the same name the last one wins.
            if (child->Name() == name) next = child.get();
        }
        if (next == nullptr) return nullptr;
        node = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return node->GetComponent<C>();
}

// Puts overlays under one root node and replaces the main camera source with a settable one, so
// that screen positions can be computed by hand. The helpers build units, bars and hits; the tests
// then read the resulting labels, sliders and images back through Below.
class UIUnitHpBarTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        Platform::RegisterPlatformUiComponentTypes();
        RegisterBattleRuntimeTypes();
        camera_ = std::make_shared<SettableMainCameraSource>();
        // The two offsets differ, so an overlay that mixed up x and y would land in the wrong
        // place and fail.
        camera_->Offset = {100.0f, 200.0f};
        // Install returns the source that was in place, which is kept so that TearDown can put it
        // back.
        previousCamera_ = IMainCameraSource::Install(camera_);
        root_ = &Engine().CreateNode("Overlay");
    }
    void TearDown() override {
        // The installed source outlives a single test, so the former one is restored before the
        // base fixture is torn down.
        IMainCameraSource::Install(previousCamera_);
        ViewsFixture::TearDown();
    }

    // Instantiates a template under the overlay root. The path must name a node template, since
    // the cast result is dereferenced directly.
    Platform::SceneNode& Make(const std::string& templatePath) {
        auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource(templatePath));
        return Engine().Instantiate(*original, root_);
    }
    // Hands back both the node, through the parameter, and its bar component. Tests need the node
    // to look up child elements and to hide or destroy the bar.
    std::shared_ptr<UIUnitHpBar> Bar(Platform::SceneNode*& node) {
        node = &Make("dev/TestBattleHpBarPlayer");
        return node->GetComponent<UIUnitHpBar>();
    }
    // The rising numbers shown under the bar, in creation order.
    static std::vector<Platform::SceneNode*> Numbers(Platform::SceneNode& bar) {
        std::vector<Platform::SceneNode*> shown;
        for (const auto& child : Below<Platform::RectTransform>(bar, "Numbers")->Node()->Children()) {
            // Numbers that have gone back to the pool remain children but are inactive, so the
            // child count can be larger than the count shown.
            if (child->ActiveSelf()) shown.push_back(child.get());
        }
        return shown;
    }
    static std::string TextOf(Platform::SceneNode& number) { return Below<Platform::Label>(number, "Rise/Amount")->Text(); }
    std::shared_ptr<const Platform::Sprite> SpriteOf(Platform::SceneNode& number) {
        return Below<Platform::Image>(number, "Rise/Icon")->GetSprite();
    }
    // Tests compare the returned pointer with the one an icon holds, so this relies on a repeated
    // load of one path giving the same sprite object.
    std::shared_ptr<const Platform::Sprite> Sprite(const std::string& name) {
        return std::dynamic_pointer_cast<const Platform::Sprite>(Engine().LoadResource("Art/UI/TestBattle/" + name));
    }
    // A unit with its view and 100 of 100 health.
    // beforeView runs on the unit before its view binds (states the view's elements follow).
    Battle::Unit& Fighter(const std::string& key, CharacterGroup group = CharacterGroup::Player,
                          const std::function<void(Battle::Unit&)>& beforeView = {}) {
        auto& unit = AddUnit(key, group);
        // Level 1 stats are filled in only if the unit came without any. This precedes beforeView,
        // whose callback may read the stats to find the active ability.
        if (!unit.Stats) unit.Stats = Battle::UnownedStats(unit.Config->LevelStats().Item(1));
        if (beforeView) beforeView(unit);
        ViewOf(unit);
        // Health is set after the view is bound, so the 100 of 100 holds whatever the stats or the
        // binding put there.
        unit.MaxHealth = F64(100);
        unit.Health = F64(100);
        unit.SetIsActive(true);
        return unit;
    }
    // The first hero whose first level has an active ability.
    static std::string ActiveHeroKey() {
        auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
        for (auto&& entry : *configs->HeroTable()) {
            const auto& levels = entry.second->LevelStats();
            // The key is tested before Item(1) is read, so a hero without a first level is passed
            // over.
            if (levels.ContainsKey(1) && levels.Item(1)->ActiveAbility() != nullptr) return entry.first;
        }
        return {};
    }
    Battle::HealthService& Health() { return *ServiceLocator::Instance().GetInstance<Battle::HealthService>(); }
    // A hit from a unit of the other side; not a default attack, so it never misses.
    Battle::Damage Hit(Battle::Unit& target, F64 amount, const char* type) {
        // A reference to the field, so the attacker created on the first hit is stored there and
        // reused by later hits on the same side. A Player target picks enemyAttacker_, any other
        // target playerAttacker_.
        Battle::Unit*& source = target.Group == CharacterGroup::Player ? enemyAttacker_ : playerAttacker_;
        if (source == nullptr) {
            source = &AddUnit("footman", target.Group == CharacterGroup::Player ? CharacterGroup::Enemy : CharacterGroup::Player);
        }
        return Battle::Damage(source, &target, amount, std::string(type), false, nullptr, amount, false);
    }
    // Plain pointers to units made by AddUnit, named for the side the attacker stands on. They
    // start null in each test, because the framework builds a new fixture object for every one.
    Battle::Unit* playerAttacker_ = nullptr;
    Battle::Unit* enemyAttacker_ = nullptr;

    std::shared_ptr<SettableMainCameraSource> camera_;
    std::shared_ptr<IMainCameraSource> previousCamera_;
    Platform::SceneNode* root_ = nullptr;
};

TEST_F(UIUnitHpBarTest, TheBarShowsTheHealthShareAndValueAndFollowsTheView) {
    auto& unit = Fighter("footman");
    // Set before the bar is bound: 30 of 120 must show as 0.25 at once, without any health event.
    unit.MaxHealth = F64(120);
    unit.Health = F64(30);
    Platform::SceneNode* node = nullptr;
    auto bar = Bar(node);
    bar->SetModel(&unit);
    EXPECT_FLOAT_EQ(Below<Platform::Slider>(*node, "Slider")->Value(), 0.25f);
    EXPECT_EQ(Below<Platform::Label>(*node, "Hp")->Text(), "30");
    // The anchored position is the view's world x and y plus the camera offset of 100 and 200.
    const Platform::Vector3 world = ViewOf(unit).Node()->GetTransform().Position();
    EXPECT_EQ(node->GetComponent<Platform::RectTransform>()->AnchoredPosition(),
              (Platform::Vector2{world.x + 100.0f, world.y + 200.0f}));

    // Every health modifier event refreshes it while shown, whichever unit it names.
    auto& other = Fighter("footman");
    // 60 of 120 gives 0.5. The event names the other unit, yet the values shown must still be
    // those of the bound one.
    unit.Health = F64(60);
    BusEvents::Units::Modifiers::EventUnitHealthModifier event(&other, true);
    ServiceBus::Instance().Publish(event);
    EXPECT_FLOAT_EQ(Below<Platform::Slider>(*node, "Slider")->Value(), 0.5f);
    EXPECT_EQ(Below<Platform::Label>(*node, "Hp")->Text(), "60");
    // Hiding the node must end the subscription, so the following 90 never reaches the label and
    // it stays at 60.
    Engine().SetActive(*node, false);
    unit.Health = F64(90);
    ServiceBus::Instance().Publish(event);
    EXPECT_EQ(Below<Platform::Label>(*node, "Hp")->Text(), "60") << "hidden, it listens no more";
}

TEST_F(UIUnitHpBarTest, HitsAndHealsRiseAsFlooredNumbersWithTheirKindsIcon) {
    auto& unit = Fighter("footman");
    Platform::SceneNode* node = nullptr;
    auto bar = Bar(node);
    bar->SetModel(&unit);
    // Kept so that the heal below can start from exactly one point under the maximum.
    const F64 full = unit.MaxHealth;

    // The amounts are chosen to tell flooring from rounding: 7.7 must show 7, 0.9 must show 0 and
    // 12.99 must show 12. The second also shows that a hit still gets its number when it floors to
    // zero.
    Health().Damage(Hit(unit, F64::FromFloat(7.7f), "Melee"));
    Health().Damage(Hit(unit, F64::FromFloat(0.9f), "Range"));
    Health().Damage(Hit(unit, F64::FromFloat(12.99f), "Magic"));
    auto numbers = Numbers(*node);
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(TextOf(*numbers[0]), "7");
    EXPECT_EQ(SpriteOf(*numbers[0]), Sprite("DamageMelee"));
    EXPECT_EQ(TextOf(*numbers[1]), "0");
    EXPECT_EQ(SpriteOf(*numbers[1]), Sprite("DamageRange"));
    EXPECT_EQ(TextOf(*numbers[2]), "12");
    EXPECT_EQ(SpriteOf(*numbers[2]), Sprite("DamageRange")) << "any type but Melee takes the range icon";

    // A heal shows the amount asked for, while the label rises by what fits.
    unit.Health = full - F64(1);
    Health().Heal(Battle::Heal(&unit, &unit, F64(4)));
    numbers = Numbers(*node);
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(TextOf(*numbers[3]), "4");
    EXPECT_EQ(SpriteOf(*numbers[3]), Sprite("Heal"));
    EXPECT_EQ(Below<Platform::Label>(*node, "Hp")->Text(), NumFormatExtensions::ToStringFixed(full.Float(), 0));
}

TEST_F(UIUnitHpBarTest, ANumberRisesOverItsTimeAndGoesBackToThePool) {
    auto& unit = Fighter("footman");
    Platform::SceneNode* node = nullptr;
    auto bar = Bar(node);
    bar->SetModel(&unit);
    // Two hits in a row, with no frame between them, make the pool create two numbers, the count
    // that the last check of this test depends on.
    Health().Damage(Hit(unit, F64(3), "Melee"));
    Health().Damage(Hit(unit, F64(2), "Melee"));
    auto numbers = Numbers(*node);
    ASSERT_EQ(numbers.size(), 2u);
    // The child "Rise" is what moves inside a number, so heights are read from it. The node is
    // only deactivated on its return to the pool, not destroyed.
    Platform::SceneNode& rise = *Below<Platform::RectTransform>(*numbers[0], "Rise")->Node();
    EXPECT_FLOAT_EQ(rise.GetTransform().LocalPosition().y, 0.0f);
    // 50 frames of 0.02 s make one second. The wide tolerance accepts heights from 10 to 40, so
    // the test does not depend on the exact curve of the motion.
    for (int i = 0; i < 50; ++i) Engine().RunFrame(0.02);
    EXPECT_NEAR(rise.GetTransform().LocalPosition().y, 25.0f, 15.0f) << "half way up after a second";
    EXPECT_EQ(Numbers(*node).size(), 2u);
    // 55 more frames bring the total to 2.1 s, a little past the two seconds a number lives, so
    // frame rounding cannot leave one showing.
    for (int i = 0; i < 55; ++i) Engine().RunFrame(0.02);
    EXPECT_TRUE(Numbers(*node).empty()) << "both back in the pool after 2 s";

    // The pool hands the same label out again, from the bottom.
    Health().Damage(Hit(unit, F64(1), "Melee"));
    numbers = Numbers(*node);
    ASSERT_EQ(numbers.size(), 1u);
    // Height 0 shows that a reused number is reset and does not resume where its last rise ended.
    EXPECT_FLOAT_EQ(Below<Platform::RectTransform>(*numbers[0], "Rise")->Node()->GetTransform().LocalPosition().y, 0.0f);
    // Still two children after the third hit: it took a pooled number and created no new one.
    EXPECT_EQ(Below<Platform::RectTransform>(*node, "Numbers")->Node()->Children().size(), 2u);
}

TEST_F(UIUnitHpBarTest, ABarFollowsOnlyTheUnitBoundLastAndLetsGoWhenDestroyed) {
    auto& first = Fighter("footman");
    auto& second = Fighter("footman", CharacterGroup::Enemy);
    Platform::SceneNode* node = nullptr;
    auto bar = Bar(node);
    bar->SetModel(&first);
    // Bound again with no explicit release in between, so SetModel itself has to drop the first
    // unit.
    bar->SetModel(&second);
    Health().Damage(Hit(first, F64(5), "Melee"));
    EXPECT_TRUE(Numbers(*node).empty()) << "the unit bound before no longer reaches it";
    Health().Damage(Hit(second, F64(5), "Melee"));
    EXPECT_EQ(Numbers(*node).size(), 1u);

    // Gone with its object: a later hit or heal reaches nothing of it (the sanitizer would see).
    bar.reset();
    Engine().Destroy(*node);
    // Ends the frame so that the destruction is carried through before the next hit is dealt.
    Engine().EndFrame();
    EXPECT_NO_THROW(Health().Damage(Hit(second, F64(5), "Melee")));
    EXPECT_NO_THROW(Health().Heal(Battle::Heal(&second, &second, F64(5))));
}

TEST_F(UIUnitHpBarTest, TheCooldownBarShowsWhatIsLeftOfTheHerosActiveAbility) {
    auto abilities = ServiceLocator::Instance().GetInstance<Battle::AbilityManager>();
    auto timers = ServiceLocator::Instance().GetInstance<Battle::BattleTimerService>();
    // A hand-made unit has no states: its active ability's own, made before the view binds, since
    // the hero's special-attack views follow it.
    const auto giveState = [](Battle::Unit& unit) {
        // A unit without an active ability is left as it is, since there is no state to add.
        if (const auto* active = unit.Stats->ActiveAbility()) {
            ServiceLocator::Instance().GetInstance<Battle::AttackMachineStateFactory>()->AddSpecialAttackState(unit,
                                                                                                            *active);
        }
    };
    auto& hero = Fighter(ActiveHeroKey(), CharacterGroup::Enemy, giveState);
    const auto* ability = hero.Stats->ActiveAbility();
    ASSERT_NE(ability, nullptr);
    // Taken by reference, so the timer id set below is seen by the bar, which looks at the same
    // state.
    Battle::AttackMachineState& state = abilities->GetAbilityState(hero, ability);

    auto& node = Make("dev/TestBattleCooldownBar");
    auto bar = node.GetComponent<UIHeroCooldownBar>();
    // No timer id means the ability is ready: nothing is left to fill and the caption reads "!!!".
    state.CooldownTimerId = std::nullopt;
    bar->SetModel(&hero);
    auto fill = Below<Platform::Image>(node, "Fill");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_EQ(Below<Platform::Label>(node, "Caption")->Text(), "!!!");
    EXPECT_EQ(fill->GetColor(), (Platform::Color{1.0f, 0.4f, 0.2f, 1.0f})) << "the enemy side's colour";
    // Placed like the health bar, but 40 higher.
    const Platform::Vector3 world = ViewOf(hero).Node()->GetTransform().Position();
    EXPECT_EQ(node.GetComponent<Platform::RectTransform>()->AnchoredPosition(),
              (Platform::Vector2{world.x + 100.0f, world.y + 200.0f + 40.0f}));

    // The state and the timer are tied together only by this id, so both must use the same string.
    state.CooldownTimerId = "cooldown-under-test";
    // 0.125 has an exact binary form, so the caption's two decimals come from a true half, which
    // is expected to round up to 0.13. The frame run next must not shorten the time left, as the
    // full 0.125 is expected after it.
    timers->RegisterDelayed(F64::FromFloat(0.125f), [] {}, "cooldown-under-test");
    Engine().RunFrame(0.02);
    EXPECT_EQ(Below<Platform::Label>(node, "Caption")->Text(), "0.13");
    const float duration = abilities->GetAbilityCooldownDuration(hero, ability).Float();
    // The fill is the time left over the full cooldown, capped at 1. With a duration of 0.5 it
    // would be 0.25; with one of 0.1 it would stay at 1.
    EXPECT_FLOAT_EQ(fill->FillAmount(), std::min(1.0f, 0.125f / duration));
    // The timer is removed and its id cleared together, so the state is not left naming a timer
    // that no longer exists.
    timers->Kill("cooldown-under-test");
    state.CooldownTimerId = std::nullopt;

    // A hero without an active ability has nothing to cool down.
    auto& plain = Fighter("ember_knight");
    // Guards the premise: if this hero's data ever gained an active ability, the checks below
    // would no longer test the case they are meant for.
    ASSERT_EQ(plain.Stats->ActiveAbility(), nullptr);
    auto& plainBar = Make("dev/TestBattleCooldownBar");
    plainBar.GetComponent<UIHeroCooldownBar>()->SetModel(&plain);
    // A frame is run so that the bar's per-frame refresh, and not just the binding, copes with the
    // missing ability.
    RunFrames(1);
    EXPECT_EQ(Below<Platform::Label>(plainBar, "Caption")->Text(), "!!!");
    EXPECT_FLOAT_EQ(Below<Platform::Image>(plainBar, "Fill")->FillAmount(), 0.0f);

    // The same hero on the other side, so a difference in colour can come only from the unit's
    // group.
    auto& player = Fighter(ActiveHeroKey(), CharacterGroup::Player, giveState);
    auto& other = Make("dev/TestBattleCooldownBar");
    other.GetComponent<UIHeroCooldownBar>()->SetModel(&player);
    EXPECT_EQ(Below<Platform::Image>(other, "Fill")->GetColor(), (Platform::Color{0.3f, 0.6f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace Client::Tests
