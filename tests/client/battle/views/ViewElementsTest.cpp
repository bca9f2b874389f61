// The generic view elements on hand-made nodes over the client's battle services: which state
// they follow, what they show and when, what they drop when bound again, and that a failing
// element never reaches the model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElementsFixture.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AttackEffectView.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewElements.h"
#include "client/battle/views/ViewPivotSource.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "platform/Engine.h"

namespace Client::Tests {
namespace {

using Battle::AttackState;
using Battle::CharacterGroup;
using FixMath::F64;
using FixMath::F64Vec3;
using Platform::Vector3;

// Follows a state and writes down what it saw; throws on a Hold when asked to.
class JournalView final : public AttackEffectView {
public:
    // The throw comes before the record, so a refused Hold leaves no entry in `seen`. Every other
    // change is written down as a pair of the old and the new state, in the order the changes
    // arrive.
    void OnStateChanged(AttackState from, AttackState to) override {
        if (to == AttackState::Hold && throwOnHold) throw Ember::InvalidOperationException("boom");
        seen.emplace_back(from, to);
    }
    std::vector<std::pair<AttackState, AttackState>> seen;
    bool throwOnHold = false;
};

// Writes its node's name each time the node is shown.
class EnableJournal final : public Platform::Component {
public:
    // The journal is held by reference and must outlive the component. Adding the component to an
    // active node already enables it and writes a first entry, so a test that counts restarts has
    // to clear the journal after its set-up.
    explicit EnableJournal(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void OnEnable() override { journal_.push_back(Node()->Name()); }

private:
    std::vector<std::string>& journal_;
};

// Writes down its name and each binding call, into a shared journal.
class BindingJournal final : public ViewElement {
public:
    // Several elements write to one journal, which is what makes their order relative to each
    // other visible. The vector is the test's own and must outlive them.
    BindingJournal(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    void SetModel(const Battle::Unit&) override { journal_.push_back(name_ + ".SetModel"); }
    void SetView(UnitView&) override { journal_.push_back(name_ + ".SetView"); }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// Also the base of the sound tests further down, which add the audio manager to the same battle
// set-up.
class ViewElementsTest : public ElementsFixture {
protected:
    // Every special state is built from the same melee row, so two of them on one unit differ only
    // by their key. The unit's table shares ownership of the state, which keeps the returned
    // reference valid after the local pointer is gone.
    Battle::AttackMachineState& AddSpecial(Battle::Unit& unit, const std::string& key) {
        auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
        auto state = std::make_shared<Battle::MeleeMachineState>(
            unit, *configs->AbilityMeleeTable()->Item("spearmen_melee_1"), ServiceLocator::Instance());
        unit.SpecialAttackStateMachines.Add(key, state);
        return *state;
    }

    // A missing component counts as not shown, so a plain EXPECT_FALSE on this also passes when
    // there is no effect at all. Where that matters, check the pointer first. The hierarchy is
    // asked rather than the node alone, because an effect under a hidden parent is not visible
    // either.
    static bool Shown(const Platform::Component* c) { return c != nullptr && c->Node()->ActiveInHierarchy(); }
};

TEST_F(ViewElementsTest, BindingGivesEachElementItsModelThenItsViewInListOrder) {
    auto& unit = Fighter();
    UnitView& view = ViewOf(unit);
    std::vector<std::string> journal;
    for (const char* name : {"a", "b"}) {
        auto element = std::make_shared<BindingJournal>(name, journal);
        Engine().AddComponent(*view.Node(), element);
        // Being a component of the view's node is not enough to be bound here: the view passes its
        // bindings on to what stands in `effects_`, in that order.
        view.effects_.push_back(element);
    }
    view.SetModel(unit);
    // Both calls reach one element before the next element gets its first. Handing the model to
    // all of them and then the view would give a.SetModel, b.SetModel, a.SetView, b.SetView and
    // fail here.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.SetModel", "a.SetView", "b.SetModel", "b.SetView"}));
}

TEST_F(ViewElementsTest, AnAbsentAbilityKeyFailsWithTheUnitAndTheKey) {
    auto& unit = Fighter();
    AddSpecial(unit, "present");
    // The unit's only special state is stored under "present", so the key "x" finds nothing and
    // the binding has to throw.
    auto element = Element<JournalView>([](JournalView& v) { v.trackedAbilityKey_ = "x"; });
    try {
        element->SetModel(unit);
        FAIL() << "no failure";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()),
                  Ember::Format("Unit [{0}] does not have special attack state 'x'", unit.ToString()));
    }
    // The same element is used again after its failed binding: with a key the unit has, it binds
    // normally. The pointer comparison shows that it follows the unit's own state object and not a
    // copy.
    element->trackedAbilityKey_ = "present";
    element->SetModel(unit);
    EXPECT_EQ(element->AttackMachineState(), unit.SpecialAttackStateMachines.Item("present").get());
}

TEST_F(ViewElementsTest, ARecycledElementFollowsOnlyItsNewUnit) {
    auto& first = Fighter();
    auto& second = Fighter();
    auto journal = Element<JournalView>([](JournalView& v) { v.trackDefaultAttack_ = true; });
    auto death = Element<DeathEffectView>([this](DeathEffectView& v) {
        v.deathVfxTemplate_ = Template("Battle/Effects/VfxDeathPuff");
        v.delay_ = 0.1f;
    });
    journal->SetModel(first);
    death->SetModel(first);
    // Both elements are bound to the second unit with no Deregister in between, as happens when a
    // pooled view is used again. SetModel itself therefore has to drop what it followed on the
    // first unit.
    journal->SetModel(second);
    death->SetModel(second);

    Move(first, AttackState::HasTarget);
    Kill(first);
    // Ten frames are 0.2 s at 0.02 s a frame, twice the death delay of 0.1 s. A puff still owed to
    // the first unit would have appeared by now, so the zero below is not just a matter of looking
    // too early.
    RunFrames(10);
    EXPECT_TRUE(journal->seen.empty());
    EXPECT_EQ(ActiveEffects("VfxDeathPuff"), 0);

    Move(second, AttackState::HasTarget);
    Kill(second);
    RunFrames(10);
    EXPECT_EQ(journal->seen, (std::vector<std::pair<AttackState, AttackState>>{{AttackState::None, AttackState::HasTarget}}));
    EXPECT_EQ(ActiveEffects("VfxDeathPuff"), 1);

    // Released, the element still follows until it is bound again; replaced, it stops.
    journal->Dispose();
    // Dispose alone does not end the following: this change is still recorded and brings the count
    // from 1 to 2. After Deregister the next change leaves it at 2. A view that is swapped out
    // must therefore be deregistered, or its elements keep reacting to the unit.
    Move(second, AttackState::PreAttack);
    EXPECT_EQ(journal->seen.size(), 2u);
    journal->Deregister();
    Move(second, AttackState::PostAttack);
    EXPECT_EQ(journal->seen.size(), 2u);
}

TEST_F(ViewElementsTest, AFailingElementIsLoggedAndTheModelGoesOn) {
    auto& unit = Fighter();
    auto failing = Element<JournalView>([](JournalView& v) {
        v.trackDefaultAttack_ = true;
        v.throwOnHold = true;
    });
    // Bound after the failing element and to the same state, this one shows that an exception in
    // one listener does not keep the event from the next.
    auto after = Element<JournalView>([](JournalView& v) { v.trackDefaultAttack_ = true; });
    failing->SetModel(unit);
    after->SetModel(unit);
    EXPECT_NO_THROW(Move(unit, AttackState::Hold));
    // The state machine has to complete its change although a listener threw. If the exception
    // came through, the battle simulation would depend on what the client happens to display.
    EXPECT_EQ(unit.DefaultAttackState->State(), AttackState::Hold);
    EXPECT_EQ(after->seen.size(), 1u);
    const auto errors = Errors();
    // Asserted rather than expected, since back() on an empty list is undefined. Only a part of
    // the message is compared, which leaves room for the details of the exception around it.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("A view element failed on a model event"), std::string::npos) << errors.back();
}

TEST_F(ViewElementsTest, TheAttackEffectHangsOnItsPivotAndShowsOnlyAtItsPhase) {
    auto& pivotsNode = Engine().CreateNode("Pivots");
    auto& swing = Engine().CreateNode("Swing");
    auto& special = Engine().CreateNode("Special");
    Engine().SetParent(swing, &pivotsNode, false);
    Engine().SetParent(special, &pivotsNode, false);
    auto pivots = std::make_shared<ViewPivotSource>();
    // The pivots are looked up by name: "defaultAttack" serves the default attack, and a special
    // attack uses its ability key. There is deliberately no entry for "y", whose effect is
    // expected under the source's own node instead.
    pivots->pivots_ = {{"defaultAttack", swing.Handle()}, {"x", special.Handle()}};
    Engine().AddComponent(pivotsNode, pivots);

    struct Case {
        bool trackDefault;
        std::string key;
        Platform::SceneNode* parent;
    };
    // The three cases are the default attack on its pivot, a special attack with a pivot of its
    // own, and a special attack without one. Each takes a new unit, so no state carries over from
    // the case before.
    for (const Case& c : {Case{true, "", &swing}, Case{false, "x", &special}, Case{false, "y", &pivotsNode}}) {
        SCOPED_TRACE(c.key);
        auto& unit = Fighter();
        AddSpecial(unit, "x");
        AddSpecial(unit, "y");
        auto view = Element<AttackVfxView>([&](AttackVfxView& v) {
            v.trackDefaultAttack_ = c.trackDefault;
            v.trackedAbilityKey_ = c.key;
            v.vfxTemplate_ = Template("Battle/Effects/VfxAttackSwing");
            v.viewPivotSource_ = pivots;
        });
        view->SetModel(unit);
        // The effect is created when the element is bound, not at the first attack, and stays
        // hidden until then. This has to be an assertion because the checks below go through the
        // pointer.
        ASSERT_NE(view->Vfx(), nullptr);
        EXPECT_FALSE(Shown(view->Vfx()));
        // The state is driven directly because two of the cases follow a special attack and not
        // the default one. PreAttack must not show the effect, PostAttack must, and CoolDown must
        // hide it again.
        auto& state = c.trackDefault ? *unit.DefaultAttackState : *unit.SpecialAttackStateMachines.Item(c.key);
        state.SetState(AttackState::PreAttack);
        EXPECT_FALSE(Shown(view->Vfx()));
        state.SetState(AttackState::PostAttack);
        EXPECT_TRUE(Shown(view->Vfx()));
        EXPECT_EQ(view->Vfx()->Node()->Parent(), c.parent);
        EXPECT_EQ(view->Vfx()->Unit(), &unit);
        state.SetState(AttackState::CoolDown);
        EXPECT_FALSE(Shown(view->Vfx()));
    }
}

TEST_F(ViewElementsTest, TheTargetEffectStandsOnTheTargetForItsDelayAndANewerOneKeepsItsOwn) {
    auto& unit = Fighter();
    auto& target = Fighter(CharacterGroup::Enemy, F64Vec3(F64(5), F64::Zero, F64(3)));
    auto view = Element<AttackTargetVfxView>([&](AttackTargetVfxView& v) {
        v.trackDefaultAttack_ = true;
        v.vfxTemplate_ = Template("Battle/Effects/VfxAttackTarget");
    });
    view->SetModel(unit);
    // Without a target there is no place to put the effect, so even its own phase leaves it
    // hidden. The move to CoolDown afterwards makes the next PostAttack a real change of state.
    Move(unit, AttackState::PostAttack);  // no target
    EXPECT_FALSE(Shown(view->Vfx()));
    Move(unit, AttackState::CoolDown);

    State(unit).SetTarget(&target);
    Move(unit, AttackState::PostAttack);
    ASSERT_TRUE(Shown(view->Vfx()));
    EXPECT_EQ(view->Vfx()->Node()->GetTransform().Position(), Vector3(5.0f, 0.0f, 3.0f));
    EXPECT_EQ(view->Vfx()->Target(), &target);
    // The element's delay is left at its default, which these checks place between 4.5 s and 5.2
    // s. The second activation comes 3 s after the first, so the first timer would end about 2 s
    // into the second one.
    RunFrames(150);  // 3 s
    Move(unit, AttackState::CoolDown);
    Move(unit, AttackState::PostAttack);  // the second activation
    // This is 7.5 s after the first activation. Had the old timer still been able to hide the
    // effect, it would be gone by now. Only the newest activation may decide when the effect ends.
    RunFrames(225);  // 4.5 s after it: the first one's timer has long run out
    EXPECT_TRUE(Shown(view->Vfx()));
    RunFrames(35);  // 5.2 s
    EXPECT_FALSE(Shown(view->Vfx()));
}

TEST_F(ViewElementsTest, AreaHitsShowOnTheTargetsOfTheirOwnUnitOnly) {
    auto& unit = Fighter();
    auto& other = Fighter();
    auto& a = Fighter(CharacterGroup::Enemy, F64Vec3(F64(1), F64::Zero, F64(2)));
    auto& b = Fighter(CharacterGroup::Enemy, F64Vec3(F64(-3), F64::Zero, F64(4)));
    auto hits = Element<AttackHitsView>([this](AttackHitsView& v) {
        v.hitVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.targetHeight_ = 2.0f;
    });
    hits->SetModel(unit);
    // The same targets, but hit by another unit. The event goes out on the shared bus and reaches
    // every hits element, so each has to compare the attacker with its own unit before it shows
    // anything.
    ServiceBus::Instance().Publish(Battle::EventAoeHitTargets(&other, {&a, &b}));
    EXPECT_TRUE(EffectPositions("VfxHitSpark").empty());
    ServiceBus::Instance().Publish(Battle::EventAoeHitTargets(&unit, {&a, &b}));
    // One spark for each target, in the order of the event's list. The height of 2 is added to the
    // target's position: a target at (1, 0, 2) gets its spark at (1, 2, 2).
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{1.0f, 2.0f, 2.0f}, {-3.0f, 2.0f, 4.0f}}));
}

