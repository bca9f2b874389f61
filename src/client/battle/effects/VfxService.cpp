/*
 * Plays pooled effect instances and gets each one back through a callback when its animation
 * completes. CallForEffect finds or builds the template's pool, takes an instance, places it if a
 * pose was given, then restarts it. The pool list and the effects root are static and shared by
 * the whole process; a service instance holds just its locator, the cached location manager and
 * the align flag. A war start resets the pools and lets the late update lay the root on the
 * navigation surface, until the war ends.
 */
#include "client/battle/effects/VfxService.h"

#include "battle/content/NavMeshType.h"
#include "battle/kernel/WarManagerEvents.h"
#include "client/battle/locations/LocationManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"

namespace Client {
namespace {

Platform::NodeHandle& VfxTransform() {
    // Kept as a handle because the node can be destroyed while this static lives on;
    // EnsureVfxTransform then notices and makes a new one.
    static Platform::NodeHandle handle;
    return handle;
}

}  // namespace

VfxService::VfxService() = default;
VfxService::~VfxService() = default;

std::vector<VfxService::PoolEntry>& VfxService::Pools() {
    static std::vector<PoolEntry> pools;
    return pools;
}

std::vector<VfxService::PoolEntry>& VfxService::LivePools() {
    auto& pools = Pools();
    const auto engine = Platform::Engine::Current();
    std::erase_if(pools, [&engine](const PoolEntry& entry) {
        const auto made = entry.Engine.lock();
        // The null test matters when there is no current engine: an expired entry would otherwise
        // compare null with null and be kept.
        return !made || made != engine;
    });
    return pools;
}

void VfxService::ResetPools() {
    for (const auto& entry : LivePools()) entry.Pool->ReleaseAll(true);
}

void VfxService::ClearPoolsForTests() { Pools().clear(); }

Platform::SceneNode& VfxService::EnsureVfxTransform() {
    Platform::NodeHandle& handle = VfxTransform();
    if (Platform::SceneNode* node = handle.Get(); node && !node->IsDestroyed()) return *node;
    Platform::SceneNode& node = Platform::Engine::Current()->CreateNode("VfxTransform");
    handle = node.Handle();
    return node;
}

VfxPool& VfxService::PoolFor(const std::shared_ptr<const Platform::NodeTemplate>& original) {
    for (const auto& entry : LivePools()) {
        // Templates are matched by address, so two templates with equal content get a pool each.
        // The entry owns its template, which keeps that address from being reused while the pool
        // exists.
        if (entry.Template.get() == original.get()) return *entry.Pool;
    }
    using Item = std::shared_ptr<AbstractVFX>;
    auto pool = std::make_unique<VfxPool>(
        [original]() -> Item {
            Platform::SceneNode& node = Platform::Engine::Current()->Instantiate(*original, &EnsureVfxTransform());
            return node.GetComponent<AbstractVFX>();
        },
        [](const Item& item) { Detail::SetNodeActive(Detail::NodeOf(item), true); },
        [](const Item& item) { Detail::SetNodeActive(Detail::NodeOf(item), false); },
        [](const Item& item) { Detail::DestroyNode(Detail::NodeOf(item)); });
    // The engine is held weakly so that this static list does not keep it alive. Growing the list
    // may move its entries, but each pool sits on the heap, so a reference returned earlier holds
    // until its entry is erased.
    Pools().push_back({original, std::move(pool), Platform::Engine::Current()});
    return *Pools().back().Pool;
}

void VfxService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // The location manager needs the battle's services, which the lobby may start without:
    // it is looked up once a war runs.
    serviceLocator_ = &serviceLocator;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &VfxService::OnWarStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &VfxService::OnWarEnded);
    bus.Subscribe<EventGameStateChanged>(this, &VfxService::OnGameStateChanged);
}

