#pragma once
// Replaces a character of the lobby scenery by a ragdoll that takes the character's pose and
// may be thrown; the instances live until Hide or until the component is disabled.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/util/ObjectPool.h"
#include "math/OrderedDictionary.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Rigidbody;
}

namespace Client {

struct PartsInheritanceEntry {
    Platform::Vector3 Position;
    Platform::Quaternion Rotation = Platform::Quaternion::Identity();
};

struct RagdollPoolEntry {
    template <class T>
    using ByName = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, T>;

    Platform::NodeHandle MainObject;
    ByName<Platform::SceneNode*> Objects;
    ByName<std::shared_ptr<Platform::Rigidbody>> Bodies;
    // World placements of the source's bones, by bone name.
    ByName<PartsInheritanceEntry> InheritanceList;
};

class RagdollPoolEntryController final : public IObjectPoolController<std::shared_ptr<RagdollPoolEntry>> {
public:
    RagdollPoolEntryController(std::shared_ptr<const Platform::NodeTemplate> ragdollTemplate, Platform::NodeHandle root);
    ~RagdollPoolEntryController() override;
    std::shared_ptr<RagdollPoolEntry> Create() override;
    void Activate(const std::shared_ptr<RagdollPoolEntry>& element) override;
    void Deactivate(const std::shared_ptr<RagdollPoolEntry>& element) override;
    void DestroyElement(const std::shared_ptr<RagdollPoolEntry>& element) override;

private:
    std::shared_ptr<const Platform::NodeTemplate> template_;
    Platform::NodeHandle root_;
};

class RagdollController final : public Platform::Component {
public:
    RagdollController();
    ~RagdollController() override;

    // Shows a ragdoll in the source's pose, thrown when the settings ask for it; the one shown.
    std::shared_ptr<RagdollPoolEntry> Replace();
    void Hide();
    int32_t InstanceCount() const;

    void SetupInheritance(RagdollPoolEntry& entry) const;
    static void ApplyInheritance(RagdollPoolEntry& entry);
    void AddForce(RagdollPoolEntry& entry) const;

    std::shared_ptr<const Platform::NodeTemplate> template_;
    Platform::NodeHandle root_;
    Platform::NodeHandle source_;
    std::vector<std::string> rootBones_;
    std::vector<std::string> excludeBones_;
    bool addForce_ = false;
    std::string boneNameForForce_;
    float coneInnerAngle_ = 10.0f;
    float coneOuterAngle_ = 20.0f;
    Platform::Vector3 throwOrientation_{0.0f, 1.0f, 0.0f};
    float forceAmountMin_ = 0.0f;
    float forceAmountMax_ = 0.0f;

    static const Platform::SerializedMembers<RagdollController>& Serialized();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Record(Platform::SceneNode& node, RagdollPoolEntry& entry) const;

    std::unique_ptr<ObjectPool<std::shared_ptr<RagdollPoolEntry>>> pool_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RagdollController, "Client.RagdollController")