TEST_F(ViewElementsTest, TheMeleeStartEffectRestartsAtItsPhaseAndHidesOnNone) {
    auto& unit = Fighter();
    auto& startNode = Engine().CreateNode("Start");
    auto start = std::make_shared<LifetimeVFX>();
    Engine().AddComponent(startNode, start);
    auto melee = Element<MeleeAttackView>([&](MeleeAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.startAttackVfx_ = start;
    });
    melee->SetModel(unit);
    EXPECT_EQ(melee->State(), &State(unit));
    // Once the element is bound, the start effect's node is off, and it stays off through
    // HasTarget. PostAttack is what turns it on.
    EXPECT_FALSE(startNode.ActiveSelf());
    Move(unit, AttackState::HasTarget);
    EXPECT_FALSE(startNode.ActiveSelf());
    Move(unit, AttackState::PostAttack);
    EXPECT_TRUE(startNode.ActiveSelf());
    // Unlike the attack effect on its pivot, this one plays on through CoolDown. A return to None
    // cuts it short.
    Move(unit, AttackState::CoolDown);
    EXPECT_TRUE(startNode.ActiveSelf());
    Move(unit, AttackState::None);
    EXPECT_FALSE(startNode.ActiveSelf());
    // Its lifetime ends in a hide.
    Move(unit, AttackState::PostAttack);
    // The state stays at PostAttack for these 3.4 s, so the hide can only come from the effect's
    // own lifetime.
    RunFrames(170);
    EXPECT_FALSE(startNode.ActiveSelf());
}

