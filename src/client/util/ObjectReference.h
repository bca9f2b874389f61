#pragma once
// A stored reference to a scene node: the node itself, or a key into the current battle
// location's registry, resolved by its user. Compared by identity only.

#include <string>
#include <utility>

#include "base/TypeName.h"

#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class ObjectReference {
public:
    ObjectReference() = default;
    // As the resource reader fills it; nothing changes it afterwards.
    ObjectReference(bool isKeyReference, std::string key, Platform::NodeHandle object)
        : isKeyReference_(isKeyReference), key_(std::move(key)), object_(std::move(object)) {}
    ObjectReference(const ObjectReference&) = delete;
    ObjectReference& operator=(const ObjectReference&) = delete;
    // Lists of references are filled by moving; once in place a reference stays where it is.
    ObjectReference(ObjectReference&&) = default;
    ObjectReference& operator=(ObjectReference&&) = default;

    bool IsKeyReference() const { return isKeyReference_; }
    const std::string& Key() const { return key_; }
    const Platform::NodeHandle& Object() const { return object_; }

    // "IsKeyReference", "Key", "Object" (a node path).
    static const Platform::SerializedMembers<ObjectReference>& Serialized();

private:
    bool isKeyReference_ = false;
    std::string key_;
    Platform::NodeHandle object_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ObjectReference, "Client.ObjectReference")
