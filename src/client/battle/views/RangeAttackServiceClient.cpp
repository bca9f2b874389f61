/*
 * Turns shoot events from the bus into pooled projectile views. Initialize fetches the view
 * service, builds the helper and subscribes a handler for each event type, and the destructor
 * takes the same handlers off again. Shots with a shooter go through Take, which finds the
 * template by key in the shooter's view, restarts the muzzle flash and draws an instance from the
 * pool. The roots and undead mark shots hand a template from a settings asset straight to the
 * helper. No view is kept here: once bound, it follows its flight and releases itself.
 */
#include "client/battle/views/RangeAttackServiceClient.h"

#include "base/Exceptions.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/ProjectileClients.h"
#include "client/battle/views/RangeProjectileClient.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceBus.h"
#include "config/battle/IUnit.h"
#include "platform/Engine.h"

namespace Client {

namespace Shots = BusEvents::Gameplay::Battle::Model::Common::DefaultAttack;

namespace {

// The muzzle flash starts over.
void ReplayMuzzle(Platform::SceneNode* muzzle) {
    if (muzzle == nullptr) return;
    auto& engine = *Platform::Engine::Current();
    // The node may still be active from the previous shot, so it goes off first; that makes the
    // next call a real change from inactive to active.
    engine.SetActive(*muzzle, false);
    engine.SetActive(*muzzle, true);
}

// Takes the events' common base, so one function serves each handler below. The result can be
// null, and the handlers test the field before they dereference it.
Battle::RangeProjectile* ProjectileOf(const Shots::AbstractEventRangeAttackServiceShoot& e) { return e.Projectile; }

}  // namespace

DefaultPoolProjectileHelper::DefaultPoolProjectileHelper(std::shared_ptr<ViewService> viewService)
    : viewService_(std::move(viewService)) {}
DefaultPoolProjectileHelper::~DefaultPoolProjectileHelper() = default;

// Resolves the key in the shooter's view and leaves the pooling to the overload below. The
// template check comes before the flash, so a key without a template gives neither flash nor view.
std::shared_ptr<RangeProjectileClient> DefaultPoolProjectileHelper::GetProjectileFromPool(
    Battle::Unit& source, Battle::RangeProjectile& projectile, const std::string& parametersKey) const {
    UnitView& view = viewService_->GetView(source);
    const IRangeAttackParameters* parameters = view.TryGetRangeAttackParameters(parametersKey);
    if (parameters == nullptr || !parameters->ProjectileTemplate()) return nullptr;
    ReplayMuzzle(parameters->MuzzleVfx());
    return GetProjectileFromPool(parameters->ProjectileTemplate(), projectile);
}

// Draws the view and binds it to the shot. Gives null for an unset template or a projectile
// without a Ballistic, since the flight supplies both the starting pose and the hit callback.
std::shared_ptr<RangeProjectileClient> DefaultPoolProjectileHelper::GetProjectileFromPool(
    const ProjectileTemplate& original, Battle::RangeProjectile& projectile) const {
    if (!original || !projectile.Ballistic) return nullptr;
    // A template first met here still gets its pool rather than failing the shot.
    InitializePool(original);
    Battle::Ballistic& ballistic = *projectile.Ballistic;
    auto instance =
        LifetimePool2::Instance()->GetInstance<RangeProjectileClient>(*original, ballistic.Position(), ballistic.Rotation());
    // Bind the model before the flight, so that a hit reported by the flight finds projectile_
    // already set, for example when the explosion reads AoeRadius.
    instance->SetContent(projectile);
    instance->SetContentBallistics(ballistic);
    // Release uses this template to find the pool again; a view without it is neither returned nor
    // destroyed there.
    instance->SetOwnTemplate(original);
    return instance;
}

void DefaultPoolProjectileHelper::InitializePool(const ProjectileTemplate& original) {
    if (!original || !LifetimePool2::HasInstance()) return;
    auto* pool = LifetimePool2::Instance();
    // Pools are looked up by the template object, so repeated calls for one template add a single
    // pool and the call can be made on each shot.
    if (!pool->ContainsPool(*original)) pool->AddPool<RangeProjectileClient>(original, 1);
}

RangeAttackServiceClient::RangeAttackServiceClient() = default;

// Mirrors the list in Initialize. The handlers are registered with a plain this pointer, so an
// event added there needs its line here too, or the bus would keep a pointer to a destroyed
// service.
RangeAttackServiceClient::~RangeAttackServiceClient() {
    // Without a finished Initialize there is nothing to take off, and the bus is left untouched.
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Shots::EventRangeAttackServiceShoot>(this, &RangeAttackServiceClient::OnShoot);
    bus.Unsubscribe<Shots::Darkness::EventDarknessRangeAttackServiceShoot>(this, &RangeAttackServiceClient::OnDarknessShoot);
    bus.Unsubscribe<Shots::EventMultiShotDebuffStateMachineShoot>(this, &RangeAttackServiceClient::OnMultiShotDebuffShoot);
    bus.Unsubscribe<Shots::EventPiercingShipStateMachineShoot>(this, &RangeAttackServiceClient::OnPiercingShipShoot);
    bus.Unsubscribe<Shots::EventPiercingSummonProjectileSystemShoot>(this, &RangeAttackServiceClient::OnPiercingSummonShoot);
    bus.Unsubscribe<Shots::EventRangeFlameAttackServiceShoot>(this, &RangeAttackServiceClient::OnFlameShoot);
    bus.Unsubscribe<Shots::EventRayPoisonAttackServiceShoot>(this, &RangeAttackServiceClient::OnRayPoisonShoot);
    bus.Unsubscribe<Shots::EventSummonProjectileStateMachine>(this, &RangeAttackServiceClient::OnSummonShoot);
    bus.Unsubscribe<Shots::EventTeleportProjectileStateMachineShoot>(this, &RangeAttackServiceClient::OnTeleportShoot);
    bus.Unsubscribe<Shots::EventUnitRootsSystemShoot>(this, &RangeAttackServiceClient::OnRootsShoot);
    bus.Unsubscribe<Shots::EventUndeadMarkVfxShoot>(this, &RangeAttackServiceClient::OnUndeadMarkShoot);
}

void RangeAttackServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    viewService_ = serviceLocator.GetInstance<ViewService>();
    // Must exist before the first Subscribe: the handlers dereference helperPool_ and viewService_
    // without a check.
    helperPool_ = std::make_unique<DefaultPoolProjectileHelper>(viewService_);
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Shots::EventRangeAttackServiceShoot>(this, &RangeAttackServiceClient::OnShoot);
    bus.Subscribe<Shots::Darkness::EventDarknessRangeAttackServiceShoot>(this, &RangeAttackServiceClient::OnDarknessShoot);
    bus.Subscribe<Shots::EventMultiShotDebuffStateMachineShoot>(this, &RangeAttackServiceClient::OnMultiShotDebuffShoot);
    bus.Subscribe<Shots::EventPiercingShipStateMachineShoot>(this, &RangeAttackServiceClient::OnPiercingShipShoot);
    bus.Subscribe<Shots::EventPiercingSummonProjectileSystemShoot>(this, &RangeAttackServiceClient::OnPiercingSummonShoot);
    bus.Subscribe<Shots::EventRangeFlameAttackServiceShoot>(this, &RangeAttackServiceClient::OnFlameShoot);
    bus.Subscribe<Shots::EventRayPoisonAttackServiceShoot>(this, &RangeAttackServiceClient::OnRayPoisonShoot);
    bus.Subscribe<Shots::EventSummonProjectileStateMachine>(this, &RangeAttackServiceClient::OnSummonShoot);
    bus.Subscribe<Shots::EventTeleportProjectileStateMachineShoot>(this, &RangeAttackServiceClient::OnTeleportShoot);
    bus.Subscribe<Shots::EventUnitRootsSystemShoot>(this, &RangeAttackServiceClient::OnRootsShoot);
    bus.Subscribe<Shots::EventUndeadMarkVfxShoot>(this, &RangeAttackServiceClient::OnUndeadMarkShoot);
    subscribed_ = true;
}