TEST_F(ViewElementsTest, ADeathShowsOnceAfterTheDelayUnlessTheElementIsDisabledFirst) {
    for (const bool disabledFirst : {false, true}) {
        SCOPED_TRACE(disabledFirst);
        auto& unit = Fighter();
        auto death = Element<DeathEffectView>([this](DeathEffectView& v) {
            v.deathVfxTemplate_ = Template("Battle/Effects/VfxDeathPuff");
            v.delay_ = 0.5f;
        });
        // The element's node is placed away from the unit so that the check below can tell the two
        // apart: the puff appears where the element is.
        death->Node()->GetTransform().SetPosition(Vector3(2.0f, 0.0f, 7.0f));
        // Both passes run in the same world, so the puffs are counted against what was there
        // before the pass.
        const int32_t before = ActiveEffects("VfxDeathPuff");
        death->SetModel(unit);
        Kill(unit);
        // The element is disabled after the death but before the 0.5 s are over, which has to
        // cancel the puff that is already waiting.
        if (disabledFirst) Engine().SetActive(*death->Node(), false);
        RunFrames(20);  // 0.4 s
        EXPECT_EQ(ActiveEffects("VfxDeathPuff"), before);
        // The second death comes at 0.4 s and the next count at 0.6 s. If it restarted the delay,
        // the puff would be due only at 0.9 s and the count would still be unchanged.
        Kill(unit);  // once per unit
        RunFrames(10);
        EXPECT_EQ(ActiveEffects("VfxDeathPuff"), before + (disabledFirst ? 0 : 1));
        if (!disabledFirst) {
            EXPECT_EQ(EffectPositions("VfxDeathPuff").back(), Vector3(2.0f, 0.0f, 7.0f));
        }
        RunFrames(100);  // the puff's lifetime ends
    }
}

