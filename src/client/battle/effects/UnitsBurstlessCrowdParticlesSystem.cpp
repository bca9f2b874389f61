/*
 * Shows dust where many melee units fight close together. Unit events maintain a list of
 * candidates; each pass copies the positions of those attacking, counts them per grid cell on a
 * worker, and applies the counts on a later Update. Cells that reach the required density get a
 * pooled effect, and cells that fall below it have theirs stopped and returned after a fade. The
 * cell key links the counts, the effects and the debug labels, so all of them depend on the same
 * grid width.
 */
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/combat/AttackState.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/ServiceBus.h"
#include "config/battle/IUnit.h"
#include "math/MathHelper.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Particles.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

// A fading dust effect returns to its pool this long after it stopped emitting.
constexpr float FadeSeconds = 1.0f;

}  // namespace

ParticleEffectForPool::ParticleEffectForPool() : Platform::Component(Platform::ComponentUpdates::Update) {}
ParticleEffectForPool::~ParticleEffectForPool() = default;
DustSettings::~DustSettings() = default;

const Platform::SerializedMembers<ParticleEffectForPool>& ParticleEffectForPool::Serialized() {
    using M = Platform::SerializedMembers<ParticleEffectForPool>;
    static const M members{M::Member<&ParticleEffectForPool::systems_>("_systems")};
    return members;
}

const Platform::SerializedMembers<DustSettings>& DustSettings::Serialized() {
    using M = Platform::SerializedMembers<DustSettings>;
    static const M members{
        M::Member<&DustSettings::templateDustEffectForPool_>("_templateDustEffectForPool"),
        M::Member<&DustSettings::rootEffects_>("_rootEffects"),
        M::Member<&DustSettings::densityRequired_>("_densityRequired"),
        M::Member<&DustSettings::cellSize_>("_cellSize"),
        M::Member<&DustSettings::gridStartX_>("_gridStartX"),
        M::Member<&DustSettings::gridEndX_>("_gridEndX"),
        M::Member<&DustSettings::gridStartZ_>("_gridStartZ"),
        M::Member<&DustSettings::offset_>("_offset"),
        M::Member<&DustSettings::workInModes_>("_workInModes"),
        M::Member<&DustSettings::enableDebugMode_>("_enableDebugMode"),
        M::Member<&DustSettings::recalculateSize_>("_recalculateSize"),
        M::Member<&DustSettings::templateDensityText_>("_templateDensityText"),
    };
    return members;
}

// Clears particles left from the previous use before playing, so a reused effect does not begin
// with old dust.
void ParticleEffectForPool::Restart() {
    isAlive_ = true;
    for (const auto& weak : systems_) {
        if (auto system = weak.lock()) {
            system->Clear(true);
            system->Play(true);
        }
    }
}

void ParticleEffectForPool::Stop() {
    // Marks the effect as fading. It still occupies its cell, but ApplyConcentration no longer
    // stops it or renews its timer.
    isAlive_ = false;
    for (const auto& weak : systems_) {
        if (auto system = weak.lock()) system->Stop(true);
    }
}

// Only records the due time; Update does the release. A second call replaces the earlier time.
void ParticleEffectForPool::ReleaseAfter(float delay) {
    targetTs_ = Platform::Time::RealtimeSinceStartupAsDouble() + delay;
}

void ParticleEffectForPool::Update() {
    // A positive time means a release is pending and -1 means none. It is reset before Release, so
    // one request returns the effect once.
    if (targetTs_ > 0.0 && Platform::Time::RealtimeSinceStartupAsDouble() > targetTs_) {
        targetTs_ = -1.0;
        if (pool_ != nullptr) {
            pool_->Release(std::static_pointer_cast<ParticleEffectForPool>(shared_from_this()));
        }
    }
}

UnitsBurstlessCrowdParticlesSystem::UnitsBurstlessCrowdParticlesSystem() = default;
UnitsBurstlessCrowdParticlesSystem::UnitsBurstlessCrowdParticlesSystem(std::shared_ptr<DustSettings> settings)
    : settings_(std::move(settings)) {}
// Unsubscribes if Initialize had subscribed, so the bus keeps no handlers of a destroyed system.
// The subscribed_ flag lets Dispose run earlier as well without unsubscribing twice.
UnitsBurstlessCrowdParticlesSystem::~UnitsBurstlessCrowdParticlesSystem() { Dispose(); }

