// The view registry over the bundled unit templates: registration and replacement, the
// battle's unit events, keyed effects and the factories' templates and pools.

#include "client/battle/views/ViewService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "base/Exceptions.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewFactory.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "records/modes/PvpFormationSquad.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Client::Tests {
namespace {

using Battle::CharacterGroup;
using FixMath::F64;
using FixMath::F64Vec3;

// Tells what it was asked, into a shared journal.
class JournalElement final : public ViewElement {
public:
    // The overrides only write down the call and do nothing else. The journal belongs to the test
    // and must outlive every call the view makes to this element.
    explicit JournalElement(std::vector<std::string>& journal) : journal_(journal) {}
    void SetModel(const Battle::Unit&) override { journal_.push_back("SetModel"); }
    void SetView(UnitView&) override { journal_.push_back("SetView"); }
    void Deregister() override { journal_.push_back("Deregister"); }
    void Dispose() override { journal_.push_back("Dispose"); }

private:
    std::vector<std::string>& journal_;
};

class ViewServiceTest : public ViewsFixture {
protected:
    // The fixture listens to the service's own events, so the tests can check what was published
    // and in which order things had happened by then.
    void SetUp() override {
        ViewsFixture::SetUp();
        service_ = ServiceLocator::Instance().GetInstance<ViewService>();
        Bus().Subscribe<EventViewRegistered>(this, &ViewServiceTest::OnRegistered);
        Bus().Subscribe<EventVFXCallSatisfied>(this, &ViewServiceTest::OnSatisfied);
    }
    // The view is examined inside the handler because the order of steps can be seen only here.
    // Once the publish has returned, binding, shadow and storing are all done, and nothing tells
    // which came first.
    void OnRegistered(const EventViewRegistered& e) {
        // Starts as null so that a failed lookup cannot be mistaken for the registered view.
        UnitView* current = nullptr;
        service_->TryGetView(*e.Unit, current);
        registered_.push_back({e.Unit, e.View, e.PrevView, e.View->Unit() == e.Unit, e.View->IsShadowVisible(),
                               current == e.View});
    }
    // The event is copied, so its metadata and instance can still be checked after the publish has
    // returned.
    void OnSatisfied(const EventVFXCallSatisfied& e) { satisfied_.push_back(e); }

    // Filled by position in OnRegistered, so the order of the fields must match the order of the
    // values there. The three flags hold what was true at the moment of the event, not what is
    // true when a test reads them.
    struct Registered {
        Battle::Unit* unit;
        UnitView* view;
        UnitView* prev;
        bool boundFirst;
        bool shadowOn;
        bool storedBeforePublish;
    };
    std::shared_ptr<ViewService> service_;
    std::vector<Registered> registered_;
    std::vector<EventVFXCallSatisfied> satisfied_;
};

TEST_F(ViewServiceTest, RegisteringBindsShowsTheShadowStoresAndThenPublishes) {
    auto& unit = AddUnit("footman", CharacterGroup::Player, F64Vec3(F64(3), F64::Zero, F64(4)));
    ASSERT_EQ(PublishFailure(Battle::EventUnitCreated(&unit)), "");
    ASSERT_EQ(registered_.size(), 1u);
    EXPECT_EQ(registered_[0].prev, nullptr);
    EXPECT_TRUE(registered_[0].boundFirst);
    EXPECT_TRUE(registered_[0].shadowOn);
    EXPECT_TRUE(registered_[0].storedBeforePublish);
    UnitView& view = service_->GetView(unit);
    EXPECT_EQ(&view, registered_[0].view);
    // Creating the view also places it at its unit: the fixed-point position (3, 0, 4) arrives as
    // floats on the node.
    const auto at = view.Node()->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.z, 4.0f);
}

TEST_F(ViewServiceTest, ASecondRegistrationReplacesAndDeregistersWithoutDisposing) {
    auto& unit = AddUnit("footman");
    Bus().Publish(Battle::EventUnitCreated(&unit));
    UnitView& first = service_->GetView(unit);
    std::vector<std::string> journal;
    // The element joins after the first view was bound, so the journal starts empty and records
    // only what the replacement does to the old view.
    auto element = std::make_shared<JournalElement>(journal);
    Engine().AddComponent(*first.Node(), element);
    first.effects_.push_back(element);

    // The second view is made and registered by hand for a unit that already has one. This is the
    // path of a swap, where the caller still holds the old view and decides what becomes of it.
    auto second = service_->CreateView(unit);
    service_->RegisterView(second, unit);
    ASSERT_EQ(registered_.size(), 2u);
    EXPECT_EQ(registered_[1].prev, &first);
    EXPECT_EQ(registered_[1].view, second.get());
    EXPECT_EQ(&service_->GetView(unit), second.get());
    // Exactly one Deregister and no Dispose: the old view stops following the unit but is not
    // returned to its pool. Disposing it here would take the object away from the caller who
    // swapped it.
    EXPECT_EQ(journal, std::vector<std::string>{"Deregister"});
    EXPECT_TRUE(first.IsValid());  // still bound: whoever swapped it keeps it
    EXPECT_TRUE(first.Node()->ActiveSelf());
    // The element writes to a vector local to this test. Taking it out of the list keeps a later
    // disposal of the view from calling into it.
    first.effects_.clear();
}