TEST_F(ViewElementsTest, ANodeHiddenOnDeathIsShownAgainForTheNextUnit) {
    auto& first = Fighter();
    auto& second = Fighter();
    auto& aura = Engine().CreateNode("Aura");
    auto hide = Element<HideOnDeathEffectView>([&](HideOnDeathEffectView& v) { v.vfx_ = aura.Handle(); });
    hide->SetModel(first);
    first.Health = F64(50);
    // A hit that leaves the unit at 50 health must not hide the node. The event is raised by hand
    // here, after the health has been set, so that a listener reading the unit sees the value
    // after the hit.
    first.Damaged.Invoke(first, Battle::Damage(nullptr, &first, F64(50), std::nullopt, true, nullptr, F64(50), false));
    EXPECT_TRUE(aura.ActiveSelf());
    Kill(first);
    EXPECT_FALSE(aura.ActiveSelf());
    // A pooled view whose last unit died comes back with the node hidden, so binding has to show
    // it again. The next death of the first unit must then leave it alone, since the element
    // follows the second one.
    hide->SetModel(second);
    EXPECT_TRUE(aura.ActiveSelf());
    Kill(first);
    EXPECT_TRUE(aura.ActiveSelf());
}

TEST_F(ViewElementsTest, TheInvalidatorRestartsItsObjectsInOrderAfterTeleportsAndBindings) {
    std::vector<std::string> journal;
    auto& unit = Fighter();
    UnitView& view = ViewOf(unit);
    std::vector<Platform::NodeHandle> objects;
    for (const char* name : {"Trail", "Sparks"}) {
        auto& node = Engine().CreateNode(name);
        Engine().AddComponent(node, std::make_shared<EnableJournal>(journal));
        objects.push_back(node.Handle());
    }
    // Adding the journals to active nodes has already enabled them once. Without the clear, those
    // entries would stand before the restarts counted below.
    journal.clear();
    auto invalidator = Element<ViewVfxInvalidator>([&](ViewVfxInvalidator& v) { v.invalidateObjects_ = objects; });
    invalidator->SetView(view);
    view.FinishTeleport();
    // A restart switches each object off and on, so it shows up as one more enable entry. Binding
    // the view and finishing a teleport give one round in all, in the order of
    // `invalidateObjects_`.
    EXPECT_EQ(journal, (std::vector<std::string>{"Trail", "Sparks"}));

    view.effects_.push_back(invalidator);
    // As a member of `effects_` the element is now reached by the view's own binding. That adds
    // exactly one round, although the element had been given the same view before.
    view.SetModel(unit);
    EXPECT_EQ(journal, (std::vector<std::string>{"Trail", "Sparks", "Trail", "Sparks"}));

    // Here Dispose does end the following, in contrast to the elements that track an attack state:
    // a later teleport restarts nothing.
    invalidator->Dispose();
    view.FinishTeleport();
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(ViewElementsTest, TheSideGlowShowsOnlyWhileTheWarRuns) {
    auto& player = Engine().CreateNode("PlayerGlow");
    auto& enemy = Engine().CreateNode("EnemyGlow");
    struct Case {
        CharacterGroup side;
        bool withEnemyEntry;
        Platform::SceneNode* lit;
    };
    for (const Case& c : {Case{CharacterGroup::Player, true, &player}, Case{CharacterGroup::Enemy, true, &enemy},
                          Case{CharacterGroup::Enemy, false, nullptr}}) {
        auto& unit = Fighter(c.side);
        auto glow = Element<HeroGlow>([&](HeroGlow& g) {
            g.glows_.Set(CharacterGroup::Player, player.Handle());
            if (c.withEnemyEntry) g.glows_.Set(CharacterGroup::Enemy, enemy.Handle());
        });
        Engine().SetActive(player, true);
        // With no enemy entry the element does not know this node and would not hide it. It starts
        // switched off so that the checks below hold in the third case too.
        Engine().SetActive(enemy, c.withEnemyEntry);  // a node of no entry is not the glow's
        glow->SetModel(unit);
        // Enabling hid both.
        Engine().SetActive(*glow->Node(), false);
        Engine().SetActive(*glow->Node(), true);
        EXPECT_FALSE(player.ActiveSelf());
        EXPECT_FALSE(enemy.ActiveSelf());
        // The start of the war lights only the glow of the unit's own side. In the third case that
        // side has no entry, so nothing is lit and nothing may fail.
        ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted());
        EXPECT_EQ(player.ActiveSelf(), c.lit == &player);
        EXPECT_EQ(enemy.ActiveSelf(), c.lit == &enemy);
        ServiceBus::Instance().Publish(Battle::EventWarManagerWarEnded());
        EXPECT_FALSE(player.ActiveSelf());
        EXPECT_FALSE(enemy.ActiveSelf());
        // Each pass puts a new element over the same two nodes. If the first pass's element still
        // answered the bus, it would light the player's glow in the second pass, where only the
        // enemy's may shine.
        Engine().SetActive(*glow->Node(), false);
    }
}

}  // namespace
}  // namespace Client::Tests

