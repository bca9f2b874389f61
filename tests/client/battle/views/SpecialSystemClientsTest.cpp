// The shot dispatch and the special systems' client partners over the unit views of the
// bundles: which shot makes which projectile view, and what the puddle, storm, golem and
// skull partners do with their events.

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include <boost/json.hpp>

#include "ViewsFixture.h"
#include "battle/combat/Ballistic.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/combat/SnowballMachineState.h"
#include "battle/combat/TornadoMachineState.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/BallisticClient.h"
#include "client/battle/views/CarryingProjectileClients.h"
#include "client/battle/views/MoveToPosVFX.h"
#include "client/battle/views/ProjectileClients.h"
#include "client/battle/views/RangeAttackServiceClient.h"
#include "client/battle/views/RangeProjectileClient.h"
#include "client/battle/views/SpecialSystemClients.h"
#include "client/battle/views/StormCloudView.h"
#include "client/battle/views/UnitEffectComponents.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewFactory.h"
#include "client/battle/views/ViewEvents.h"
#include "client/battle/views/ViewService.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilitySnowballConfig.h"
#include "config/battle/AbilityTornadoConfig.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"
#include "config/battle/StatAliasConfig.h"
#include "platform/Engine.h"

namespace Client::Tests {
namespace {

namespace Shots = BusEvents::Gameplay::Battle::Model::Common::DefaultAttack;
namespace Puddles = BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles;
namespace Storm = BusEvents::Gameplay::Battle::Model::Connection::StormCloud;
namespace Golem = BusEvents::Gameplay::Battle::Model::Connection::FireGolem;
namespace Hex = BusEvents::Units::StatusEffects;
namespace Darkness = BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness;
using FixMath::F64;

// Fixture for the tests below. A partner is initialized with scoped_, a locator of the test's own
// that holds the fake battle service and has the global locator as its parent. Tests then publish
// events on the bus and read the outcome from the scene nodes, the console or the partner itself.
class PartnersTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        auto& locator = ServiceLocator::Instance();
        scoped_.SetParent(&locator);
        // The fake goes into scoped_ only, so code that asks the global locator directly does not
        // get it from here. The tornado test needs it there and wraps it in by itself.
        scoped_.Register<Battle::IBattleService>(std::shared_ptr<Battle::IBattleService>(battle_));
        battle_->WarRunning = true;
        CentralizedTimerService::Instance();
    }
    void TearDown() override {
        // The partners are let go before the base fixture tears down, so their destructors still
        // run while the engine and services of ViewsFixture are in place.
        partners_.clear();
        ViewsFixture::TearDown();
    }

    // Makes a partner, initializes it and keeps it alive in partners_. The returned reference
    // stays good when the vector grows, since only the pointers move. Call it before publishing: a
    // partner can only answer events that come after its Initialize.
    template <typename T>
    T& Partner() {
        auto partner = std::make_shared<T>();
        partner->Initialize(scoped_);
        partners_.push_back(partner);
        return *partner;
    }

    // The three coordinates differ on purpose: a view that shows z = 3 must have taken its place
    // from this ballistic, not from a default or a swapped axis. The caller must hold the result,
    // because the shot events carry only a raw pointer to it.
    static std::shared_ptr<Battle::RangeProjectile> Projectile() {
        auto projectile = std::make_shared<Battle::RangeProjectile>();
        projectile->Ballistic = std::make_shared<Battle::Ballistic>(FixMath::F64Vec3{F64(1), F64(2), F64(3)});
        return projectile;
    }

    // The live projectile view bound to the projectile, if any.
    RangeProjectileClient* ViewFor(const Battle::RangeProjectile& projectile) {
        // Views are matched by the address of the projectile they are bound to, so two shots with
        // equal contents are still told apart. The result is a bare pointer into the scene and
        // does not keep the view alive.
        for (const auto& view : Platform::FindComponentsOfType<RangeProjectileClient>(*engine_)) {
            if (view->Projectile() == &projectile) return view.get();
        }
        return nullptr;
    }

