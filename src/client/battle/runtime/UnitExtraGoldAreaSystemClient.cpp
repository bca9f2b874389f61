/*
 * Swaps the shared material of affected units for a gold one and puts the earlier material back on
 * reset, on disposal or before a view change is re-applied. Bus events drive it once Initialize
 * has run. ApplyGoldEffect finds the unit's renderer, records its current material and picks a
 * key; SetEffectMaterial does both the swap and the restore. The table of overridden view keys is
 * filled by view changes even for units without gold, so a later apply picks the matching
 * material.
 */
#include "client/battle/runtime/UnitExtraGoldAreaSystemClient.h"

#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/ServiceBus.h"
#include "config/battle/IUnit.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Client {

namespace ExtraGold = BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem;

int32_t UnitExtraGoldAreaSystemClient::FresnelColor() {
    // The shader property id is looked up on first use and reused for the rest of the run.
    static const int32_t id = Platform::Shader::PropertyToID("_FresnelColor");
    return id;
}
int32_t UnitExtraGoldAreaSystemClient::FresnelColorInner() {
    static const int32_t id = Platform::Shader::PropertyToID("_FresnelColorInner");
    return id;
}
int32_t UnitExtraGoldAreaSystemClient::FresnelAlpha() {
    static const int32_t id = Platform::Shader::PropertyToID("_FresnelAlpha");
    return id;
}

UnitExtraGoldAreaSystemClient::UnitExtraGoldAreaSystemClient() = default;
UnitExtraGoldAreaSystemClient::UnitExtraGoldAreaSystemClient(std::shared_ptr<const MaterialsForSquadInfos> materials)
    : materials_(std::move(materials)) {}

UnitExtraGoldAreaSystemClient::~UnitExtraGoldAreaSystemClient() {
    // Nothing was registered if Initialize never ran. Otherwise these calls must mirror the four
    // subscriptions there, because the bus was given a raw this.
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<ExtraGold::EventExtraGoldApplyEffect>(this, &UnitExtraGoldAreaSystemClient::OnApply);
    bus.Unsubscribe<ExtraGold::EventExtraGoldResetAll>(this, &UnitExtraGoldAreaSystemClient::OnResetAll);
    bus.Unsubscribe<BusEvents::Abilities::EventUnitViewChanged>(this, &UnitExtraGoldAreaSystemClient::OnViewChanged);
    bus.Unsubscribe<::Battle::EventUnitDisposed>(this, &UnitExtraGoldAreaSystemClient::OnUnitDisposed);
}

void UnitExtraGoldAreaSystemClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Fetched before subscribing, since the handlers use the view service without checking it.
    viewService_ = serviceLocator.GetInstance<ViewService>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<ExtraGold::EventExtraGoldApplyEffect>(this, &UnitExtraGoldAreaSystemClient::OnApply);
    bus.Subscribe<ExtraGold::EventExtraGoldResetAll>(this, &UnitExtraGoldAreaSystemClient::OnResetAll);
    bus.Subscribe<BusEvents::Abilities::EventUnitViewChanged>(this, &UnitExtraGoldAreaSystemClient::OnViewChanged);
    bus.Subscribe<::Battle::EventUnitDisposed>(this, &UnitExtraGoldAreaSystemClient::OnUnitDisposed);
    subscribed_ = true;
}

const MaterialsForSquadInfos* UnitExtraGoldAreaSystemClient::Materials() const {
    // Falls back to the shared instance when none was passed in. A null result is not remembered
    // as final: the next call asks again.
    if (!materials_) materials_ = MaterialsForSquadInfos::Instance();
    return materials_.get();
}

const ExtraGoldCharacter* UnitExtraGoldAreaSystemClient::Affected(const ::Battle::Unit& unit) const {
    // The cast only fits the table's key type; the unit is not modified. Null means the unit has
    // no record.
    return affectedCharacters_.ValueOrNull(const_cast<::Battle::Unit*>(&unit));
}

void UnitExtraGoldAreaSystemClient::OnApply(const ExtraGold::EventExtraGoldApplyEffect& e) {
    if (e.Unit != nullptr) ApplyGoldEffect(*e.Unit);
}