std::string_view UnitsBurstlessCrowdParticlesSystem::GetSystemTypeName() const {
    return Ember::TypeName<UnitsBurstlessCrowdParticlesSystem>();
}

// Number of cells in a row, rounded up so that a partial cell counts: from -50 to 50 with cell
// size 8 it is 100 / 8 = 12.5, hence 13. The cell size must not be zero.
int32_t UnitsBurstlessCrowdParticlesSystem::GridWidth(const DustSettings& settings) {
    const float extent = std::fabs(static_cast<float>(settings.GridEndX() - settings.GridStartX()));
    return static_cast<int32_t>(std::ceil(extent / static_cast<float>(settings.CellSize())));
}

// Numbers the grid point nearest to a position, row by row. With both starts at -50, cell size 8
// and width 13, x = -20 gives 30 / 8 = 3.75, column 4, and z = -33 gives 17 / 8 = 2.125, row 2, so
// the key is 4 + 2 * 13 = 30.
int32_t UnitsBurstlessCrowdParticlesSystem::CellKey(const FixMath::F64Vec3& position, const DustSettings& settings,
                                                    int32_t gridWidth) {
    const FixMath::F64 cell(settings.CellSize());
    const int32_t column = Core::Utils::MathHelper::RoundToInt((position.X() - FixMath::F64(settings.GridStartX())) / cell);
    const int32_t row = Core::Utils::MathHelper::RoundToInt((position.Z() - FixMath::F64(settings.GridStartZ())) / cell);
    // Decoration only: columns outside the row fold into the neighbouring rows.
    return column + row * gridWidth;
}

// Runs on a worker thread, so it is static and works on its arguments alone, without touching the
// system's fields. Cells without units get no entry, which is why readers treat a missing key as
// too few.
UnitsBurstlessCrowdParticlesSystem::Concentration UnitsBurstlessCrowdParticlesSystem::Count(
    const std::vector<FixMath::F64Vec3>& positions, const DustSettings& settings, int32_t gridWidth) {
    Concentration counts;
    for (const auto& position : positions) {
        const int32_t key = CellKey(position, settings, gridWidth);
        if (const int32_t* count = counts.ValueOrNull(key)) {
            counts.SetItem(key, *count + 1);
        } else {
            counts.Add(key, 1);
        }
    }
    return counts;
}

// Reverses CellKey: key 30 with width 13 gives column 4 and row 2, so with starts at -50 and cell
// size 8 the dust sits at x = -18, z = -34 before the offset. A folded column comes out in another
// row: column 14 of row 2 has key 40, which reads as column 1 of row 3.
Platform::Vector3 UnitsBurstlessCrowdParticlesSystem::DustPosition(int32_t key) const {
    const int32_t column = key % gridWidth_;
    const int32_t row = key / gridWidth_;
    const float c = static_cast<float>(settings_->CellSize());
    const Platform::Vector3 o = settings_->Offset();
    return {static_cast<float>(settings_->GridStartX()) + static_cast<float>(column) * c + o.x, 1.0f + o.y,
            static_cast<float>(settings_->GridStartZ()) + static_cast<float>(row) * c + o.z};
}

Platform::Vector3 UnitsBurstlessCrowdParticlesSystem::LabelPosition(int32_t key) const {
    Platform::Vector3 at = DustPosition(key);
    at.y += static_cast<float>(settings_->CellSize()) * 0.5f;
    return at;
}

void UnitsBurstlessCrowdParticlesSystem::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    BaseSystem::Initialize(locator);
    // Settings passed to the constructor take precedence over the shared instance.
    if (!settings_) settings_ = DustSettings::Instance();
    battleService_ = locator.GetInstance<Battle::IBattleService>();
    gridWidth_ = GridWidth(*settings_);
    // Either pool may be absent when its template is not set; later code checks for that, so dust
    // and labels work independently of each other.
    if (settings_->TemplateDustEffectForPool()) {
        pool_ = std::make_unique<ParticleEffectPool>(settings_->TemplateDustEffectForPool(), settings_->rootEffects_.Get());
    }
    if (settings_->TemplateDensityText()) {
        pool2_ = std::make_unique<DensityTextPool>(settings_->TemplateDensityText(), settings_->rootEffects_.Get());
    }
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &UnitsBurstlessCrowdParticlesSystem::OnWarStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &UnitsBurstlessCrowdParticlesSystem::OnWarEnded);
    bus.Subscribe<Battle::EventUnitCreated>(this, &UnitsBurstlessCrowdParticlesSystem::OnUnitCreated);
    bus.Subscribe<Battle::EventUnitDisposed>(this, &UnitsBurstlessCrowdParticlesSystem::OnUnitDisposed);
    subscribed_ = true;
}

