/*
 * Puts typed pools behind an untyped interface, so that one registry can hold pools of different
 * component types. The template methods look up a pool by template, check its element type and
 * then work on the concrete pool. AddPool has to come before GetInstance, which throws without a
 * pool, whereas Warm and RestoreInstance do nothing in that case. Delayed returns are queued with
 * a due time and carried out in LateUpdate.
 */
#pragma once
// One pool per template for any component: instances are taken at a place, returned at once or
// after a delay of real time, and free ones not taken for DefaultLifetime seconds are destroyed
// one per pool every 30th frame. Main thread only.

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "client/util/F64Convert.h"
#include "client/util/ObjectPoolLifetime.h"
#include "client/util/ScenePools.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Client {

// Raised for a template without a pool and also for a pool whose element type differs from the
// requested one.
class LifetimePool2NotFoundException : public Ember::Exception {
public:
    explicit LifetimePool2NotFoundException(const std::string& templateName);
    ~LifetimePool2NotFoundException() override;
};

// The untyped view of a pool, as the registry holds it.
class IInternalObjectPoolLifetime {
public:
    virtual ~IInternalObjectPoolLifetime();
    virtual void RemoveUnused(float compareTs, bool onePerCall) = 0;
    virtual void Release(const std::shared_ptr<Platform::Component>& instance) = 0;
    virtual const std::type_info& ElementType() const = 0;
};

// Joins the untyped interface to a pool of T. The registry reaches the typed pool through Get,
// while expiry and delayed returns come in through the virtual methods.
template <typename T>
class InternalObjectPoolLifetime final : public IInternalObjectPoolLifetime {
public:
    using Item = std::shared_ptr<T>;
    using Pool = ObjectPoolLifetime<LifetimeEntryTimeout<Item>, Item>;

    // Two controllers are stacked: the inner one gets the template and the holder node, and the
    // outer one wraps it with the timeout entries the pool works on. The holder is passed as a
    // plain pointer, so its node has to outlive its use by the pool.
    InternalObjectPoolLifetime(std::shared_ptr<const Platform::NodeTemplate> original, Platform::SceneNode& holder,
                               float expectedLifetime)
        : pool_(std::make_shared<LifetimeEntryTimeoutController<Item>>(
                    std::make_shared<PoolControllerSceneNodeEmptyActivate<T>>(std::move(original), &holder)),
                expectedLifetime) {}

    void RemoveUnused(float compareTs, bool onePerCall) override { pool_.RemoveUnused(compareTs, onePerCall); }
    void Release(const std::shared_ptr<Platform::Component>& instance) override {
        // An instance that is null or not a T gives a null cast and is ignored.
        if (auto typed = std::dynamic_pointer_cast<T>(instance)) pool_.Release(typed);
    }
    const std::type_info& ElementType() const override { return typeid(T); }

    Pool& Get() { return pool_; }

private:
    Pool pool_;
};

// One pending return. Target is a strong reference, so the instance stays alive until it is handed
// back; Pool is not owned and points into the registry's pools_.
struct DelayedRestoreInstanceEntry {
    IInternalObjectPoolLifetime* Pool = nullptr;
    std::shared_ptr<Platform::Component> Target;
    float RestoreTs = 0.0f;
};

class LifetimePool2 final : public SceneSingleton<LifetimePool2> {
public:
    static constexpr float DefaultLifetime = 300.0f;

    LifetimePool2();
    ~LifetimePool2() override;

    // Takes this component's node as the root of the pools' holder nodes.
    void Initialize();

    bool ContainsPool(const Platform::NodeTemplate& original) const;

    template <typename T>
    void AddPool(const std::shared_ptr<const Platform::NodeTemplate>& original, int32_t initialCount) {
        // The first registration wins: a second one for the same template is logged and changes
        // nothing, even if it asks for another T or a larger initialCount.
        if (ContainsPool(*original)) {
            LogRefused(original->Name);
            return;
        }
        Platform::SceneNode& holder = CreateHolder(original->Name);
        auto pool = std::make_unique<InternalObjectPoolLifetime<T>>(original, holder, DefaultLifetime);
        pool->Get().Warmup(initialCount, GetCurrentTs());
        Register(*original, std::move(pool));
    }

    // At least count free instances in the template's pool (none without a pool), made now
    // instead of when they are taken.
    template <typename T>
    void Warm(const Platform::NodeTemplate& original, int32_t count) {
        if (auto* pool = Typed<T>(original, /*throwWhenMissing=*/false)) pool->Get().Warmup(count, GetCurrentTs());
    }