// Common path of both keyed CreateProjectile forms. A null result passes through: the plain form
// ignores it, the typed form throws.
std::shared_ptr<RangeProjectileClient> RangeAttackServiceClient::Take(Battle::Unit& source,
                                                                      Battle::RangeProjectile& projectile,
                                                                      const std::string& parametersKey) {
    return helperPool_->GetProjectileFromPool(source, projectile, parametersKey);
}

// The returned pointer is dropped on purpose, as the bound view needs no further care from the
// service. A key without a template just leaves the shot without a view.
void RangeAttackServiceClient::CreateProjectile(Battle::Unit& source, Battle::RangeProjectile& projectile,
                                                const std::string& parametersKey) {
    Take(source, projectile, parametersKey);
}

// No shooter is involved, so no muzzle flash is replayed on this path.
void RangeAttackServiceClient::CreateProjectile(const ProjectileTemplate& original, Battle::RangeProjectile& projectile) {
    helperPool_->GetProjectileFromPool(original, projectile);
}

void RangeAttackServiceClient::InitializeProjectilePool(const ProjectileTemplate& original) {
    DefaultPoolProjectileHelper::InitializePool(original);
}

// For a unit whose config key is "archer" and a type name "Stone" the text reads "Stone: invalid
// projectile type in unit source [archer]". A unit without a config gives empty brackets instead
// of a null dereference.
void RangeAttackServiceClient::ThrowInvalidType(const std::string& typeName, const Battle::Unit& source) {
    const std::string key = source.Config ? source.Config->Key() : std::string();
    throw Ember::ArgumentException(typeName + ": invalid projectile type in unit source [" + key + "]");
}

