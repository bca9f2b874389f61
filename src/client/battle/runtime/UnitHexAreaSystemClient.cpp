/*
 * Shows a substitute view in place of a unit's own while the unit is hexed. The status event leads
 * to AddHexEffectView or RemoveHexEffectView, which hide or show the own view, switch the
 * registered one and play an effect. The table entry holds both views, so the own view can be
 * brought back or disposed of later. A new battle setup empties the table, and a golem view change
 * updates the view to bring back.
 */
#include "client/battle/runtime/UnitHexAreaSystemClient.h"

#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewEvents.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceBus.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "platform/Engine.h"

namespace Client {

namespace Hex = BusEvents::Units::StatusEffects;

namespace {

// The view must already be owned by a shared pointer, as shared_from_this requires.
std::shared_ptr<UnitView> Shared(UnitView& view) {
    return std::static_pointer_cast<UnitView>(view.shared_from_this());
}

void SetShown(UnitView& view, bool shown) {
    if (view.Node() != nullptr) Platform::Engine::Current()->SetActive(*view.Node(), shown);
}

}  // namespace

// The config is taken as a raw pointer and dereferenced whenever a hex starts or ends, so it must
// be non-null and outlive its use here. The effect template may be null; then no effect is played.
UnitHexAreaSystemClient::UnitHexAreaSystemClient(const TemplateConfig* summonResource,
                                                 std::shared_ptr<const Platform::NodeTemplate> effectTemplate)
    : summonResource_(summonResource), effectTemplate_(std::move(effectTemplate)) {}

UnitHexAreaSystemClient::~UnitHexAreaSystemClient() {
    // The flag is set at the end of Initialize, so an object that was never initialized leaves the
    // bus alone.
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<::Battle::EventBattleSetup>(this, &UnitHexAreaSystemClient::OnBattleSetup);
    bus.Unsubscribe<Hex::EventUnitStatusHex>(this, &UnitHexAreaSystemClient::OnUnitStatusHex);
    bus.Unsubscribe<EventFireGolemViewChanged>(this, &UnitHexAreaSystemClient::OnFireGolemViewChanged);
}

void UnitHexAreaSystemClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // The services are fetched before the subscriptions because the handlers use them unchecked.
    battleService_ = serviceLocator.GetInstance<::Battle::IBattleService>();
    viewService_ = serviceLocator.GetInstance<ViewService>();
    vfxService_ = serviceLocator.GetInstance<VfxService>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<::Battle::EventBattleSetup>(this, &UnitHexAreaSystemClient::OnBattleSetup);
    bus.Subscribe<Hex::EventUnitStatusHex>(this, &UnitHexAreaSystemClient::OnUnitStatusHex);
    bus.Subscribe<EventFireGolemViewChanged>(this, &UnitHexAreaSystemClient::OnFireGolemViewChanged);
    subscribed_ = true;
}

const HexParameters* UnitHexAreaSystemClient::Hexed(const ::Battle::Unit& unit) const {
    return unitsWithHexEffect_.ValueOrNull(const_cast<::Battle::Unit*>(&unit));
}

void UnitHexAreaSystemClient::PlayEffect(const ::Battle::Unit& unit) {
    if (!effectTemplate_) return;
    vfxService_->CallForEffect(effectTemplate_, unit.Position + FixMath::F64Vec3::Up(), FixMath::F64Quat::Identity(), false);
}

void UnitHexAreaSystemClient::OnUnitStatusHex(const Hex::EventUnitStatusHex& e) {
    if (e.Target == nullptr) return;
    if (e.IsActive) {
        AddHexEffectView(*e.Target);
    } else {
        RemoveHexEffectView(*e.Target);
    }
}

void UnitHexAreaSystemClient::AddHexEffectView(::Battle::Unit& target) {
    // The own view has to be taken before the sheep is registered for the same unit, as later
    // lookups are meant to find the sheep.
    UnitView& own = viewService_->GetView(target);
    SetShown(own, false);
    auto sheep = viewService_->CreateView(target, *summonResource_);
    viewService_->RegisterView(sheep, target);
    PlayEffect(target);
    // The entry's shared pointer keeps the hidden own view alive while it is not the registered
    // one.
    unitsWithHexEffect_.SetItem(&target, {&target, Shared(own), sheep});
}

void UnitHexAreaSystemClient::RemoveHexEffectView(::Battle::Unit& unit) {
    const HexParameters* found = unitsWithHexEffect_.ValueOrNull(&unit);
    // An end of hex for a unit without an entry does nothing, for example after a battle setup has
    // cleared the table.
    if (found == nullptr) return;
    // A copy, so both views stay held until the end of the method whatever happens to the table.
    const HexParameters entry = *found;
    // The sheep goes first, while it is still the unit's registered view; only then can the own
    // view take that place again.
    viewService_->DisposeView(unit, *summonResource_);
    // Both conditions are needed to bring the own view back: a war in progress and a unit that is
    // still active.
    if (battleService_->IsWarRunning() && unit.IsActive()) {
        SetShown(*entry.PrevTargetView, true);
        viewService_->RegisterView(entry.PrevTargetView, unit);
        PlayEffect(unit);
    } else {
        // Died while hexed, or the war is over: the own view goes back to its pool, no effect.
        viewService_->DisposeView(unit, entry.PrevTargetView);
    }
    unitsWithHexEffect_.Remove(&unit);
}

void UnitHexAreaSystemClient::OnBattleSetup(const ::Battle::EventBattleSetup&) {
    // The registry was cleared with the armies: each sheep goes back directly. The hidden own
    // views are not shown again; their units no longer exist.
    for (const auto& [unit, entry] : unitsWithHexEffect_) {
        if (entry.NewTargetView) viewService_->DisposeDetachedView(entry.NewTargetView, *summonResource_);
    }
    unitsWithHexEffect_.Clear();
}

void UnitHexAreaSystemClient::OnFireGolemViewChanged(const EventFireGolemViewChanged& e) {
    if (e.Unit == nullptr || e.NewUnitView == nullptr || !unitsWithHexEffect_.ContainsKey(e.Unit)) return;
    // The unit's own view changed under the hex, so the entry must name the new one. Otherwise the
    // end of the hex would bring back the replaced view. Units without a hex are left alone.
    unitsWithHexEffect_.Item(e.Unit).PrevTargetView = Shared(*e.NewUnitView);
}

}  // namespace Client
