/*
 * Finds the copying ability by a cast at run time, since IEngine declares no copy of a live node.
 */
#include "platform/NodeCopy.h"

#include "base/Exceptions.h"
#include "platform/Engine.h"

namespace Platform {

SceneNode& InstantiateCopy(const SceneNode& original, SceneNode* parent) {
    auto* copier = dynamic_cast<INodeCopier*>(Engine::Current().get());
    if (copier == nullptr) {
        throw Ember::Exception("The engine makes no copies of live nodes");
    }
    return copier->Instantiate(original, parent);
}

}  // namespace Platform