void VfxService::LateUpdateService() {
    if (!isAlignAvailable_) return;
    // The lookup is repeated until it yields a manager; the pointer is then kept for later wars
    // too.
    if (locationManager_ == nullptr && serviceLocator_ != nullptr) {
        locationManager_ = serviceLocator_->GetInstance<LocationManager>().get();
    }
    if (locationManager_ == nullptr || locationManager_->CurrentLocation() == nullptr) return;
    Platform::Transform& surface = locationManager_->GetNavMeshSurface(Battle::NavMeshType::Normal);
    Platform::Transform& root = EnsureVfxTransform().GetTransform();
    Platform::Vector3 position = root.Position();
    // Height comes from the surface while x and z stay as they were: a surface at y 2.0 puts the
    // root at y 2.1.
    position.y = surface.Position().y + 0.1f;
    root.SetPosition(position);
    root.SetRotation(surface.Rotation());
}

std::shared_ptr<AbstractVFX> VfxService::Take(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                              VfxPool*& pool) {
    pool = &PoolFor(original);
    return pool->Get();
}

// The return is idempotent: a free instance given back again is ignored by the pool.
void VfxService::Start(const std::shared_ptr<AbstractVFX>& effect, VfxPool& pool) {
    if (!effect) return;
    effect->Restart();
    // Two plain pointers fit the callback's own storage, so a start allocates nothing; the
    // callback lives in the effect, which is therefore alive whenever it runs.
    AbstractVFX* raw = effect.get();
    VfxPool* owner = &pool;
    effect->SetOnAnimationCompleted([raw, owner] {
        // The lock gives a strong reference that lasts through Release; if the effect is already
        // being destroyed it gives null and nothing is released.
        if (auto self = std::static_pointer_cast<AbstractVFX>(raw->weak_from_this().lock())) owner->Release(self);
    });
}

std::shared_ptr<AbstractVFX> VfxService::CallForEffect(const std::shared_ptr<const Platform::NodeTemplate>& original) {
    VfxPool* pool = nullptr;
    auto effect = Take(original, pool);
    Start(effect, *pool);
    return effect;
}

std::shared_ptr<AbstractVFX> VfxService::CallForEffect(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                                       Platform::Vector3 position, Platform::Quaternion rotation,
                                                       bool align) {
    VfxPool* pool = nullptr;
    auto effect = Take(original, pool);
    // Placement comes before Start, so the effect restarts in its final pose.
    if (effect && effect->Node()) {
        Platform::Transform& transform = effect->Node()->GetTransform();
        if (align) {
            const Platform::Transform& root = EnsureVfxTransform().GetTransform();
            // The root's position is added without turning the offset by the root's rotation: (1,
            // 0, 2) with the root at (0, 2.1, 0) lands at (1, 2.1, 2). The root's present pose is
            // used even when no war runs.
            transform.SetPosition(position + root.Position());
            transform.SetRotation(rotation * root.Rotation());
        } else {
            transform.SetPosition(position);
            transform.SetRotation(rotation);
        }
    }
    Start(effect, *pool);
    return effect;
}

std::shared_ptr<AbstractVFX> VfxService::CallForEffect(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                                       FixMath::F64Vec3 position, FixMath::F64Quat rotation,
                                                       bool align) {
    return CallForEffect(original, F64Convert::ToEngine(position), F64Convert::ToEngine(rotation), align);
}

std::shared_ptr<AbstractVFX> VfxService::CallForEffect(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                                       FixMath::F64Vec3 position, Platform::Quaternion rotation) {
    return CallForEffect(original, F64Convert::ToEngine(position), rotation, false);
}

void VfxService::OnWarStarted(Battle::EventWarManagerWarStarted&) {
    ResetPools();
    EnsureVfxTransform();
    isAlignAvailable_ = true;
}

void VfxService::OnWarEnded(Battle::EventWarManagerWarEnded&) { isAlignAvailable_ = false; }

void VfxService::OnGameStateChanged(EventGameStateChanged& event) {
    const GameState state = event.CurrentGameState();
    if (state == GameState::BattleSetup || state == GameState::BattleTypeMenu) ResetPools();
}

}  // namespace Client
