#pragma once
// Copies of live nodes: a node as it stands now, its components made again the way its
// template made them.

#include "platform/SceneNode.h"

namespace Platform {

class INodeCopier {
public:
    virtual ~INodeCopier() = default;

    // A copy of the node and its subtree under parent (the active scene's root when null),
    // named after it with "(Clone)": each node with the original's current active flag, layer
    // and local placement, each component fresh from the template entry it came from (stored
    // members read again, references resolving below the copy, as in a template's copy). A
    // component added in code has no entry: the copy then fails naming its node, making nothing.
    virtual SceneNode& Instantiate(const SceneNode& original, SceneNode* parent) = 0;
};

// The copy by the current engine; fails when that engine makes no copies of live nodes.
SceneNode& InstantiateCopy(const SceneNode& original, SceneNode* parent);

}  // namespace Platform