TEST_F(ViewServiceTest, AnArmyResetReturnsEveryViewQuietly) {
    auto& a = AddUnit("footman");
    auto& b = AddUnit("archer", CharacterGroup::Enemy);
    Bus().Publish(Battle::EventUnitCreated(&a));
    Bus().Publish(Battle::EventUnitCreated(&b));
    // The addresses are taken before the reset, because GetView throws for a unit whose view is
    // gone.
    UnitView* views[] = {&service_->GetView(a), &service_->GetView(b)};
    // The two creations have each left an entry. With them cleared, the check below shows that the
    // reset itself publishes no registration.
    registered_.clear();
    Bus().Publish(Battle::EventWarManagerResetArmy{});
    UnitView* found = nullptr;
    EXPECT_FALSE(service_->TryGetView(a, found));
    EXPECT_FALSE(service_->TryGetView(b, found));
    EXPECT_EQ(service_->Count(), 0);
    EXPECT_TRUE(registered_.empty());
    // The objects still exist after the reset, since they went back to their pools: switched off
    // and no longer bound to a unit.
    for (UnitView* view : views) {
        EXPECT_FALSE(view->Node()->ActiveSelf());
        EXPECT_FALSE(view->IsValid());
    }
    // The pool hands the same object out again.
    Bus().Publish(Battle::EventUnitCreated(&a));
    EXPECT_EQ(&service_->GetView(a), views[0]);
}

TEST_F(ViewServiceTest, DisposedUnitsGiveTheirViewBackAndKilledOnesLoseTheShadow) {
    auto& unit = AddUnit("footman");
    Bus().Publish(Battle::EventUnitCreated(&unit));
    UnitView& view = service_->GetView(unit);
    // Death only takes the shadow. The view stays registered, so the death can still be shown; it
    // is given back when the unit is disposed.
    Bus().Publish(Battle::EventUnitKilled(&unit));
    EXPECT_FALSE(view.IsShadowVisible());
    Bus().Publish(Battle::EventUnitDisposed(&unit));
    UnitView* found = nullptr;
    EXPECT_FALSE(service_->TryGetView(unit, found));
    EXPECT_FALSE(view.Node()->ActiveSelf());
}

TEST_F(ViewServiceTest, AMissingViewFailsByNameAndTheBusRaisesItAfterItsHandlers) {
    auto& unit = AddUnit("footman");
    // The unit was added without publishing its creation, so no view was ever registered for it.
    try {
        service_->GetView(unit);
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "Unit '" + unit.ToString() + "' does not have registered view");
    }
    // This handler subscribes after the service's own. It is still called although the service's
    // handler throws first, so the bus runs the remaining handlers and raises the failure
    // afterwards.
    struct Later {
        bool called = false;
        void On(const Battle::EventUnitKilled&) { called = true; }
    } later;
    Bus().Subscribe<Battle::EventUnitKilled>(&later, &Later::On);
    EXPECT_EQ(PublishFailure(Battle::EventUnitKilled(&unit)),
              "Unit '" + unit.ToString() + "' does not have registered view");
    EXPECT_TRUE(later.called);
    // The handler object is a local, so it has to leave the bus before it goes out of scope.
    Bus().Unsubscribe<Battle::EventUnitKilled>(&later, &Later::On);
}