    // Plays the part of the effect service's answer: it publishes the satisfied call directly, so
    // that a test chooses the key, the instance and the metadata, wrong ones included.
    static void Satisfied(const std::string& key, std::shared_ptr<AbstractVFX> instance,
                          EventVFXCallSatisfied::MetaMap meta) {
        ServiceBus::Instance().Publish(EventVFXCallSatisfied(key, std::move(instance), std::move(meta)));
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore scoped_;
    // Shared with scoped_, so changing WarRunning on this member in the middle of a test also
    // changes what the partners read.
    std::shared_ptr<FakeBattleService> battle_ = std::make_shared<FakeBattleService>();
    std::vector<std::shared_ptr<Meta::Core::ServiceLocation::IServiceLocation>> partners_;
};

// Goes from a shot that has everything it needs, through two that must leave no trace, to a typed
// take that must throw. The shooter's view is made first, as the template and the muzzle flash
// both come from its range attack parameters.
TEST_F(PartnersTest, EachShotWithATemplateUnderItsKeyGetsAViewAndReplaysTheMuzzleFlash) {
    auto& dispatch = Partner<RangeAttackServiceClient>();
    Battle::Unit& archer = AddUnit("archer");
    UnitView& view = ViewOf(archer);
    Platform::SceneNode* flash = view.TryGetRangeAttackParameters("range")->MuzzleVfx();
    ASSERT_NE(flash, nullptr);
    // The flash has to start dark, otherwise the check after the shot would pass without the shot
    // having lit it.
    ASSERT_FALSE(flash->ActiveSelf());

    auto shot = Projectile();
    Bus().Publish(Shots::EventRangeAttackServiceShoot(&archer, shot.get(), "range"));
    RangeProjectileClient* projectileView = ViewFor(*shot);
    ASSERT_NE(projectileView, nullptr);
    EXPECT_TRUE(flash->ActiveSelf());
    // The 3 is the z of the ballistic made by Projectile(), so the view was placed by the flight
    // and not left at the origin. No frame has run yet: binding alone puts it there.
    EXPECT_FLOAT_EQ(projectileView->Node()->GetTransform().Position().z, 3.0f);
    EXPECT_NE(projectileView->OwnTemplate(), nullptr);

    // A key without a template: the projectile flies unseen and the muzzle stays as it was.
    Engine().SetActive(*flash, false);
    auto unseen = Projectile();
    Bus().Publish(Shots::EventRangeAttackServiceShoot(&archer, unseen.get(), "Shot"));
    // This event is the opposite case: its key does have a template, but it carries no projectile.
    // The handler has to accept the null, and the flash check below covers both events at once.
    Bus().Publish(Shots::EventRayPoisonAttackServiceShoot(&archer, nullptr, "range"));
    EXPECT_EQ(ViewFor(*unseen), nullptr);
    EXPECT_FALSE(flash->ActiveSelf());

    // The typed takes name the kind they wanted.
    try {
        // The archer's "range" template holds another kind of view than the stone one, so the take
        // throws. The temporary projectile lives until the end of this statement, which is long
        // enough for the call.
        dispatch.CreateProjectile<StoneProjectileClient>(archer, *Projectile(), "range");
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& error) {
        // The text carries both the wanted type and the unit's key, which is what leads from an
        // error to the bundle with the wrong template.
        EXPECT_STREQ(error.what(), "Client.StoneProjectileClient: invalid projectile type in unit source [archer]");
    }
}

// Roots shots do not look in the shooter's bundle. The test puts a template of its own into the
// shared settings, fires, and then asks for the same pool again to show that a repeat is harmless.
TEST_F(PartnersTest, RootsShotsTakeTheSettingsTemplateAndPoolsAreMadeOnce) {
    Partner<RangeAttackServiceClient>();
    Battle::Unit& archer = AddUnit("archer");
    ViewOf(archer);
    auto roots = std::make_shared<Platform::NodeTemplate>();
    roots->Name = "Roots";
    // The flight component comes before the projectile view here, the same order that Take() uses
    // further down.
    roots->Components.push_back([] { return std::make_shared<BallisticClient>(); });
    roots->Components.push_back([] { return std::make_shared<RootsProjectileClient>(); });
    auto& settings = *RootsSettings::Instance();
    // The settings object is one shared instance, so the old template is remembered and put back.
    // Otherwise later tests in the same process would fire this test's template.
    const auto previous = settings.projectileTemplate_;
    settings.projectileTemplate_ = roots;

    auto shot = std::make_shared<Battle::RootsProjectile>();
    shot->Ballistic = std::make_shared<Battle::Ballistic>();
    // "Shot" is the key that gave the archer no view in the test above. A view appearing here
    // therefore proves that the template came from the settings.
    Bus().Publish(Shots::EventUnitRootsSystemShoot(&archer, shot.get(), "Shot"));
    // Put back straight after the shot and before the first assertion, since a failing ASSERT
    // leaves the function at once and would skip it.
    settings.projectileTemplate_ = previous;
    auto* view = ViewFor(*shot);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<RootsProjectileClient*>(view), nullptr);

    // The shot has already drawn from this template's pool, so this is a second request for it.
    // The null on the next line must also pass quietly; the console is searched for "Refused" to
    // prove that neither call was turned down.
    RangeAttackServiceClient::InitializeProjectilePool(roots);
    RangeAttackServiceClient::InitializeProjectilePool(nullptr);
    EXPECT_TRUE(LifetimePool2::Instance()->ContainsPool(*roots));
    const auto lines = Engine().ConsoleLines();
    const auto refused = std::count_if(lines.begin(), lines.end(),
                                       [](const auto& line) { return line.Text.find("Refused") != std::string::npos; });
    EXPECT_EQ(refused, 0);
}


