/*
 * Turns battle events from the service bus into effects and unit view swaps, with one service per
 * ability. Initialize fetches the services a class needs and subscribes its handlers, and the
 * destructor removes the same handlers. Puddles and storm clouds arrive as finished effects with
 * metadata and are stored by area id, so that later hit or stop events can find them. The golem
 * service keeps the unit's former view beside the golem's and puts it back on reset or at the end
 * of the war. The darkness and undead services send moving effects from one unit to another.
 */
#include "client/battle/views/SpecialSystemClients.h"

#include <any>
#include <string>
#include <vector>

#include "battle/combat/MindControlSystem.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/MoveToPosVFX.h"
#include "client/battle/views/StormCloudView.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitEffectComponents.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewEvents.h"
#include "client/battle/views/ViewService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/util/F64Convert.h"
#include "client/util/SceneTransforms.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"
#include "config/battle/StatAliasConfig.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "platform/Engine.h"

namespace Client {

namespace Puddles = BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles;
namespace Storm = BusEvents::Gameplay::Battle::Model::Connection::StormCloud;
namespace Golem = BusEvents::Gameplay::Battle::Model::Connection::FireGolem;
namespace Darkness = BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness;
namespace Hex = BusEvents::Units::StatusEffects;

namespace {

// The metadata entry under the name when it holds exactly a T.
template <typename T>
const T* MetaValue(const EventVFXCallSatisfied& e, const char* name) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the type
    // must match exactly: an int64_t stored under "aoeId" is not found as int32_t. The result
    // points into the event's metadata, so it must not be kept beyond it.
    if (!e.VfxMeta) return nullptr;
    for (const auto& [key, value] : *e.VfxMeta) {
        if (key == name) return std::any_cast<T>(&value);
    }
    return nullptr;
}

void SetShown(UnitView& view, bool shown) {
    if (view.Node() != nullptr) Platform::Engine::Current()->SetActive(*view.Node(), shown);
}

// Scales the ground plane by the radius and leaves the height alone: a radius of 2.5 gives the
// scale (2.5, 1, 2.5). Initialize comes last, when the scale and the hit duration are already in
// place.
void SizePuddle(WaterMagePuddleVFX& puddle, const Model::Configs::AbilityWaterPuddlesConfig& config) {
    const float radius = static_cast<float>(config.AoeRadius());
    if (puddle.Node() != nullptr) puddle.Node()->GetTransform().SetLocalScale({radius, 1.0f, radius});
    puddle.SetHitDuration(config.FlowDuration());
    puddle.Initialize();
}

// Turns the service's reference into an owner, so the view outlives its replacement in the view
// service. The view must already be held by a shared_ptr, or shared_from_this throws.
std::shared_ptr<UnitView> Shared(UnitView& view) { return std::static_pointer_cast<UnitView>(view.shared_from_this()); }

}  // namespace

// Water puddles

WaterPuddlesSystemClient::WaterPuddlesSystemClient() = default;

WaterPuddlesSystemClient::~WaterPuddlesSystemClient() {
    // A service that was never initialized has nothing on the bus. After Initialize the handlers
    // must be removed, since the bus was given a plain this.
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventBattleSetup>(this, &WaterPuddlesSystemClient::OnBattleSetup);
    bus.Unsubscribe<Puddles::EventWaterPuddlesCreated>(this, &WaterPuddlesSystemClient::OnPuddlesCreated);
    bus.Unsubscribe<EventVFXCallSatisfied>(this, &WaterPuddlesSystemClient::OnVfxCallSatisfied);
    bus.Unsubscribe<Puddles::EventWaterPuddlesHitCall>(this, &WaterPuddlesSystemClient::OnHitCall);
}

// The effect service is fetched before the first subscription, so no handler can run without it.
// The flag is set last, once the destructor has something to undo.
void WaterPuddlesSystemClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    vfxService_ = serviceLocator.GetInstance<VfxService>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventBattleSetup>(this, &WaterPuddlesSystemClient::OnBattleSetup);
    bus.Subscribe<Puddles::EventWaterPuddlesCreated>(this, &WaterPuddlesSystemClient::OnPuddlesCreated);
    bus.Subscribe<EventVFXCallSatisfied>(this, &WaterPuddlesSystemClient::OnVfxCallSatisfied);
    bus.Subscribe<Puddles::EventWaterPuddlesHitCall>(this, &WaterPuddlesSystemClient::OnHitCall);
    subscribed_ = true;
}