void UnitsBurstlessCrowdParticlesSystem::Dispose() {
    BaseSystem::Dispose();
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &UnitsBurstlessCrowdParticlesSystem::OnWarStarted);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &UnitsBurstlessCrowdParticlesSystem::OnWarEnded);
    bus.Unsubscribe<Battle::EventUnitCreated>(this, &UnitsBurstlessCrowdParticlesSystem::OnUnitCreated);
    bus.Unsubscribe<Battle::EventUnitDisposed>(this, &UnitsBurstlessCrowdParticlesSystem::OnUnitDisposed);
}

void UnitsBurstlessCrowdParticlesSystem::OnUnitCreated(const Battle::EventUnitCreated& e) {
    if (e.Unit == nullptr || !e.Unit->Config) return;
    const auto& type = e.Unit->Config->AttackType();
    // Units without a config or an attack type are never listed. The list holds plain pointers
    // that StartPass reads unchecked, so OnUnitDisposed has to remove a unit before it goes away.
    if (type && *type == DustAttackType) meleeAttacks_.push_back(e.Unit);
}

void UnitsBurstlessCrowdParticlesSystem::OnUnitDisposed(const Battle::EventUnitDisposed& e) {
    std::erase(meleeAttacks_, e.Unit);
}

void UnitsBurstlessCrowdParticlesSystem::OnWarStarted(const Battle::EventWarManagerWarStarted&) {
    const auto& modes = settings_->WorkInModes();
    // The mode is checked once per war, so a change to the mode list takes effect at the next
    // start.
    isShow_ = std::find(modes.begin(), modes.end(), battleService_->CurrentBattleMode()) != modes.end();
}

void UnitsBurstlessCrowdParticlesSystem::OnWarEnded(const Battle::EventWarManagerWarEnded&) {
    if (pool_) pool_->ReleaseAll(true);
    if (pool2_) pool2_->ReleaseAll(true);
    // The maps are emptied together with the pools, so no cell keeps pointing to an effect or
    // label that has been handed back.
    dustInstances_.Clear();
    textInstances_.Clear();
    currentConcentration_.Clear();
    meleeAttacks_.clear();
    // A running pass is left to finish on its worker; its result is never applied.
    job_.reset();
}

void UnitsBurstlessCrowdParticlesSystem::Update() {
    if (!isShow_) return;
    // The width is cached and recomputed only on request in debug mode; clearing the flag makes
    // each request count once.
    if (settings_->EnableDebugMode() && settings_->RecalculateSize()) {
        gridWidth_ = GridWidth(*settings_);
        settings_->SetRecalculateSize(false);
    }
    // At most one pass is in flight. While it runs the frame does nothing more, so the dust may
    // lag some frames behind the units but the main thread never waits.
    if (job_ && !job_->IsCompleted()) return;
    if (job_) {
        // A failed pass counts as an empty one: live effects start to fade, and the next pass
        // starts as usual.
        Concentration finished = job_->IsCompletedSuccessfully() ? job_->Result() : Concentration();
        job_.reset();
        ApplyConcentration(std::move(finished));
    }
    StartPass();
}

void UnitsBurstlessCrowdParticlesSystem::StartPass() {
    // Positions are copied here on the main thread, so the worker never reads a Unit that the
    // battle may be changing or disposing of.
    std::vector<FixMath::F64Vec3> positions;
    positions.reserve(meleeAttacks_.size());
    for (const Battle::Unit* unit : meleeAttacks_) {
        if (unit->DefaultAttackState && unit->DefaultAttackState->State() != Battle::AttackState::None) {
            positions.push_back(unit->Position);
        }
    }
    auto settings = settings_;
    const int32_t width = gridWidth_;
    // The lambda owns the positions and shares ownership of the settings, so both last until the
    // pass ends, even if this system is gone by then.
    job_ = Tasks::RunOnPool([positions = std::move(positions), settings, width] { return Count(positions, *settings, width); });
}