// Every shot of the "ballistic" document that the shooter's view pools (all kinds but the two
// that come from their settings assets) has a template of its kind in the shooter's bundles,
// and that template stands for the settings record the model reads for its key.
TEST_F(PartnersTest, EveryShotsTemplateIsOfItsKindAndItsSettingsAreTheBattleDatas) {
    using Kind = Battle::ProjectileBehaviourType;
    // Maps a behaviour to the exact client type expected for it. A new behaviour in the data file
    // must get a row here or be skipped below, or else the test stops with the behaviour's number.
    const std::map<Kind, std::type_index> viewOfKind = {
        {Kind::Range, typeid(RangeProjectileClient)},
        {Kind::ClericMulti, typeid(ClericMultiProjectileClient)},
        {Kind::GhostShip, typeid(GhostShipProjectileClient)},
        {Kind::MultiRange, typeid(MultiRangeProjectileClient)},
        {Kind::RangeProjectilePierce, typeid(RangeProjectilePierceClient)},
        {Kind::RayPoison, typeid(RayPoisonProjectileClient)},
        {Kind::Snowball, typeid(SnowballProjectileClient)},
        {Kind::Stone, typeid(StoneProjectileClient)},
        {Kind::Tornado, typeid(TornadoProjectileClient)},
        {Kind::TwiceShotRange, typeid(TwiceShotRangeProjectileClient)},
        {Kind::MultiShotDebuff, typeid(MultiShotDebuffProjectileClient)},
        {Kind::PoisonPuddle, typeid(PoisonPuddleProjectileClient)},
        {Kind::RangeFlame, typeid(RangeFlameProjectileClient)},
        {Kind::Summon, typeid(SummonProjectileClient)},
        {Kind::Teleport, typeid(TeleportProjectileClient)},
        {Kind::DarknessMage, typeid(DarknessMageProjectileClient)},
        {Kind::DarknessMageCharged, typeid(DarknessMageChargedProjectileClient)},
        {Kind::PoisonDebuffPuddle, typeid(PoisonDebuffPuddleProjectileClient)},
        {Kind::Claws, typeid(ClawsProjectileClient)},
    };
    std::ifstream file(EMBER_SOURCE_DIR "/data/battle/Configs/ballistic.json");
    ASSERT_TRUE(file.good());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const boost::json::object document = boost::json::parse(text).as_object();
    // The file only supplies the unit names, the keys and the kinds. The expected settings come
    // from this registry, so the views are compared with what the model has loaded and not with a
    // second reading of the JSON.
    const auto registry = ServiceLocator::Instance().GetInstance<Battle::BallisticSharedDataRegistry>();
    auto& configs = *ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    int32_t checked = 0;
    for (const auto& [unitKey, entry] : document) {
        const std::string unitName(unitKey);
        for (const auto& [shotKey, shot] : entry.as_object().at("Pivots").as_object()) {
            const std::string key(shotKey);
            // Adds the unit and the key to each failure message inside the loop; without it a bare
            // field mismatch would not tell which shot it belongs to.
            SCOPED_TRACE(unitName + " " + key);
            const auto kind = static_cast<Kind>(shot.as_object().at("ProjectileBehaviourType").to_number<int32_t>());
            if (kind == Kind::Roots || kind == Kind::UndeadMark) continue;
            ASSERT_TRUE(viewOfKind.contains(kind)) << static_cast<int32_t>(kind);
            // The view straight from its template: the unit views bind ability states that a
            // bare unit lacks.
            std::shared_ptr<UnitView> shooter;
            try {
                Battle::Unit& unit = AddUnit(unitName);
                std::shared_ptr<UnitViewFactory> factory;
                // The tables are tried in order, troops and then bosses. A name found in neither
                // is taken for a hero, so a misspelt name in the data ends up with the hero
                // factory.
                if (configs.TroopsTable()->ValueOrNull(unitName) != nullptr) {
                    factory = ServiceLocator::Instance().GetInstance<TroopViewFactory>();
                } else if (configs.BossTable()->ValueOrNull(unitName) != nullptr) {
                    factory = ServiceLocator::Instance().GetInstance<BossViewFactory>();
                } else {
                    factory = ServiceLocator::Instance().GetInstance<HeroViewFactory>();
                }
                shooter = factory->CreateView(*factory->GetViewResource(unit));
            } catch (...) {
                // A unit whose view cannot be built is recorded as a failure and the loop goes on,
                // so one run lists all such units. The ASSERT checks in this loop behave
                // differently and end the whole test.
                ADD_FAILURE() << Describe(std::current_exception());
                continue;
            }
            // The parameters are a bare pointer obtained from the shooter's view, which is why
            // shooter is declared outside the try block and lives until the end of this pass.
            const auto* parameters = shooter->TryGetRangeAttackParameters(key);
            ASSERT_NE(parameters, nullptr);
            ASSERT_NE(parameters->ProjectileTemplate(), nullptr);
            const auto& expected = *registry->Get(unitName)->Pivots.Item(key).ProjectileSettings;
            // The pool for a template has to exist before an instance is taken from it. Asking
            // again for a template already seen is allowed, as the pool test above shows.
            RangeAttackServiceClient::InitializeProjectilePool(parameters->ProjectileTemplate());
            auto view = LifetimePool2::Instance()->GetInstance<RangeProjectileClient>(
                *parameters->ProjectileTemplate(), Platform::Vector3(), Platform::Quaternion::Identity());
            // A reference is needed because typeid applied to the smart pointer would name the
            // pointer type. Applied to a reference to a polymorphic object it gives the real type,
            // so a subclass cannot pass for its base.
            const RangeProjectileClient& shown = *view;
            EXPECT_EQ(std::type_index(typeid(shown)), viewOfKind.at(kind));
            const auto record = view->GetSettings();
            const Battle::RangeProjectileSettings& made = *record;
            // The settings types must match exactly as well. This check does not stop the test, so
            // after a mismatch the reference casts below may throw std::bad_cast, which also fails
            // it.
            EXPECT_EQ(std::type_index(typeid(made)), std::type_index(typeid(expected)));
            EXPECT_EQ(record->DestroyDelay, expected.DestroyDelay);
            EXPECT_EQ(record->IsExplosionInProjectilePos, expected.IsExplosionInProjectilePos);
            EXPECT_EQ(record->DefaultSphereRadius, expected.DefaultSphereRadius);
            EXPECT_EQ(record->IsExplosionOnGround, expected.IsExplosionOnGround);
            EXPECT_EQ(record->ApplyEffectsOnHit, expected.ApplyEffectsOnHit);
            EXPECT_EQ(record->IsAddOneHeight, expected.IsAddOneHeight);
            // From here on, the fields that only some kinds have are compared. The expected record
            // picks the blocks, and a record may enter more than one of them if its type derives
            // from several of these.
            if (const auto* stone = dynamic_cast<const Battle::StoneProjectileSettings*>(&expected)) {
                const auto& got = dynamic_cast<const Battle::StoneProjectileSettings&>(*record);
                EXPECT_EQ(got.DelayStopFollowPivot, stone->DelayStopFollowPivot);
                EXPECT_EQ(got.DelayBeforeDealingDamage, stone->DelayBeforeDealingDamage);
            }
            // Teleport is tried before the trails type, and the else makes the two exclusive: a
            // teleport record has its hit delay compared here and does not go through the trails
            // branch too.
            if (const auto* teleport = dynamic_cast<const Battle::TeleportProjectileSettings*>(&expected)) {
                const auto& got = dynamic_cast<const Battle::TeleportProjectileSettings&>(*record);
                EXPECT_EQ(got.DelayStopFollowPivot, teleport->DelayStopFollowPivot);
                EXPECT_EQ(got.DestroyDelayForObjectsOnHit, teleport->DestroyDelayForObjectsOnHit);
            } else if (const auto* trails = dynamic_cast<const Battle::RangeProjectileWithTrailsSettings*>(&expected)) {
                const auto& got = dynamic_cast<const Battle::RangeProjectileWithTrailsSettings&>(*record);
                EXPECT_EQ(got.DestroyDelayForObjectsOnHit, trails->DestroyDelayForObjectsOnHit);
            }
            if (const auto* snowball = dynamic_cast<const Battle::SnowballProjectileSettings*>(&expected)) {
                const auto& got = dynamic_cast<const Battle::SnowballProjectileSettings&>(*record);
                EXPECT_EQ(got.UniformScaleValue, snowball->UniformScaleValue);
                EXPECT_EQ(got.AngleSpeed, snowball->AngleSpeed);
                EXPECT_EQ(got.AttractionMoveSpeed, snowball->AttractionMoveSpeed);
            }
            if (const auto* ray = dynamic_cast<const Battle::RayPoisonProjectileSettings*>(&expected)) {
                const auto& got = dynamic_cast<const Battle::RayPoisonProjectileSettings&>(*record);
                EXPECT_EQ(got.TargetOffset, ray->TargetOffset);
            }
            if (const auto* cleric = dynamic_cast<const Battle::ClericMultiProjectileSettings*>(&expected)) {
                const auto& got = dynamic_cast<const Battle::ClericMultiProjectileSettings&>(*record);
                EXPECT_EQ(got.NumSmallSpheres, cleric->NumSmallSpheres);
                EXPECT_EQ(got.DelayBetweenSmallSpheres, cleric->DelayBetweenSmallSpheres);
            }
            if (const auto* multi = dynamic_cast<const Battle::MultiRangeProjectileSettings*>(&expected)) {
                const auto& got = dynamic_cast<const Battle::MultiRangeProjectileSettings&>(*record);
                EXPECT_EQ(got.NumVisualArrows, multi->NumVisualArrows);
                EXPECT_EQ(got.ProjectilePivotKey, multi->ProjectilePivotKey);
            }
            if (const auto* twice = dynamic_cast<const Battle::TwiceShotRangeProjectileSettings*>(&expected)) {
                const auto& got = dynamic_cast<const Battle::TwiceShotRangeProjectileSettings&>(*record);
                EXPECT_EQ(got.SecondArrowPivot, twice->SecondArrowPivot);
                EXPECT_EQ(got.SecondArrowDelay, twice->SecondArrowDelay);
            }
            // Counts only the shots that were fully compared. Skipped kinds and units without a
            // view do not reach this line.
            ++checked;
        }
    }
    // Guards against a hollow pass: with an empty or cut-down document the loops would check
    // nothing and report no failure. At least 41 shots must have been compared.
    EXPECT_GT(checked, 40);
}


