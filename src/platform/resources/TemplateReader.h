#pragma once
// Templates and scenes from their JSON documents, and the members of a copy's components.

#include <boost/json/value.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/ResourceTypes.h"

namespace Platform {

class ResourceStore;

// The document's "root" node tree; name is the root's name unless the file gives one. Every
// stored member is read once into a throwaway component here, so a copy cannot fail on data.
// The stored members are moved out of a document given by value (they keep its storage).
std::shared_ptr<NodeTemplate> ReadTemplate(boost::json::object&& document, std::string name, const std::string& file,
                                           ResourceStore& store);
std::shared_ptr<NodeTemplate> ReadTemplate(const boost::json::object& document, std::string name,
                                           const std::string& file, ResourceStore& store);
// The document's "roots".
std::shared_ptr<SceneAsset> ReadScene(boost::json::object&& document, const std::string& file, ResourceStore& store);
std::shared_ptr<SceneAsset> ReadScene(const boost::json::object& document, const std::string& file,
                                      ResourceStore& store);
// An asset of a registered type from the document's "members".
std::shared_ptr<Resource> ReadAsset(const SerializedType& type, const boost::json::object& document,
                                    const std::string& file, ResourceStore& store);

// A component of a fresh copy and the members it takes.
struct PendingMembers {
    Component* Target = nullptr;
    const StoredComponent* Stored = nullptr;
};

// Reads the stored members into the copy's components. Paths resolve below root, or among
// the scene's roots (top) when root is null.
void ReadStoredMembers(const std::vector<PendingMembers>& pending, SceneNode* root,
                       const std::vector<std::unique_ptr<SceneNode>>& top);

}  // namespace Platform