#include "client/config/settings/AudioSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/features/audio/AudioManager.h"
#include "client/ui/framework/GameStateController.h"
#include "platform/render/Audio.h"

namespace Client::Tests {
namespace {

// The attack sounds through the audio manager, stepped each frame as the lobby root steps it.
class AttackSoundsTest : public ViewElementsTest {
protected:
    void SetUp() override {
        ViewElementsTest::SetUp();
        RegisterSettingsAssetTypes();
        GameStateController::Instance().SwitchState(GameState::Menu);
        ServiceLocator::Instance().Register<AudioManager>();
        audio_ = ServiceLocator::Instance().GetInstance<AudioManager>();
        // The manager does not step itself, so without this hook no delay would run out and no
        // clip would start. The callback captures the fixture and uses `audio_`, which ties its
        // lifetime to the order in TearDown.
        hook_ = Engine().AddFrameHook(Platform::FrameStep::Tasks, [this] { audio_->UpdateService(); });
    }
    void TearDown() override {
        // The hook goes first, since it would otherwise call through an empty `audio_`. The base
        // comes last because it takes down the services that the manager was registered with.
        hook_.Remove();
        audio_.reset();
        ViewElementsTest::TearDown();
    }

    // A group of a single clip makes the choice certain, so the tests can name the clip they
    // expect.
    static std::shared_ptr<const AudioClipsGroup> Group(const std::string& clipName) {
        auto clip = std::make_shared<Platform::Clip>();
        clip->Name = clipName;
        clip->Length = 5.0f;  // still playing when the test stops it
        auto group = std::make_shared<AudioClipsGroup>();
        group->clips = {clip};
        return group;
    }