// Gives null for an unknown id. The pointer doesn't own the puddle, so it is good just while the
// map entry stays.
WaterMagePuddleVFX* WaterPuddlesSystemClient::Registered(int32_t areaId) const {
    const auto* found = waterPuddlesInfos_.ValueOrNull(areaId);
    return found != nullptr ? found->get() : nullptr;
}

// Forgets the puddles of the previous battle, so an area id that comes up again can't reach an old
// one.
void WaterPuddlesSystemClient::OnBattleSetup(const Battle::EventBattleSetup&) { waterPuddlesInfos_.Clear(); }

// Shows a puddle that isn't stored in the map, so hit calls don't reach it; those go to the one
// registered in OnVfxCallSatisfied.
void WaterPuddlesSystemClient::OnPuddlesCreated(const Puddles::EventWaterPuddlesCreated& e) {
    if (e.State == nullptr || e.State->Config == nullptr || e.Target == nullptr) return;
    auto effect = vfxService_->CallForEffect(WaterPuddlesSettings::Instance()->puddleVfx_, e.Target->Position,
                                             FixMath::F64Quat::Identity(), false);
    // Shown at once where it is aimed; the registered puddle is the one the flow calls for.
    if (auto* puddle = dynamic_cast<WaterMagePuddleVFX*>(effect.get())) SizePuddle(*puddle, *e.State->Config);
}

// The event is shared by several services, so the template key picks out this one's effects. A
// missing or wrongly typed entry leaves the effect unregistered, and later hit calls for that area
// are then ignored.
void WaterPuddlesSystemClient::OnVfxCallSatisfied(const EventVFXCallSatisfied& e) {
    if (e.TemplateKey != "WaterPuddlesSystem_vfxTemplateKey") return;
    auto puddle = std::dynamic_pointer_cast<WaterMagePuddleVFX>(e.VfxInstance);
    const auto* config = MetaValue<const Model::Configs::AbilityWaterPuddlesConfig*>(e, "config");
    const auto* areaId = MetaValue<int32_t>(e, "aoeId");
    // The metadata entry is itself a pointer, so the entry and the config it points to are checked
    // separately.
    if (!puddle || config == nullptr || *config == nullptr || areaId == nullptr) return;
    SizePuddle(*puddle, **config);
    if (waterPuddlesInfos_.ContainsKey(*areaId)) {
        // The older puddle plays out its own lifetime.
        Platform::Engine::Current()->LogWarning("Water puddle " + std::to_string(*areaId) + " replaced");
    }
    // The latest puddle wins: if area 7 is reported twice, hits for 7 go to the second one.
    waterPuddlesInfos_.SetItem(*areaId, std::move(puddle));
}

void WaterPuddlesSystemClient::OnHitCall(const Puddles::EventWaterPuddlesHitCall& e) {
    WaterMagePuddleVFX* puddle = Registered(e.Id);
    if (puddle == nullptr || e.AffectedUnits == nullptr) return;
    // StartHit takes a vector, so the event's units are copied over in their order.
    std::vector<Battle::Unit*> units;
    units.reserve(static_cast<size_t>(e.AffectedUnits->Count()));
    for (Battle::Unit* unit : *e.AffectedUnits) units.push_back(unit);
    puddle->StartHit(units);
}

// Storm clouds

StormCloudAoeSystemClient::StormCloudAoeSystemClient() = default;

StormCloudAoeSystemClient::~StormCloudAoeSystemClient() {
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventVFXCallSatisfied>(this, &StormCloudAoeSystemClient::OnVfxCallSatisfied);
    bus.Unsubscribe<Storm::EventStormCloudAoeSystemStop>(this, &StormCloudAoeSystemClient::OnStop);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &StormCloudAoeSystemClient::OnWarEnded);
}

// Needs no other service: the clouds come ready-made with the event, and this class just sizes,
// stores and stops them.
void StormCloudAoeSystemClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventVFXCallSatisfied>(this, &StormCloudAoeSystemClient::OnVfxCallSatisfied);
    bus.Subscribe<Storm::EventStormCloudAoeSystemStop>(this, &StormCloudAoeSystemClient::OnStop);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &StormCloudAoeSystemClient::OnWarEnded);
    subscribed_ = true;
}

StormCloudView* StormCloudAoeSystemClient::Registered(int32_t areaId) const {
    const auto* found = cloudStates_.ValueOrNull(areaId);
    return found != nullptr ? found->get() : nullptr;
}