// Covers both halves of the skull's way: the charge event launches a skull from the mage, and the
// finished event sets a hit effect on the target's pivot. The templates hold a single component
// each, so each effect can be found in the scene by its type.
TEST_F(PartnersTest, SkullsFlyToTheTargetsPivotAndTheirHitRidesOnIt) {
    Partner<DarknessRangeAttackServiceClient>();
    Battle::Unit& mage = AddUnit("archer", Battle::CharacterGroup::Player, {F64(2), F64::Zero, F64::Zero});
    Battle::Unit& target = AddUnit("archer", Battle::CharacterGroup::Enemy, {F64(8), F64::Zero, F64::Zero});
    ViewOf(mage);
    UnitView& targetView = ViewOf(target);
    auto skull = std::make_shared<Platform::NodeTemplate>();
    skull->Name = "Skull";
    skull->Components.push_back([] { return std::make_shared<MoveToPosVFX>(); });
    auto hit = std::make_shared<Platform::NodeTemplate>();
    hit->Name = "SkullHit";
    hit->Components.push_back([] { return std::make_shared<TransformTargetFollowerVFX>(); });
    auto& settings = *DarknessRangeSettings::Instance();
    // Both templates are saved as a pair, since they sit in the shared settings and must be put
    // back once both events have been handled.
    const auto previous = std::make_pair(settings.scullTemplate_, settings.scullHitTemplate_);
    settings.scullTemplate_ = skull;
    settings.scullHitTemplate_ = hit;

    ServiceBus::Instance().Publish(Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath(&mage, &target, F64(5), "Chest"));
    const auto flying = Platform::FindComponentsOfType<MoveToPosVFX>(*engine_);
    ASSERT_EQ(flying.size(), 1u);
    // The mage stands at x = 2 and the target at x = 8. No frame has run since the event, so the
    // skull must still be at its starting point, the mage.
    EXPECT_FLOAT_EQ(flying[0]->Node()->GetTransform().Position().x, 2.0f);

    ServiceBus::Instance().Publish(Darkness::EventDarknessRangeAttackServiceSkullFinishedMove(&target, "Chest"));
    settings.scullTemplate_ = previous.first;
    settings.scullHitTemplate_ = previous.second;
    const auto riding = Platform::FindComponentsOfType<TransformTargetFollowerVFX>(*engine_);
    ASSERT_EQ(riding.size(), 1u);
    // The pivot moves with its view; the hit effect follows it with no offset.
    targetView.Node()->GetTransform().SetPosition({5.0f, 0.0f, 3.0f});
    // The follower takes over the pivot's position during a frame. The pivot is read only after
    // it, so both sides of the comparison belong to the same moment.
    RunFrames(1);
    const Platform::Vector3 pivot = targetView.GetPivot("Chest").Position();
    EXPECT_FLOAT_EQ(riding[0]->Node()->GetTransform().Position().x, pivot.x);
    EXPECT_FLOAT_EQ(riding[0]->Node()->GetTransform().Position().y, pivot.y);
    EXPECT_FLOAT_EQ(riding[0]->Node()->GetTransform().Position().z, pivot.z);
}

// Replaces the puddle template in the shared settings with a bare one for the length of each test,
// so that the puddles found in the scene are of the expected type and need no bundle.
class WaterPuddlesTest : public PartnersTest {
protected:
    void SetUp() override {
        PartnersTest::SetUp();
        auto puddle = std::make_shared<Platform::NodeTemplate>();
        puddle->Name = "Puddle";
        puddle->Components.push_back([] { return std::make_shared<WaterMagePuddleVFX>(); });
        puddle_ = puddle;
        auto& settings = *WaterPuddlesSettings::Instance();
        previous_ = settings.puddleVfx_;
        settings.puddleVfx_ = puddle_;
        // The pointer refers to an entry in the configuration table and is not owned here. A test
        // checks it for null before use.
        config_ = ServiceLocator::Instance()
                      .GetInstance<Model::Configs::IConfigManager>()
                      ->AbilityWaterPuddlesTable()
                      ->Item("tideCaller_waterPuddles");
    }
    void TearDown() override {
        // The shared settings get their own template back before the base fixture goes down, so
        // the next test does not inherit this one's puddle.
        WaterPuddlesSettings::Instance()->puddleVfx_ = previous_;
        PartnersTest::TearDown();
    }

    // Takes a puddle from the effect service but does not announce it, so no partner knows of it
    // until Satisfied() is called. The result is null if the effect is of another type.
    std::shared_ptr<WaterMagePuddleVFX> Spawned() {
        auto effect = ServiceLocator::Instance().GetInstance<VfxService>()->CallForEffect(puddle_);
        return std::dynamic_pointer_cast<WaterMagePuddleVFX>(effect);
    }
    // A std::any is read back only under the exact type it was stored with, so the id must be an
    // int32_t and the config a pointer to const. The test below uses an int64_t 7 to show that a
    // wrong type is refused.
    EventVFXCallSatisfied::MetaMap Meta(int32_t id) const {
        return {{"aoeId", std::any(id)}, {"config", std::any(config_)}};
    }