TEST_F(ViewServiceTest, KeyedEffectsIgnoreTheRequestedRotationAndCopyTheirMetadata) {
    const auto turned = FixMath::F64Quat::FromAxisAngle(F64Vec3(F64::Zero, F64::One, F64::Zero), F64(90));
    // The metadata keeps the order in which it was added, which is why the checks below can expect
    // "radius" at index 0 and "owner" at index 1.
    Battle::EventVFXCall::Meta meta;
    meta.Add("radius", std::any(2));
    meta.Add("owner", std::any(std::string("storm")));
    struct Case {
        std::string key;
        bool withMeta;
    };
    for (const Case& c : {Case{"PowerJumpService", false}, Case{"StormCloudAoeSystem_vfxTemplateKey", true},
                          Case{"ResurrectionService_ghostDeath", false}}) {
        SCOPED_TRACE(c.key);
        satisfied_.clear();
        Bus().Publish(Battle::EventVFXCall(c.key, F64Vec3(F64(1), F64::Zero, F64(2)), turned,
                                           c.withMeta ? meta : Battle::EventVFXCall::Meta()));
        ASSERT_EQ(satisfied_.size(), 1u);
        EXPECT_EQ(satisfied_[0].TemplateKey, c.key);
        ASSERT_NE(satisfied_[0].VfxInstance, nullptr);
        // Every call asks for the turned rotation, yet the effect stands at identity, with w = 1
        // and y = 0.
        const auto r = satisfied_[0].VfxInstance->Node()->GetTransform().Rotation();
        EXPECT_FLOAT_EQ(r.w, 1.0f);
        EXPECT_FLOAT_EQ(r.y, 0.0f);
        if (!c.withMeta) {
            // Empty metadata arrives as no value at all, not as an empty list, so a listener has
            // to test for it before reading.
            EXPECT_FALSE(satisfied_[0].VfxMeta.has_value());
        } else {
            ASSERT_TRUE(satisfied_[0].VfxMeta.has_value());
            ASSERT_EQ(satisfied_[0].VfxMeta->size(), 2u);
            EXPECT_EQ((*satisfied_[0].VfxMeta)[0].first, "radius");
            EXPECT_EQ(std::any_cast<int>((*satisfied_[0].VfxMeta)[0].second), 2);
            EXPECT_EQ((*satisfied_[0].VfxMeta)[1].first, "owner");
        }
    }
    // A key with no template is an error that carries the key, not an effect that silently fails
    // to appear.
    EXPECT_EQ(PublishFailure(Battle::EventVFXCall("NoSuchKey", F64Vec3::Zero(), turned, {})),
              "Unknown hit template key NoSuchKey");
}

TEST_F(ViewServiceTest, TroopsTakeTheirSidesTemplateAndHeroesNeedAHeroRow) {
    auto& player = AddUnit("footman", CharacterGroup::Player);
    auto& enemy = AddUnit("footman", CharacterGroup::Enemy);
    auto factory = ServiceLocator::Instance().GetInstance<TroopViewFactory>();
    const auto* row = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()->TroopsTable()->Item("footman");
    // Both units come from the same troop row, so only their side can account for the different
    // templates. The comparison is by address: the factory hands out the row's own reference.
    EXPECT_EQ(factory->GetViewResource(player), row->PlayerTemplateRef());
    EXPECT_EQ(factory->GetViewResource(enemy), row->EnemyTemplateRef());

    auto heroes = ServiceLocator::Instance().GetInstance<HeroViewFactory>();
    try {
        // A troop has no hero row, so asking the hero factory for its skin throws and names both
        // the argument and the unit's key.
        heroes->GetUnitSkin(player);
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "unit");
        EXPECT_EQ(std::string(e.what()), "Skins are not implemented for footman");
    }
}

// What the squads' views are warmed by is what an army of them takes from the pools: each
// template as often as the player's army factory fields its units, on either side.
TEST_F(ViewServiceTest, ASquadsViewsAreTheTemplatesAndCountsItsArmyTakes) {
    auto factory = ServiceLocator::Instance().GetInstance<TroopViewFactory>();
    auto army = ServiceLocator::Instance().GetInstance<Battle::PlayerArmyFactory>();
    // The location is fetched by its interface but needs the concrete type to load its data, which
    // is done before any army is created.
    auto location = std::dynamic_pointer_cast<Battle::LocationWrap>(ServiceLocator::Instance().GetInstance<Battle::ILocation>());
    ASSERT_NE(location, nullptr);
    location->LoadLocationData("location_ember_valley");
    Meta::Modes::PvpFormationSquad squads;
    // Footman appears in two squads, so the four squads come to three templates, and the counts of
    // those two squads add up in one entry.
    squads.Squads = {{1, "footman", 5, 1}, {2, "archer", 3, 8}, {3, "footman", 99, 3}, {4, "wolf", 1, 9}};
    for (const CharacterGroup group : {CharacterGroup::Player, CharacterGroup::Enemy}) {
        SCOPED_TRACE(static_cast<int>(group));
        std::vector<std::pair<const UnitViewFactory::TemplateConfig*, int32_t>> taken;
        const auto fielded = army->Create(squads, group, 5);
        for (Battle::Unit* unit : fielded->Units) {
            const auto* view = factory->GetViewResource(*unit);
            // Counted by the address of the template and kept in order of first appearance. The
            // comparison below is of whole vectors, so ViewsOfSquads has to give the same order as
            // well as the same numbers.
            auto known = std::find_if(taken.begin(), taken.end(), [view](const auto& e) { return e.first == view; });
            if (known == taken.end()) {
                taken.emplace_back(view, 1);
            } else {
                ++known->second;
            }
        }
        ASSERT_EQ(taken.size(), 3u);
        EXPECT_EQ(factory->ViewsOfSquads(squads, group), taken);
    }

    // Warmed to those counts, the army's set-up makes no node.
    const auto views = factory->ViewsOfSquads(squads, CharacterGroup::Player);
    for (const auto& [view, count] : views) factory->Warm(*view, count);
    // Read after the warming, so that only nodes made by the army's set-up would change it.
    const int32_t nodes = Engine().NodesCreated();
    std::vector<std::shared_ptr<UnitView>> made;
    const auto fielded = army->Create(squads, CharacterGroup::Player, 5);
    // The views are kept alive in `made`. If each were released at once, a pool could serve many
    // units with one object, and the check would pass even with too few warmed.
    for (Battle::Unit* unit : fielded->Units) made.push_back(factory->CreateView(*unit));
    EXPECT_EQ(Engine().NodesCreated(), nodes);
}