// Accepts a cloud just when its id and radius are both present with their exact types. The radius
// is applied before the cloud is stored, so a stored cloud has been initialized.
void StormCloudAoeSystemClient::OnVfxCallSatisfied(const EventVFXCallSatisfied& e) {
    if (e.TemplateKey != "StormCloudAoeSystem_vfxTemplateKey") return;
    auto cloud = std::dynamic_pointer_cast<StormCloudView>(e.VfxInstance);
    const auto* areaId = MetaValue<int32_t>(e, "aoeId");
    const auto* radius = MetaValue<float>(e, "stormRadius");
    if (!cloud || areaId == nullptr || radius == nullptr) return;
    cloud->Initialize(*radius);
    cloudStates_.SetItem(*areaId, std::move(cloud));
}

void StormCloudAoeSystemClient::OnStop(const Storm::EventStormCloudAoeSystemStop& e) {
    const auto* found = cloudStates_.ValueOrNull(e.AoeId);
    if (found == nullptr) return;
    // Takes its own reference first, because found points into the map and the removal may drop
    // the last other owner. With the entry gone before Stop, a second stop event for the same area
    // finds nothing.
    std::shared_ptr<StormCloudView> cloud = *found;
    cloudStates_.Remove(e.AoeId);
    cloud->Stop();
}

// Stops the clouds that had no stop event of their own before the war ended.
void StormCloudAoeSystemClient::OnWarEnded(const Battle::EventWarManagerWarEnded&) {
    for (const auto& [id, cloud] : cloudStates_) cloud->Stop();
    cloudStates_.Clear();
}

// Fire golem

FireGolemServiceClient::FireGolemServiceClient() = default;

FireGolemServiceClient::~FireGolemServiceClient() {
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Golem::EventFireGolemServiceApplyEffect>(this, &FireGolemServiceClient::OnApplyEffect);
    bus.Unsubscribe<Hex::EventUnitStatusHex>(this, &FireGolemServiceClient::OnUnitStatusHex);
    bus.Unsubscribe<Golem::EventFireGolemServiceReset>(this, &FireGolemServiceClient::OnReset);
    bus.Unsubscribe<Golem::EventFireGolemKilled>(this, &FireGolemServiceClient::OnKilled);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &FireGolemServiceClient::OnWarEnded);
}

void FireGolemServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Mind control is optional: SideOf copes with a null system. The view and effect services are
    // used without such a check.
    mindControlSystem_ = FindService<Battle::MindControlSystem>(serviceLocator);
    viewService_ = serviceLocator.GetInstance<ViewService>();
    vfxService_ = serviceLocator.GetInstance<VfxService>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Golem::EventFireGolemServiceApplyEffect>(this, &FireGolemServiceClient::OnApplyEffect);
    bus.Subscribe<Hex::EventUnitStatusHex>(this, &FireGolemServiceClient::OnUnitStatusHex);
    bus.Subscribe<Golem::EventFireGolemServiceReset>(this, &FireGolemServiceClient::OnReset);
    bus.Subscribe<Golem::EventFireGolemKilled>(this, &FireGolemServiceClient::OnKilled);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &FireGolemServiceClient::OnWarEnded);
    subscribed_ = true;
}

const FireGolemServiceClient::ViewInfo* FireGolemServiceClient::Find(const Battle::Unit& unit) const {
    // The map is keyed by non-const pointers, so the cast just serves the lookup; the unit isn't
    // changed.
    return views_.ValueOrNull(const_cast<Battle::Unit*>(&unit));
}

// A mind-controlled unit counts as the opposite group, so its golem gets the look of the side it
// currently fights for.
Battle::CharacterGroup FireGolemServiceClient::SideOf(const Battle::Unit& unit) const {
    const bool controlled = mindControlSystem_ && mindControlSystem_->IsMindControlled(unit);
    return controlled ? Battle::Invert(unit.Group) : unit.Group;
}