    std::shared_ptr<const Platform::NodeTemplate> puddle_;
    std::shared_ptr<const Platform::NodeTemplate> previous_;
    const Model::Configs::AbilityWaterPuddlesConfig* config_ = nullptr;
};

// Two paths are told apart here. The created event shows a puddle for aiming without registering
// it, while a satisfied effect call registers its puddle under the area id, and hit calls find it
// by that id.
TEST_F(WaterPuddlesTest, TheAimedPuddleShowsAtOnceAndOnlyTheRegisteredOneAnswersItsHitCalls) {
    auto& puddles = Partner<WaterPuddlesSystemClient>();
    ASSERT_NE(config_, nullptr);
    Battle::Unit& target = AddUnit("archer", Battle::CharacterGroup::Enemy, {F64(4), F64::Zero, F64(2)});
    ViewOf(target);
    Battle::WaterPuddlesMachineState state(target, *config_, ServiceLocator::Instance());
    ServiceBus::Instance().Publish(Puddles::EventWaterPuddlesCreated(&state, &target));
    const auto shown = Platform::FindComponentsOfType<WaterMagePuddleVFX>(*engine_);
    ASSERT_EQ(shown.size(), 1u);
    const float radius = static_cast<float>(config_->AoeRadius());
    // The configured radius is used directly as the scale, and the place is the target's x = 4.
    // The count of 0 that follows shows that the aimed puddle stays outside the registry.
    EXPECT_FLOAT_EQ(shown[0]->Node()->GetTransform().LocalScale().x, radius);
    EXPECT_FLOAT_EQ(shown[0]->Node()->GetTransform().Position().x, 4.0f);
    EXPECT_FLOAT_EQ(shown[0]->HitDuration(), config_->FlowDuration());
    EXPECT_EQ(puddles.Count(), 0);

    // Wrong metadata types change nothing; the registered puddle lifts only on its own calls.
    Satisfied("WaterPuddlesSystem_vfxTemplateKey", Spawned(), {{"aoeId", std::any(int64_t{7})}, {"config", std::any(config_)}});
    // The reverse of the call above: here the metadata is right but the key belongs to the storm
    // clouds, so the puddle partner must ignore it.
    Satisfied("StormCloudAoeSystem_vfxTemplateKey", Spawned(), Meta(7));
    EXPECT_EQ(puddles.Count(), 0);
    auto registered = Spawned();
    Satisfied("WaterPuddlesSystem_vfxTemplateKey", registered, Meta(7));
    ASSERT_EQ(puddles.Registered(7), registered.get());
    BusEvents::UnitHashSet units;
    units.Add(&target);
    // Id 8 is not registered. The call must neither fail nor lift the unit through puddle 7; the
    // same units sent under id 7 do get a tween.
    ServiceBus::Instance().Publish(Puddles::EventWaterPuddlesHitCall(8, &units));
    EXPECT_EQ(registered->TweenOf(target), nullptr);
    ServiceBus::Instance().Publish(Puddles::EventWaterPuddlesHitCall(7, &units));
    EXPECT_NE(registered->TweenOf(target), nullptr);

    // A second registration under the id replaces the first, with a warning.
    auto second = Spawned();
    Satisfied("WaterPuddlesSystem_vfxTemplateKey", second, Meta(7));
    EXPECT_EQ(puddles.Registered(7), second.get());
    // Only the newest console line is read, so nothing else may write to the console between the
    // second registration and this check.
    EXPECT_EQ(Engine().ConsoleLines().back().Text, "Water puddle 7 replaced");

    // A new battle setup empties the registry. The event carries a null here, so clearing must not
    // depend on what it brings.
    ServiceBus::Instance().Publish(Battle::EventBattleSetup(nullptr));
    EXPECT_EQ(puddles.Count(), 0);
}

class StormCloudTest : public PartnersTest {
protected:
    // Builds a cloud by hand with three child nodes, added in the order Start, Loop, End; tests
    // rely on that order when they index the children. startToLoop is the time in seconds before
    // Start gives way to Loop.
    std::shared_ptr<StormCloudView> Cloud(float startToLoop = 0.5f) {
        auto& engine = Engine();
        auto& root = engine.CreateNode("Cloud");
        auto cloud = std::make_shared<StormCloudView>();
        for (const char* name : {"Start", "Loop", "End"}) {
            auto& child = engine.CreateNode(name);
            engine.SetParent(child, &root, false);
            StormCloudView::PhaseInfo info;
            info.Obj = child.Handle();
            // Only Start has a timed change. Loop and End get none, so the cloud reaches End
            // through Stop().
            if (std::string(name) == "Start") info.Transition = {StormCloudView::Phase::Loop, startToLoop};
            cloud->phases_.emplace_back(name, info);
        }
        // The phases and sound pauses are filled in before the component is added to its node, so
        // that anything it does on being added already finds them.
        cloud->sfxDelays_ = {0.1f, 0.3f};
        engine.AddComponent(root, cloud);
        return cloud;
    }
    // The radius must be stored as a float. With 20 the cloud is scaled to 2 across, a tenth of
    // the radius, while its height stays at 1.
    static EventVFXCallSatisfied::MetaMap Meta(int32_t id) {
        return {{"aoeId", std::any(id)}, {"stormRadius", std::any(20.0f)}};
    }
};