namespace {

// Guards the dereferences of Source and Projectile in the handlers. It is a template because it
// reads both fields from the concrete event type.
template <typename E>
bool Valid(const E& e) {
    return e.Source != nullptr && e.Projectile != nullptr;
}

}  // namespace

// This and the next six handlers differ only in the event type, which is what the bus subscribes
// by. An event lacking a source or a projectile is dropped silently.
void RangeAttackServiceClient::OnShoot(const Shots::EventRangeAttackServiceShoot& e) {
    if (Valid(e)) CreateProjectile(*e.Source, *ProjectileOf(e), e.ParametersKey);
}
void RangeAttackServiceClient::OnDarknessShoot(const Shots::Darkness::EventDarknessRangeAttackServiceShoot& e) {
    if (Valid(e)) CreateProjectile(*e.Source, *ProjectileOf(e), e.ParametersKey);
}
void RangeAttackServiceClient::OnMultiShotDebuffShoot(const Shots::EventMultiShotDebuffStateMachineShoot& e) {
    if (Valid(e)) CreateProjectile(*e.Source, *ProjectileOf(e), e.ParametersKey);
}
void RangeAttackServiceClient::OnPiercingShipShoot(const Shots::EventPiercingShipStateMachineShoot& e) {
    if (Valid(e)) CreateProjectile(*e.Source, *ProjectileOf(e), e.ParametersKey);
}
void RangeAttackServiceClient::OnFlameShoot(const Shots::EventRangeFlameAttackServiceShoot& e) {
    if (Valid(e)) CreateProjectile(*e.Source, *ProjectileOf(e), e.ParametersKey);
}
void RangeAttackServiceClient::OnRayPoisonShoot(const Shots::EventRayPoisonAttackServiceShoot& e) {
    if (Valid(e)) CreateProjectile(*e.Source, *ProjectileOf(e), e.ParametersKey);
}
void RangeAttackServiceClient::OnSummonShoot(const Shots::EventSummonProjectileStateMachine& e) {
    if (Valid(e)) CreateProjectile(*e.Source, *ProjectileOf(e), e.ParametersKey);
}

void RangeAttackServiceClient::OnPiercingSummonShoot(const Shots::EventPiercingSummonProjectileSystemShoot& e) {
    if (!Valid(e)) return;
    // The typed form throws rather than return null, so the result is used without a check. The
    // template named by the key must therefore carry a StoneProjectileClient.
    auto stone = CreateProjectile<StoneProjectileClient>(*e.Source, *ProjectileOf(e), e.ParametersKey);
    // Set after the take, when the view is already bound to its projectile and flight.
    stone->SetUnitView(viewService_->GetView(*e.Source));
}

void RangeAttackServiceClient::OnTeleportShoot(const Shots::EventTeleportProjectileStateMachineShoot& e) {
    if (!Valid(e)) return;
    // Same contract as the stone shot: the key must lead to a TeleportProjectileClient, or the
    // call throws.
    auto teleport = CreateProjectile<TeleportProjectileClient>(*e.Source, *ProjectileOf(e), e.ParametersKey);
    teleport->SetUnitView(viewService_->GetView(*e.Source));
}

// Only the projectile is tested, because the template comes from the settings and no shooter's
// view is consulted. An unset template ends as a null result in the helper.
void RangeAttackServiceClient::OnRootsShoot(const Shots::EventUnitRootsSystemShoot& e) {
    if (e.Projectile != nullptr) CreateProjectile(RootsSettings::Instance()->ProjectileTemplate(), *ProjectileOf(e));
}

// Works like the roots shot, with the template taken from the undead area attack settings.
void RangeAttackServiceClient::OnUndeadMarkShoot(const Shots::EventUndeadMarkVfxShoot& e) {
    if (e.Projectile != nullptr) {
        CreateProjectile(UndeadAoeAttackSettings::Instance()->ProjectileVfxTemplate(), *ProjectileOf(e));
    }
}

}  // namespace Client
