/*
 * Spawns pooled ragdolls that take over the pose of a source skeleton and can be thrown with a
 * random impulse. Replace drives the work: it takes an entry from the pool, records the source
 * bones into it, places the ragdoll's bones accordingly and then pushes one body. The entry
 * carries the data between these steps, with bones matched by name and not by their place in the
 * hierarchy. RagdollPoolEntryController makes, switches and destroys the instances for the pool,
 * and disabling the component destroys them.
 */
#include "client/features/lobby/RagdollController.h"

#include <algorithm>
#include <functional>

#include "base/Exceptions.h"
#include "client/util/UnitSphereLib.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/physics/Rigidbody.h"

namespace Client {

namespace {

// Searches depth first and returns the first match. The root's own name is not tested, and null
// means no descendant has the name.
Platform::SceneNode* FindByName(Platform::SceneNode& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return child.get();
        if (auto* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

// Indexes a node and its whole subtree by name, so later steps need no search. Bodies holds just
// the nodes that have a Rigidbody.
void Collect(Platform::SceneNode& node, RagdollPoolEntry& entry) {
    entry.Objects.Add(node.Name(), &node);
    if (auto body = node.GetComponent<Platform::Rigidbody>()) entry.Bodies.Add(node.Name(), body);
    for (const auto& child : node.Children()) Collect(*child, entry);
}

}  // namespace

RagdollPoolEntryController::RagdollPoolEntryController(std::shared_ptr<const Platform::NodeTemplate> ragdollTemplate,
                                                       Platform::NodeHandle root)
    : template_(std::move(ragdollTemplate)), root_(root) {}
RagdollPoolEntryController::~RagdollPoolEntryController() = default;

std::shared_ptr<RagdollPoolEntry> RagdollPoolEntryController::Create() {
    auto entry = std::make_shared<RagdollPoolEntry>();
    auto& node = Platform::Engine::Current()->Instantiate(*template_, root_.Get());
    entry->MainObject = node.Handle();
    // Starts at the children, so the instance's top node is in neither map and can't serve as a
    // pose target or as the bone for the force.
    for (const auto& child : node.Children()) Collect(*child, *entry);
    return entry;
}

void RagdollPoolEntryController::Activate(const std::shared_ptr<RagdollPoolEntry>& element) {
    if (auto* node = element->MainObject.Get()) Platform::Engine::Current()->SetActive(*node, true);
}

void RagdollPoolEntryController::Deactivate(const std::shared_ptr<RagdollPoolEntry>& element) {
    if (auto* node = element->MainObject.Get()) Platform::Engine::Current()->SetActive(*node, false);
}

void RagdollPoolEntryController::DestroyElement(const std::shared_ptr<RagdollPoolEntry>& element) {
    if (auto* node = element->MainObject.Get()) Platform::Engine::Current()->Destroy(*node);
    // The entry may outlive its node, so it drops the handle along with it.
    element->MainObject = {};
}

RagdollController::RagdollController() = default;
RagdollController::~RagdollController() = default;

void RagdollController::OnCreate() {
    // Without a template no pool is made; Replace then returns null, Hide does nothing and
    // InstanceCount is 0.
    if (template_ == nullptr) return;
    pool_ = std::make_unique<ObjectPool<std::shared_ptr<RagdollPoolEntry>>>(
        std::make_shared<RagdollPoolEntryController>(template_, root_),
        std::make_unique<PoolContainerDefault<std::shared_ptr<RagdollPoolEntry>>>());
}

std::shared_ptr<RagdollPoolEntry> RagdollController::Replace() {
    if (pool_ == nullptr) return nullptr;
    auto entry = pool_->Get();
    // The order matters: the pose is read and applied first, so the impulse acts on a ragdoll
    // already standing where the source is.
    SetupInheritance(*entry);
    ApplyInheritance(*entry);
    if (addForce_) AddForce(*entry);
    return entry;
}

void RagdollController::SetupInheritance(RagdollPoolEntry& entry) const {
    // Entries are reused, so the pose of an earlier use has to go first. If the source is gone the
    // list stays empty and the ragdoll keeps the placement it has.
    entry.InheritanceList.Clear();
    auto* source = source_.Get();
    if (source == nullptr) return;
    for (const auto& name : rootBones_) {
        // A root name that the source lacks is skipped without an error.
        if (auto* bone = FindByName(*source, name)) Record(*bone, entry);
    }
}

void RagdollController::Record(Platform::SceneNode& node, RagdollPoolEntry& entry) const {
    // Exclusion covers the one bone, not its subtree: with a hand excluded, its fingers are still
    // recorded.
    if (std::find(excludeBones_.begin(), excludeBones_.end(), node.Name()) == excludeBones_.end()) {
        const auto& transform = node.GetTransform();
        entry.InheritanceList.Add(node.Name(), {transform.Position(), transform.Rotation()});
    }
    for (const auto& child : node.Children()) Record(*child, entry);
}

void RagdollController::ApplyInheritance(RagdollPoolEntry& entry) {
    for (const auto& [name, placement] : entry.InheritanceList) {
        Platform::SceneNode* bone = nullptr;
        // Every recorded bone must exist in the ragdoll. If the source has an extra node under a
        // root bone, such as a held weapon, list it in excludeBones_ or this throws.
        if (!entry.Objects.TryGetValue(name, bone) || bone == nullptr) {
            throw Ember::ArgumentException("Incorrect target, couldn't find bone " + name);
        }
        bone->GetTransform().SetPosition(placement.Position);
        bone->GetTransform().SetRotation(placement.Rotation);
    }
}

void RagdollController::AddForce(RagdollPoolEntry& entry) const {
    std::shared_ptr<Platform::Rigidbody> body;
    // With addForce_ on, boneNameForForce_ must name a ragdoll node that has a Rigidbody; a node
    // without one ends in the same exception.
    if (!entry.Bodies.TryGetValue(boneNameForForce_, body) || body == nullptr) {
        throw Ember::ArgumentException("Can't find rigidbody with name " + boneNameForForce_);
    }
    const auto orientation = Platform::Quaternion::Euler(throwOrientation_);
    // The two cone angles bound the direction and throwOrientation_ turns the cone. Direction and
    // strength are drawn anew on each call, so repeated throws differ.
    const auto direction = UnitSphereLib::GetPointOnRing(coneInnerAngle_, coneOuterAngle_, orientation);
    const float amount = Platform::EngineRandom::Range(forceAmountMin_, forceAmountMax_);
    // An impulse acts at once and is divided by the body's mass, so a heavier bone needs larger
    // force amounts for the same speed.
    body->AddForce(direction * amount, Platform::ForceMode::Impulse);
}

void RagdollController::Hide() {
    // The pool object itself stays, so Replace can be called again after the component is enabled
    // once more.
    if (pool_ != nullptr) pool_->DestroyAll();
}

int32_t RagdollController::InstanceCount() const {
    return pool_ != nullptr ? pool_->UsedCount() + pool_->FreeCount() : 0;
}

void RagdollController::OnDisable() { Hide(); }

const Platform::SerializedMembers<RagdollController>& RagdollController::Serialized() {
    using M = Platform::SerializedMembers<RagdollController>;
    // The quoted names are separate from the C++ ones, so renaming a field here doesn't change the
    // name its data is stored under.
    static const M members{M::Member<&RagdollController::template_>("_template"),
                           M::Member<&RagdollController::root_>("_root"),
                           M::Member<&RagdollController::source_>("_source"),
                           M::Member<&RagdollController::rootBones_>("_rootBones"),
                           M::Member<&RagdollController::excludeBones_>("_excludeBones"),
                           M::Member<&RagdollController::addForce_>("_addForce"),
                           M::Member<&RagdollController::boneNameForForce_>("_boneNameForForce"),
                           M::Member<&RagdollController::coneInnerAngle_>("_coneInnerAngle"),
                           M::Member<&RagdollController::coneOuterAngle_>("_coneOuterAngle"),
                           M::Member<&RagdollController::throwOrientation_>("_throwOrientation"),
                           M::Member<&RagdollController::forceAmountMin_>("_forceAmountMin"),
                           M::Member<&RagdollController::forceAmountMax_>("_forceAmountMax")};
    return members;
}

}  // namespace Client