// Brings the effects in line with new counts in a fixed order: stop the thin cells, forget effects
// already returned, then fill dense cells. With 5 required, a cell counted at 6 gets dust; at 4 in
// the next pass it starts to fade and keeps its key until the node is inactive. If it becomes
// dense again during the fade, it waits for that before getting a new effect.
void UnitsBurstlessCrowdParticlesSystem::ApplyConcentration(Concentration concentration) {
    currentConcentration_ = std::move(concentration);
    const int32_t required = settings_->DensityRequired();
    for (const auto& [key, effect] : dustInstances_) {
        // Already fading; stopping it again would push its release time back on every pass.
        if (!effect->IsAlive()) continue;
        const int32_t* count = currentConcentration_.ValueOrNull(key);
        if (count == nullptr || *count < required) {
            effect->Stop();
            effect->ReleaseAfter(FadeSeconds);
        }
    }
    const bool debug = settings_->EnableDebugMode() && pool2_ != nullptr;
    if (debug) ApplyLabels();
    // An inactive node is the sign that the effect went back to its pool. Keys are gathered first
    // so that the map is not changed while it is being walked.
    std::vector<int32_t> returned;
    for (const auto& [key, effect] : dustInstances_) {
        const Platform::SceneNode* node = effect->Node();
        if (node == nullptr || !node->ActiveSelf()) returned.push_back(key);
    }
    // Has to come before the loop below, so that a dense cell whose old effect has gone can get a
    // new one in this same pass.
    for (const int32_t key : returned) dustInstances_.Remove(key);
    for (const auto& [key, count] : currentConcentration_) {
        if (debug && count >= 1 && !textInstances_.ContainsKey(key)) AddLabel(key, count);
        if (!pool_ || count < required || dustInstances_.ContainsKey(key)) continue;
        auto effect = pool_->Get();
        // The effect needs its pool to return itself when the fade time is over.
        effect->SetPool(pool_.get());
        effect->Restart();
        if (auto* node = effect->Node()) {
            Platform::Engine::Current()->SetParent(*node, settings_->rootEffects_.Get(), false);
            // Set after parenting, so the final position is the one computed from the cell.
            node->GetTransform().SetPosition(DustPosition(key));
        }
        dustInstances_.Add(key, effect);
    }
}

// Labels of cells still at the threshold show the new count; the others go back to the pool.
void UnitsBurstlessCrowdParticlesSystem::ApplyLabels() {
    const int32_t required = settings_->DensityRequired();
    for (const auto& [key, label] : textInstances_) {
        const int32_t* count = currentConcentration_.ValueOrNull(key);
        if (count != nullptr && *count >= required) {
            label->SetText(std::to_string(*count));
        } else {
            pool2_->Release(label);
        }
    }
    // Labels released above are recognised by their inactive node, and their keys are dropped so
    // that the cells can be labelled again.
    std::vector<int32_t> hidden;
    for (const auto& [key, label] : textInstances_) {
        const Platform::SceneNode* node = label->Node();
        if (node == nullptr || !node->ActiveSelf()) hidden.push_back(key);
    }
    for (const int32_t key : hidden) textInstances_.Remove(key);
}

void UnitsBurstlessCrowdParticlesSystem::AddLabel(int32_t key, int32_t count) {
    auto label = pool2_->Get();
    // Without a label nothing is recorded for the cell, so a later pass tries again.
    if (!label) return;
    label->SetText(std::to_string(count));
    if (auto* node = label->Node()) {
        Platform::Engine::Current()->SetParent(*node, settings_->rootEffects_.Get(), false);
        node->GetTransform().SetPosition(LabelPosition(key));
        // Lying on the ground, read from above.
        node->GetTransform().SetRotation(Platform::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        if (auto rect = Platform::RectTransform::Of(*node)) {
            const float size = static_cast<float>(settings_->CellSize());
            // The label's area is a square as wide as one cell, so neighbouring labels meet edge
            // to edge at unit scale.
            rect->SetSizeDelta({size, size});
        }
    }
    textInstances_.Add(key, label);
}

}  // namespace Client