TEST_F(StormCloudTest, CloudsStopByTheirOwnIdsAndAllAtTheWarsEnd) {
    auto& storms = Partner<StormCloudAoeSystemClient>();
    auto first = Cloud();
    auto second = Cloud();
    auto third = Cloud();
    Satisfied("StormCloudAoeSystem_vfxTemplateKey", first, Meta(1));
    Satisfied("StormCloudAoeSystem_vfxTemplateKey", second, Meta(2));
    // The third cloud's id is fine but its radius is a double, so it is not registered. That is
    // why the count is 2 after three calls.
    Satisfied("StormCloudAoeSystem_vfxTemplateKey", third, {{"aoeId", std::any(3)}, {"stormRadius", std::any(2.0)}});
    ASSERT_EQ(storms.Count(), 2);
    EXPECT_EQ(first->CurrentPhase(), StormCloudView::Phase::Start);
    EXPECT_FLOAT_EQ(first->Node()->GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(first->Node()->GetTransform().LocalScale().y, 1.0f);

    // Stopping by id has two effects: the cloud goes to End and its entry leaves the registry. The
    // second cloud, still in Start, shows that the id was honoured.
    ServiceBus::Instance().Publish(Storm::EventStormCloudAoeSystemStop(1));
    EXPECT_EQ(first->CurrentPhase(), StormCloudView::Phase::End);
    EXPECT_EQ(second->CurrentPhase(), StormCloudView::Phase::Start);
    EXPECT_EQ(storms.Registered(1), nullptr);

    // The end of the war does the same to the clouds that are left, without naming ids.
    ServiceBus::Instance().Publish(Battle::EventWarManagerWarEnded());
    EXPECT_EQ(second->CurrentPhase(), StormCloudView::Phase::End);
    EXPECT_EQ(storms.Count(), 0);
}

TEST_F(StormCloudTest, AStoppedCloudStaysEndedAndItsSoundsTakeTheirTurns) {
    auto cloud = Cloud(0.3f);
    cloud->Initialize(10.0f);
    const std::string firstTimer = cloud->SfxTimer();
    // Six frames of 0.02 s make 0.12 s, just past the first pause of 0.1 s but well short of the
    // second pause's end.
    RunFrames(6, 0.02);
    // The first pause (0.1 s) is over: the second one runs under a new timer.
    EXPECT_EQ(cloud->CurrentSfxIndex(), 1);
    EXPECT_NE(cloud->SfxTimer(), firstTimer);
    // Sixteen more frames bring the total to 0.44 s. Both pauses together take 0.4 s, so the index
    // has wrapped from 1 to 0, and the 0.3 s of Start are over as well.
    RunFrames(16, 0.02);
    EXPECT_EQ(cloud->CurrentSfxIndex(), 0);
    EXPECT_EQ(cloud->CurrentPhase(), StormCloudView::Phase::Loop);

    // Stopped while the Start-to-Loop change is still pending: it never comes back to Loop.
    auto stopped = Cloud(0.3f);
    stopped->Initialize(10.0f);
    // Only 0.04 s have passed when the cloud is stopped, so the change due at 0.3 s is still
    // waiting. The 30 frames after the stop last 0.6 s and run well beyond it.
    RunFrames(2, 0.02);
    stopped->Stop();
    RunFrames(30, 0.02);
    EXPECT_EQ(stopped->CurrentPhase(), StormCloudView::Phase::End);
    // Child 2 is End and child 0 is Start, in the order in which Cloud() adds them. The nodes must
    // agree with the phase, not just the phase value.
    EXPECT_TRUE(stopped->Node()->Children()[2]->ActiveSelf());
    EXPECT_FALSE(stopped->Node()->Children()[0]->ActiveSelf());
    const int32_t index = stopped->CurrentSfxIndex();
    // Another 0.6 s is longer than both sound pauses together, so a sound sequence still running
    // would have had time to move the index.
    RunFrames(30, 0.02);
    EXPECT_EQ(stopped->CurrentSfxIndex(), index);
}

// Records two kinds of events in the order they arrive: the golem partner's pairs of previous and
// new view, and the keys of general view changes. Tests compare the whole lists, so a surplus
// event shows up too.
class FireGolemTest : public PartnersTest {
protected:
    void SetUp() override {
        PartnersTest::SetUp();
        ServiceBus::Instance().Subscribe<EventFireGolemViewChanged>(this, &FireGolemTest::OnGolemView);
        ServiceBus::Instance().Subscribe<BusEvents::Abilities::EventUnitViewChanged>(this, &FireGolemTest::OnViewChanged);
    }
    void OnGolemView(const EventFireGolemViewChanged& e) { golemViews_.push_back({e.PrevUnitView, e.NewUnitView}); }
    void OnViewChanged(const BusEvents::Abilities::EventUnitViewChanged& e) {
        // A change without a key is stored as an empty string instead of being dropped, so that it
        // still counts when the list is compared.
        viewKeys_.push_back(e.NewUnitViewKey.value_or(""));
    }
    // Asks the view service anew each time, because which view stands for a unit changes during
    // these tests. A reference taken earlier keeps pointing at the earlier view.
    UnitView& Registered(Battle::Unit& unit) { return ServiceLocator::Instance().GetInstance<ViewService>()->GetView(unit); }
    static bool Shown(UnitView& view) { return view.Node()->ActiveSelf(); }

    std::vector<std::pair<UnitView*, UnitView*>> golemViews_;
    std::vector<std::string> viewKeys_;
};

TEST_F(FireGolemTest, TheGolemTakesTheViewAndGivesItBackAtTheReset) {
    auto& golems = Partner<FireGolemServiceClient>();
    Battle::Unit& unit = AddUnit("archer");
    UnitView& own = ViewOf(unit);
    ServiceBus::Instance().Publish(Golem::EventFireGolemServiceApplyEffect(&unit));
    UnitView& golem = Registered(unit);
    ASSERT_NE(&golem, &own);
    // The unit's own view is hidden, not destroyed. The reset depends on this, since it registers
    // and shows the very same object again.
    EXPECT_FALSE(Shown(own));
    EXPECT_EQ(viewKeys_, std::vector<std::string>{"fire_golem"});
    ASSERT_EQ(golemViews_.size(), 1u);
    EXPECT_EQ(golemViews_[0].first, &own);
    EXPECT_EQ(golemViews_[0].second, &golem);
    EXPECT_EQ(golems.SideOf(unit), Battle::CharacterGroup::Player);

    ServiceBus::Instance().Publish(Golem::EventFireGolemServiceReset(&unit));
    EXPECT_EQ(&Registered(unit), &own);
    EXPECT_TRUE(Shown(own));
    // The partner keeps its entry for the unit after the reset; only the registered view changes
    // back.
    EXPECT_NE(golems.Find(unit), nullptr);

    // The golem's death shows where the model has the unit.
    auto blast = std::make_shared<Platform::NodeTemplate>();
    blast->Name = "GolemBlast";
    blast->Components.push_back([] { return std::make_shared<LifetimeVFX>(); });
    auto& settings = *FireGolemSettings::Instance();
    const auto previous = settings.explosionVfxTemplate_;
    settings.explosionVfxTemplate_ = blast;
    // Only the model's position is changed and no frame is run, so the unit's view has had no
    // chance to follow. A blast at x = 5, z = 1 must have read the model.
    unit.Position = {F64(5), F64::Zero, F64(1)};
    ServiceBus::Instance().Publish(Golem::EventFireGolemKilled(&unit));
    settings.explosionVfxTemplate_ = previous;
    bool shown = false;
    for (const auto& effect : Platform::FindComponentsOfType<LifetimeVFX>(*engine_)) {
        // The name is searched for as a part, so an instance whose name has something added to the
        // template's still matches. Other lifetime effects in the scene are passed over.
        if (effect->Node()->Name().find("GolemBlast") == std::string::npos) continue;
        shown = true;
        EXPECT_FLOAT_EQ(effect->Node()->GetTransform().Position().x, 5.0f);
        EXPECT_FLOAT_EQ(effect->Node()->GetTransform().Position().z, 1.0f);
    }
    // Without this flag the test would pass when no blast was made at all, as the position checks
    // inside the loop would never run.
    EXPECT_TRUE(shown);
}

TEST_F(FireGolemTest, AHexedUnitKeepsItsHexViewUntilTheHexEnds) {
    Partner<FireGolemServiceClient>();
    Battle::Unit& unit = AddUnit("archer");
    UnitView& own = ViewOf(unit);
    const auto& hexed = unit.StatAlias->IsHexed();
    ASSERT_TRUE(hexed.has_value());
    // The hex is a counted stat: raising it by 1 here makes the unit hexed before the golem effect
    // arrives, and the -1 below takes exactly that away again.
    unit.StatContainer.ChangeStat(*hexed, 1);
    ServiceBus::Instance().Publish(Golem::EventFireGolemServiceApplyEffect(&unit));
    EXPECT_EQ(&Registered(unit), &own);
    // The golem view is still made and announced while the hex lasts, but it stays hidden and
    // unregistered, and no general view change is published.
    ASSERT_EQ(golemViews_.size(), 1u);
    EXPECT_FALSE(Shown(*golemViews_[0].second));
    EXPECT_TRUE(viewKeys_.empty());

    // The stat is lowered before the event that reports the end of the hex, so a handler that
    // looks at the unit already finds it free. The postponed change to the golem is then
    // announced.
    unit.StatContainer.ChangeStat(*hexed, -1);
    ServiceBus::Instance().Publish(Hex::EventUnitStatusHex(nullptr, &unit, false));
    EXPECT_EQ(viewKeys_, std::vector<std::string>{"fire_golem"});
}


// A flight aimed by hand.
class AimedBallistic final : public Battle::Ballistic {
public:
    // Sets the protected target directly, so a test gets a path of known length without going
    // through a real launch.
    void Aim(FixMath::F64Vec3 target) { targetPosition_ = target; }
};

class CarryingTest : public PartnersTest {
protected:
    Model::Configs::IConfigManager& Configs() { return *ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>(); }

    // A projectile view of kind T from a template of its own, bound to the shot.
    template <typename T>
    std::shared_ptr<T> Take(Battle::RangeProjectile& shot, std::function<void(T&)> setup = nullptr) {
        // Each call makes a new template with a flight component, a view of type T and one child
        // node. The pool helper then hands out an instance bound to the shot, so the view goes
        // through the same pool path as in a battle.
        auto original = std::make_shared<Platform::NodeTemplate>();
        original->Name = Ember::TypeName<T>();
        original->Components.push_back([] { return std::make_shared<BallisticClient>(); });
        original->Components.push_back([setup] {
            auto view = std::make_shared<T>();
            // The setup runs on each new view before it is attached and bound, so the fields it
            // sets are already there when the view first meets its shot.
            if (setup) setup(*view);
            return std::static_pointer_cast<Platform::Component>(view);
        });
        // The child gives the instance a node below its root; the snowball test uses it as the
        // parent of its sockets.
        Platform::NodeTemplate child;
        child.Name = "Parent";
        original->Children.push_back(child);
        // The template and the helper are kept in members so that both outlive this call, as the
        // projectile is in use for the rest of the test.
        templates_.push_back(original);
        helper_ = std::make_unique<DefaultPoolProjectileHelper>(ServiceLocator::Instance().GetInstance<ViewService>());
        // The cast gives null when the pool returns a view of another type, so tests check the
        // result before they use it.
        return std::dynamic_pointer_cast<T>(helper_->GetProjectileFromPool(original, shot));
    }

    std::vector<std::shared_ptr<Platform::NodeTemplate>> templates_;
    std::unique_ptr<DefaultPoolProjectileHelper> helper_;
};

TEST_F(CarryingTest, TheSnowballGrowsAlongItsFlightAndHoldsTheViewsItSwallows) {
    Battle::Unit& roller = AddUnit("archer");
    Battle::Unit& victim = AddUnit("archer", Battle::CharacterGroup::Enemy, {F64::Ratio10(9), F64::Zero, F64::Zero});
    ViewOf(roller);
    UnitView& victimView = ViewOf(victim);
    const auto* config = Configs().AbilitySnowballTable()->Item("frostRoller_snowball_1");
    Battle::SnowballMachineState state(roller, *config, ServiceLocator::Instance());
    auto shot = std::make_shared<Battle::SnowballProjectile>();
    auto flight = std::make_shared<AimedBallistic>();
    flight->StartPosition = FixMath::F64Vec3::Zero();
    // The flight runs from 0 to 10 along x, so its position gives the progress directly: x = 5 is
    // one half.
    flight->Aim({F64(10), F64::Zero, F64::Zero});
    shot->Ballistic = flight;
    // The shot holds a bare pointer to the state on this function's stack, so the view must not be
    // used with it after the test returns.
    shot->State = &state;
    auto view = Take<SnowballProjectileClient>(*shot, [](SnowballProjectileClient& v) { v.uniformScaleValue_ = 2.0f; });
    ASSERT_NE(view, nullptr);
    // The sockets can be set only now because they refer to nodes of the finished instance, not of
    // the template. A single socket is enough for the one victim.
    view->socketsParent_ = view->Node()->Children().front()->Handle();
    view->sockets_ = {view->socketsParent_};
    // Full interpolation lets the scale reach its goal within one frame. With a smaller value the
    // half-way check below would find the ball still growing.
    updater_->SetInterpolationValue(F64::One);
    // No way to go yet: the start radius.
    EXPECT_FLOAT_EQ(view->Node()->GetTransform().LocalScale().x, 2.0f * config->RadiusStart());
    // Half way: half the growth, the step driver's factor taking it there at once.
    flight->SetPosition({F64(5), F64::Zero, F64::Zero});
    RunFrames(1);
    // The scale is the view's factor of 2 times the radius at half the way: the start radius plus
    // half the difference to the finish radius.
    EXPECT_FLOAT_EQ(view->Node()->GetTransform().LocalScale().x,
                    2.0f * (config->RadiusStart() + 0.5f * (config->RadiusFinish() - config->RadiusStart())));
    // The flight goes back to 0, which leaves the victim at x = 0.9, near enough to be drawn in
    // within the few frames that follow.
    flight->SetPosition(FixMath::F64Vec3::Zero());

    victimView.Node()->GetTransform().SetRotation(Platform::Quaternion::Identity());
    shot->OnAbsorb.Invoke(victim);
    ASSERT_EQ(view->Views().size(), 1u);
    EXPECT_EQ(view->Views()[0].State, SnowballProjectileClient::AttractionState::Attracting);
    // Three frames of 0.02 s are 0.06 s, time enough for the swallowed view to get from Attracting
    // to Attracted.
    RunFrames(3, 0.02);
    EXPECT_EQ(view->Views()[0].State, SnowballProjectileClient::AttractionState::Attracted);

    // The end of the flight must release every view the ball holds; otherwise swallowed units
    // would stay tied to a projectile that goes back to its pool.
    flight->ForceHitEvent();
    EXPECT_TRUE(view->Views().empty());
}

TEST_F(CarryingTest, ATornadoThatCaughtNobodyEndsTheNextFrameAsDoesAnyFrameWithoutAWar) {
    Battle::Unit& caller = AddUnit("archer");
    ViewOf(caller);
    const auto* config = Configs().AbilityTornadoTable()->Item("galeCaller_tornado_1");
    Battle::TornadoMachineState state(caller, *config, ServiceLocator::Instance());

    auto& node = Engine().CreateNode("Tornado");
    auto tornado = std::make_shared<TornadoExplosion>();
    Engine().AddComponent(node, tornado);
    bool completed = false;
    // The callback is set before the content, so that no completion can be missed.
    tornado->SetOnAnimationCompleted([&completed] { completed = true; });
    tornado->SetContent(&state);
    EXPECT_EQ(tornado->CurrentState(), TornadoExplosion::TornadoState::Absorb);
    // The war runs by the stand-in; the model's tornado system holds no tornado of the caller.
    auto battle = battle_;
    // The explosion is added to a node and never given scoped_, so the fake has to be reachable
    // through the global locator. The lambda captures its own shared pointer, so the service does
    // not depend on the fixture's lifetime.
    ServiceLocator::Instance().Wrap<Battle::IBattleService>(
        std::function<std::shared_ptr<Battle::IBattleService>()>([battle] { return std::shared_ptr<Battle::IBattleService>(battle); }));
    ASSERT_TRUE(ServiceLocator::Instance().GetInstance<Battle::IBattleService>()->IsWarRunning());
    // One frame is run per step: Absorb turns into Fall, Fall into End, and only the third frame
    // reports completion and lets go of the state. The checks in between make sure that no step is
    // skipped.
    RunFrames(1);
    EXPECT_EQ(tornado->CurrentState(), TornadoExplosion::TornadoState::Fall);
    EXPECT_FALSE(completed);
    RunFrames(1);
    EXPECT_EQ(tornado->CurrentState(), TornadoExplosion::TornadoState::End);
    RunFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tornado->HasState());

    // A frame without a running war ends it from any state.
    completed = false;
    // The same component is used again with new content, so it must be ready for another run after
    // it has completed once.
    tornado->SetContent(&state);
    // The wrapped service is this same object, so the flag takes effect at once. One frame is now
    // enough, against three in the normal course.
    battle_->WarRunning = false;
    RunFrames(1);
    EXPECT_TRUE(completed);
}