    // Plays and stops of the effect sources, by clip: source by source, each in order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& node : audio_->Root()->Children()) {
            if (node->Name() != AudioManager::SfxSourceName) continue;
            for (const auto& call : node->GetComponent<Platform::AudioSource>()->Calls()) {
                if (call.Clip.empty()) continue;
                calls.push_back((call.Kind == Platform::AudioCallKind::Stop ? "stop " : "play ") + call.Clip);
            }
        }
        return calls;
    }

    std::shared_ptr<AudioManager> audio_;
    Platform::HookHandle hook_;
};

TEST_F(AttackSoundsTest, EachClipPlaysOnceAfterItsOwnDelayAndDisposeStopsThem) {
    auto& unit = Fighter();
    auto sfx = Element<AttackSfxView>([](AttackSfxView& v) {
        v.trackDefaultAttack_ = true;
        v.preAttackClip_ = Group("windup");
        v.preAttackDelay_ = 0.2f;
        v.attackClip_ = Group("swing");
        v.attackDelay_ = 0.5f;
    });
    sfx->SetModel(unit);
    // Getting a target starts the wind-up's delay of 0.2 s: nothing is heard after 5 frames (0.1
    // s), and the clip has started after 15 (0.3 s).
    Move(unit, AttackState::HasTarget);
    RunFrames(5);  // 0.1 s
    EXPECT_EQ(Calls(), std::vector<std::string>{});
    RunFrames(10);  // 0.3 s
    EXPECT_EQ(Calls(), std::vector<std::string>{"play windup"});
    // Both changes happen with no frame between them, so the swing's delay of 0.5 s counts from
    // here. It is still silent after 20 frames (0.4 s) and due by 30 (0.6 s). The wind-up must not
    // play a second time.
    Move(unit, AttackState::PreAttack);
    Move(unit, AttackState::PostAttack);
    RunFrames(20);  // 0.4 s
    EXPECT_EQ(Calls(), std::vector<std::string>{"play windup"});
    RunFrames(10);  // 0.6 s
    Move(unit, AttackState::CoolDown);
    RunFrames(50);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"play windup", "play swing"}));

    // A release stops what is still playing.
    sfx->Dispose();
    RunFrames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"play windup", "stop windup", "play swing", "stop swing"}));
}

TEST_F(AttackSoundsTest, TheAppearSoundPlaysAtBinding) {
    auto& unit = Fighter();
    auto appear = Element<AppearSfxView>([](AppearSfxView& v) { v.clip_ = Group("appear"); });
    // No state change follows: binding alone has to start the sound.
    appear->SetModel(unit);
    RunFrames(2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"play appear"});
}

}  // namespace
}  // namespace Client::Tests