// Creates the golem's view beside the unit's present one and keeps both for Reset. Nothing is
// created when the settings have no row for the unit's side.
void FireGolemServiceClient::OnApplyEffect(const Golem::EventFireGolemServiceApplyEffect& e) {
    if (e.Unit == nullptr) return;
    Battle::Unit& unit = *e.Unit;
    const auto* settings = FireGolemSettings::Instance().get();
    const auto* golemRow = settings->GetView2ForCharacterGroup(SideOf(unit));
    if (golemRow == nullptr) return;
    // Taken before the golem is made and held as an owner, because registering the golem below
    // replaces this view in the service.
    std::shared_ptr<UnitView> prev = Shared(viewService_->GetView(unit));
    std::shared_ptr<UnitView> golem = viewService_->CreateView(unit, *golemRow);
    // The golem goes on with the animation the unit was playing, on the same material block.
    if (auto animator = golem->Animator()) {
        if (auto prevAnimator = prev->Animator()) animator->CopyAnimatorCurrentData(*prevAnimator);
    }
    views_.SetItem(&unit, {prev, golem});
    const auto& hexed = unit.StatAlias != nullptr ? unit.StatAlias->IsHexed() : std::optional<std::string>();
    auto& bus = ServiceBus::Instance();
    // A unit under a hex goes on showing its present view: the golem is kept hidden and isn't
    // registered. That needs both a hex name and the matching stat in the unit's container.
    if (hexed && unit.StatContainer.HasStat(*hexed)) {
        SetShown(*golem, false);
    } else {
        SetShown(*prev, false);
        viewService_->RegisterView(golem, unit);
        // Published after the registration, so a listener that asks the view service for this unit
        // gets the golem.
        bus.Publish(BusEvents::Abilities::EventUnitViewChanged(&unit, settings->EffectMaterialKey()));
    }
    // Sent in both cases, hexed or not; the pair is already in views_ by then.
    bus.Publish(EventFireGolemViewChanged(&unit, prev.get(), golem.get()));
}

void FireGolemServiceClient::OnUnitStatusHex(const Hex::EventUnitStatusHex& e) {
    // Just the end of a hex counts, and just for a unit with a stored golem pair; the material
    // change held back during the hex is then announced.
    if (e.IsActive || e.Target == nullptr || Find(*e.Target) == nullptr) return;
    ServiceBus::Instance().Publish(
        BusEvents::Abilities::EventUnitViewChanged(e.Target, FireGolemSettings::Instance()->EffectMaterialKey()));
}

// Disposes of the golem and brings the former view back. Does nothing for a unit that has no
// stored pair.
void FireGolemServiceClient::Reset(Battle::Unit& unit) {
    const ViewInfo* info = Find(unit);
    if (info == nullptr) return;
    // A copy, because info points into the map. It also keeps both views alive while the service
    // lets go of them.
    const ViewInfo kept = *info;
    if (const auto* golemRow = FireGolemSettings::Instance()->GetView2ForCharacterGroup(SideOf(unit))) {
        UnitView* current = nullptr;
        // The golem may not be the unit's registered view, for example when it was created under a
        // hex. Disposing by unit would then hit the wrong view, so the golem is disposed of as a
        // detached one.
        if (viewService_->TryGetView(unit, current) && current == kept.Current.get()) {
            viewService_->DisposeView(unit, *golemRow);
        } else {
            viewService_->DisposeDetachedView(kept.Current, *golemRow);
        }
    }
    SetShown(*kept.Prev, true);
    // Comes after the disposal, so that the dispose call for the unit can't take the restored
    // view.
    viewService_->RegisterView(kept.Prev, unit);
}

void FireGolemServiceClient::OnReset(const Golem::EventFireGolemServiceReset& e) {
    if (e.Unit != nullptr) Reset(*e.Unit);
}

// Just plays the explosion where the unit stands; the views are put back by the reset event.
void FireGolemServiceClient::OnKilled(const Golem::EventFireGolemKilled& e) {
    if (e.Unit == nullptr) return;
    vfxService_->CallForEffect(FireGolemSettings::Instance()->ExplosionVfxTemplate(), e.Unit->Position,
                               FixMath::F64Quat::Identity(), false);
}

void FireGolemServiceClient::OnWarEnded(const Battle::EventWarManagerWarEnded&) {
    std::vector<Battle::Unit*> units;
    units.reserve(static_cast<size_t>(views_.Count()));
    // The units are collected first, so the map isn't being walked while Reset calls out to the
    // view service. Reset leaves its entry in place, which is why the map is cleared afterwards.
    for (const auto& [unit, info] : views_) units.push_back(unit);
    for (Battle::Unit* unit : units) Reset(*unit);
    views_.Clear();
}

// Darkness skulls

DarknessRangeAttackServiceClient::DarknessRangeAttackServiceClient() = default;