TEST_F(CarryingTest, TheClericsSpheresFlyInTurnAndComeBackWhileItsObjectStays) {
    Battle::Unit& cleric = AddUnit("archer");
    UnitView& view = ViewOf(cleric);
    auto source = view.PivotSource();
    ASSERT_NE(source, nullptr);
    std::vector<Platform::SceneNode*> spheres;
    // The spheres are hung under the cleric's view and entered in its pivot source by name, which
    // is how the projectile can find and switch them. Their order here gives the indices used
    // below: 0 is the main one, 1 and 2 the small ones.
    for (const char* name : {"sphere_main", "sphere_small_1", "sphere_small_2"}) {
        auto& sphere = Engine().CreateNode(name);
        Engine().SetParent(sphere, view.Node(), false);
        source->pivots_.emplace_back(name, sphere.Handle());
        spheres.push_back(&sphere);
    }
    auto shot = std::make_shared<Battle::ClericMultiProjectile>();
    auto flight = std::make_shared<Battle::Ballistic>();
    // The flight must name its shooter, since the spheres belong to the cleric's view and not to
    // the projectile's own node.
    flight->SourceCharacter = &cleric;
    shot->Ballistic = flight;
    // The count of 2 matches the two small spheres set up above.
    auto projectile = Take<ClericMultiProjectileClient>(*shot, [](ClericMultiProjectileClient& v) { v.numSmallSpheres_ = 2; });
    ASSERT_NE(projectile, nullptr);
    const Platform::Vector3 at = projectile->Node()->GetTransform().Position();
    // Binding alone, before any frame, already swaps the main sphere for the small ones.
    EXPECT_FALSE(spheres[0]->ActiveSelf());
    EXPECT_TRUE(spheres[1]->ActiveSelf());
    RunFrames(8, 0.05);  // 0.4 s: the first small sphere is off, the second not yet
    EXPECT_FALSE(spheres[1]->ActiveSelf());
    EXPECT_TRUE(spheres[2]->ActiveSelf());
    RunFrames(8, 0.05);  // 0.8 s: the main sphere is back
    EXPECT_TRUE(spheres[0]->ActiveSelf());
    EXPECT_FALSE(spheres[2]->ActiveSelf());
    // The flight is moved to x = 9, and a projectile that followed it would go there in the next
    // frame. The node must still have the x it had at the start.
    flight->SetPosition({F64(9), F64::Zero, F64::Zero});
    RunFrames(1);
    EXPECT_FLOAT_EQ(projectile->Node()->GetTransform().Position().x, at.x);
}

}  // namespace
}  // namespace Client::Tests