    template <typename T>
    std::shared_ptr<T> GetInstance(const Platform::NodeTemplate& original, Platform::Vector3 position,
                                   Platform::Quaternion rotation) {
        // Taken from the pool first and placed second, so the caller receives an instance that is
        // already active at its position.
        auto& pool = Typed<T>(original, /*throwWhenMissing=*/true)->Get();
        std::shared_ptr<T> instance = pool.Get(GetCurrentTs());
        Place(*instance, position, rotation);
        return instance;
    }
    template <typename T>
    std::shared_ptr<T> GetInstance(const Platform::NodeTemplate& original, FixMath::F64Vec3 position,
                                   FixMath::F64Quat rotation) {
        return GetInstance<T>(original, F64Convert::ToEngine(position), F64Convert::ToEngine(rotation));
    }
    // Deprecated: use the overloads with position and rotation only. Callers place it themselves.
    template <typename T>
    std::shared_ptr<T> GetInstance(const Platform::NodeTemplate& original) {
        // The instance is shown at (1, 1, 1) before it is returned, so its enable-time behaviour
        // runs there and not at the place the caller moves it to.
        return GetInstance<T>(original, Platform::Vector3(1.0f, 1.0f, 1.0f), Platform::Quaternion::Identity());
    }

    template <typename T>
    void RestoreInstance(const Platform::NodeTemplate& original, const std::shared_ptr<T>& instance) {
        if (auto* pool = Typed<T>(original, /*throwWhenMissing=*/false)) pool->Get().Release(instance);
    }
    template <typename T>
    void RestoreInstance(const Platform::NodeTemplate& original, const std::shared_ptr<T>& instance, float delay) {
        if (auto* pool = Typed<T>(original, /*throwWhenMissing=*/false)) {
            // The pool is looked up now and the return happens later: a delay of 2 seconds
            // requested at 10.0 gives RestoreTs 12.0, and the first LateUpdate at or after that
            // time releases the instance. Until then it stays as it is, still visible if it was.
            delayedRestoreInstanceEntries_.push_back({pool, instance, GetDelayedTs(delay)});
        }
    }

    static float GetCurrentTs();
    static float GetDelayedTs(float delay);

protected:
    void LateUpdate() override;

private:
    IInternalObjectPoolLifetime* Find(const Platform::NodeTemplate& original) const;
    void Register(const Platform::NodeTemplate& original, std::unique_ptr<IInternalObjectPoolLifetime> pool);
    Platform::SceneNode& CreateHolder(const std::string& templateName);
    static void LogRefused(const std::string& templateName);
    static void Place(Platform::Component& instance, Platform::Vector3 position, Platform::Quaternion rotation);

    // Finds the pool and recovers its concrete type. The flag covers only a missing pool; a type
    // mismatch throws in both cases, so even a restore or a warm-up can throw.
    template <typename T>
    InternalObjectPoolLifetime<T>* Typed(const Platform::NodeTemplate& original, bool throwWhenMissing) const {
        IInternalObjectPoolLifetime* pool = Find(original);
        if (pool == nullptr) {
            if (throwWhenMissing) throw LifetimePool2NotFoundException(original.Name);
            return nullptr;
        }
        // The types have to match exactly, a base class of the element type is refused too. This
        // check is what makes the static_cast below valid.
        if (pool->ElementType() != typeid(T)) throw LifetimePool2NotFoundException(original.Name);
        return static_cast<InternalObjectPoolLifetime<T>*>(pool);
    }

    // In registration order, so the expiry pass walks the pools the same way every run.
    std::vector<std::unique_ptr<IInternalObjectPoolLifetime>> pools_;
    // Keyed by the template's address, so two templates with the same name still have separate
    // pools. The pointers are owned by pools_.
    std::unordered_map<const Platform::NodeTemplate*, IInternalObjectPoolLifetime*> poolByTemplate_;
    std::vector<DelayedRestoreInstanceEntry> delayedRestoreInstanceEntries_;
    // Scratch list of LateUpdate, empty between calls; as a member it can reuse its storage from
    // frame to frame.
    std::vector<DelayedRestoreInstanceEntry> removeList_;
    Platform::NodeHandle lifetimePoolRoot_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::LifetimePool2, "Client.LifetimePool2")