TEST_F(ViewServiceTest, PoolsAreRegisteredOnceEmptyAndBadTemplatesAreLoggedAndSkipped) {
    auto factory = ServiceLocator::Instance().GetInstance<TroopViewFactory>();
    auto& configs = *ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* row = configs.TroopsTable()->Item("footman");
    auto& pool = *LifetimePool2::Instance();
    // The first call registers the pool and returns its template. The node count is taken
    // afterwards, so the second call has to find the existing pool and build nothing.
    const auto tmpl = factory->TryAddPool(row->PlayerTemplateRef());
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(pool.ContainsPool(*tmpl));
    const int32_t nodes = Engine().NodesCreated();
    EXPECT_EQ(factory->TryAddPool(row->PlayerTemplateRef()), tmpl);  // no second pool, no error
    EXPECT_EQ(Engine().NodesCreated(), nodes);
    EXPECT_EQ(factory->TryAddPool(nullptr), nullptr);

    // A showcase template carries no unit view.
    const auto* showcase = configs.ResourceBundleTemplateTable()->Item("showcase_ember_knight");
    // A template that is not a unit view gives null and one console line with its key, not an
    // exception, so a single bad row does not stop a prewarm.
    EXPECT_EQ(factory->TryAddPool(showcase), nullptr);
    EXPECT_EQ(Engine().ConsoleLines().back().Text, "Could not add pool for 'showcase_ember_knight'");
}

TEST_F(ViewServiceTest, TheTroopPrewarmEndsWithTheSheepAndGolemViewsWhoseCopiesShareTheAtlasMaterial) {
    auto factory = ServiceLocator::Instance().GetInstance<TroopViewFactory>();
    const auto& table = *ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()->ResourceBundleTemplateTable();
    EXPECT_EQ(HexSettings::Instance()->SummonResource(), table.Item("sheep"));
    const auto& prewarmed = factory->PrewarmedTemplates();
    const std::vector<std::string> keys{"sheep", "fire_golem_player", "fire_golem_enemy"};
    // Strictly greater, because other troops are prewarmed before these three. It also keeps the
    // index below from wrapping around: with 10 templates and 3 keys, the loop reads entries 7, 8
    // and 9.
    ASSERT_GT(prewarmed.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        const auto& tmpl = prewarmed[prewarmed.size() - keys.size() + i];
        EXPECT_EQ(tmpl, factory->TryAddPool(table.Item(keys[i])));
        EXPECT_TRUE(LifetimePool2::Instance()->ContainsPool(*tmpl));
    }

    // Troop renderers that name no material give none; the three views name one each.
    const auto materials = factory->AtlasMaterials();
    // The list has one entry for each view that names a material and is not reduced to distinct
    // ones: three entries, although the checks below find the same material behind all three
    // views.
    ASSERT_EQ(materials.size(), keys.size());
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        auto view = factory->CreateView(*table.Item(key));
        const auto renderer = view->Animator()->MeshRenderer();
        ASSERT_NE(renderer, nullptr);
        // The copy taken from the pool must point at the very same material object. A copy with a
        // material of its own would not be reached by a change made to the shared one.
        EXPECT_EQ(renderer->SharedMaterial().Lock(), materials.front());
        // Given back with the same table row it was created from, so that it returns to the pool
        // it came from.
        factory->DisposeView(view, *table.Item(key));
    }
    EXPECT_EQ(materials.front()->Name(), "UnitVertexAnimation");
}

}  // namespace
}  // namespace Client::Tests