void UnitExtraGoldAreaSystemClient::ApplyGoldEffect(::Battle::Unit& unit) {
    UnitView* view = nullptr;
    // A unit without a view, node, animator or renderer is skipped and gets no record.
    if (!viewService_->TryGetView(unit, view) || view == nullptr || view->Node() == nullptr) return;
    const auto animator = view->Animator();
    const auto renderer = animator ? animator->MeshRenderer() : nullptr;
    if (!renderer) return;
    ExtraGoldCharacter record{&unit, renderer, renderer->SharedMaterial().Lock()};
    // Copied out because the record is moved into the table on the next line.
    const auto original = record.OriginalMaterial;
    affectedCharacters_.SetItem(&unit, std::move(record));
    // The key of a changed view wins over the config key. With override "a" and config key "b" the
    // key is "a"; with an absent or empty override it is "b".
    const std::optional<std::string>* overridden = overriddenViews_.ValueOrNull(&unit);
    const std::string key = overridden != nullptr && *overridden && !(*overridden)->empty()
                                ? **overridden
                                : (unit.Config ? unit.Config->Key() : std::string());
    SetEffectMaterial(key, renderer, original, 1);
}

void UnitExtraGoldAreaSystemClient::SetEffectMaterial(const std::string& key,
                                                      const std::shared_ptr<Platform::Renderer>& renderer,
                                                      const std::shared_ptr<Platform::Material>& originalMaterial,
                                                      int32_t value) const {
    if (!renderer) return;
    // Below 1 means restore: the key is ignored and the given material is put back. From 1 up the
    // gold material is applied and the value becomes the alpha.
    if (value < 1) {
        renderer->SetSharedMaterial(originalMaterial);
        return;
    }
    const MaterialsForSquadInfos* materials = Materials();
    if (materials == nullptr) return;
    const auto asset = materials->Elements[key];
    const auto gold = asset ? asset->GetMaterial() : nullptr;
    // If no gold material is found for the key, the renderer keeps what it wears.
    if (!gold) return;
    renderer->SetSharedMaterial(gold);
    // The colours go on the shared material, for every renderer that wears it.
    gold->SetColor(FresnelColor(), materials->FresnelColor);
    gold->SetColor(FresnelColorInner(), materials->FresnelColorInner);
    // The alpha belongs to this renderer alone, so it goes into its property block. The block is
    // read first so that other values already in it survive being written back.
    Platform::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetFloat(FresnelAlpha(), static_cast<float>(value));
    renderer->SetPropertyBlock(block);
}

void UnitExtraGoldAreaSystemClient::OnResetAll(const ExtraGold::EventExtraGoldResetAll&) {
    for (const auto& [unit, record] : affectedCharacters_) {
        // Records of disposed units have no renderer left, and SetEffectMaterial returns at once
        // for them.
        SetEffectMaterial(std::string(), record.MeshRenderer, record.OriginalMaterial, 0);
    }
    affectedCharacters_.Clear();
    overriddenViews_.Clear();
}

void UnitExtraGoldAreaSystemClient::OnViewChanged(const BusEvents::Abilities::EventUnitViewChanged& e) {
    if (e.Unit == nullptr) return;
    // Stored before the re-apply below, which reads this table to choose the key.
    overriddenViews_.SetItem(e.Unit, e.NewUnitViewKey);
    if (const ExtraGoldCharacter* record = affectedCharacters_.ValueOrNull(e.Unit)) {
        // The old renderer gets its material back first. ApplyGoldEffect records whatever the
        // renderer wears as the original, so on an unchanged renderer it would otherwise record
        // gold.
        SetEffectMaterial(std::string(), record->MeshRenderer, record->OriginalMaterial, 0);
        // This replaces the record, so the pointer found above must not be used after it.
        ApplyGoldEffect(*e.Unit);
    }
}

void UnitExtraGoldAreaSystemClient::OnUnitDisposed(const ::Battle::EventUnitDisposed& e) {
    if (e.Unit == nullptr) return;
    if (affectedCharacters_.ContainsKey(e.Unit)) {
        ExtraGoldCharacter& record = affectedCharacters_.Item(e.Unit);
        SetEffectMaterial(std::string(), record.MeshRenderer, record.OriginalMaterial, 0);
        // The record stays until the next reset; only its renderer and material go.
        record.MeshRenderer.reset();
        record.OriginalMaterial.reset();
    }
    // Done for every disposed unit, with or without gold, as view changes are stored for both.
    overriddenViews_.Remove(e.Unit);
}

}  // namespace Client