DarknessRangeAttackServiceClient::~DarknessRangeAttackServiceClient() {
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath>(
        this, &DarknessRangeAttackServiceClient::OnChargeDarknessOnDeath);
    bus.Unsubscribe<Darkness::EventDarknessRangeAttackServiceSkullFinishedMove>(
        this, &DarknessRangeAttackServiceClient::OnSkullFinishedMove);
}

void DarknessRangeAttackServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    vfxService_ = serviceLocator.GetInstance<VfxService>();
    viewService_ = serviceLocator.GetInstance<ViewService>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath>(
        this, &DarknessRangeAttackServiceClient::OnChargeDarknessOnDeath);
    bus.Subscribe<Darkness::EventDarknessRangeAttackServiceSkullFinishedMove>(
        this, &DarknessRangeAttackServiceClient::OnSkullFinishedMove);
    subscribed_ = true;
}

// Starts a skull at the source and sends it to the target's pivot at the event's speed. An effect
// of another type, or none, is left as it is.
void DarknessRangeAttackServiceClient::OnChargeDarknessOnDeath(
    const Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath& e) {
    if (e.Source == nullptr || e.Target == nullptr) return;
    auto effect = vfxService_->CallForEffect(DarknessRangeSettings::Instance()->SkullTemplate(), e.Source->Position,
                                             FixMath::F64Quat::Identity(), false);
    if (auto* skull = dynamic_cast<MoveToPosVFX*>(effect.get())) skull->Init(*e.Source, *e.Target, e.PivotKey, e.Speed, nullptr);
}

// The hit effect appears at the pivot's position at that moment. If it is a follower it is then
// tied to the pivot, so it stays on a target that keeps moving.
void DarknessRangeAttackServiceClient::OnSkullFinishedMove(
    const Darkness::EventDarknessRangeAttackServiceSkullFinishedMove& e) {
    if (e.Target == nullptr) return;
    Platform::Transform& pivot = viewService_->GetView(*e.Target).GetPivot(e.SkullVfxPivot);
    auto effect = vfxService_->CallForEffect(DarknessRangeSettings::Instance()->SkullHitTemplate(), pivot.Position(),
                                             Platform::Quaternion::Identity(), false);
    if (auto* follower = dynamic_cast<TransformTargetFollowerVFX*>(effect.get())) {
        follower->Initialize(std::make_shared<TransformTransform>(pivot), Platform::Vector3());
    }
}

// Undead area attack

UndeadAoeAttackServiceClient::UndeadAoeAttackServiceClient() = default;

UndeadAoeAttackServiceClient::~UndeadAoeAttackServiceClient() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<EventVFXCallSatisfied>(this, &UndeadAoeAttackServiceClient::OnVfxCallSatisfied);
    }
}

// Listens to the same event as the puddles and storm clouds, and tells its effects apart by the
// template key.
void UndeadAoeAttackServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    ServiceBus::Instance().Subscribe<EventVFXCallSatisfied>(this, &UndeadAoeAttackServiceClient::OnVfxCallSatisfied);
    subscribed_ = true;
}

// The effect already exists when the event comes, so it just has to be sent on its way. Nothing is
// stored, as no later event here refers to it.
void UndeadAoeAttackServiceClient::OnVfxCallSatisfied(const EventVFXCallSatisfied& e) {
    if (e.TemplateKey != UndeadAoeAttackSettings::TemplateKey) return;
    auto* moving = dynamic_cast<MoveToPosVFX*>(e.VfxInstance.get());
    const auto* source = MetaValue<Battle::Unit*>(e, "source");
    const auto* target = MetaValue<Battle::Unit*>(e, "target");
    const auto* pivotKey = MetaValue<std::string>(e, "pivotKey");
    // The speed must be stored as the fixed-point type; a plain float under this name would read
    // as missing and the effect would not be started.
    const auto* speed = MetaValue<FixMath::F64>(e, "speed");
    // Source and target are pointers inside the metadata, so a missing entry and a null unit are
    // both ruled out before the double dereference.
    if (moving == nullptr || source == nullptr || *source == nullptr || target == nullptr || *target == nullptr ||
        pivotKey == nullptr || speed == nullptr) {
        return;
    }
    moving->Init(**source, **target, *pivotKey, *speed, nullptr);
}

// Pull claws

PullClawsSystemClient::~PullClawsSystemClient() = default;
// Subscribes to nothing; CursedGiantUltaEffectView follows the claws state's phase event directly.
void PullClawsSystemClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {}

}  // namespace Client
