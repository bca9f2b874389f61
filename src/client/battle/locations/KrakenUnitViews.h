#pragma once
// What the kraken scene needs of the unit views: a narrow door that the view service fills
// in. Without one installed (a battle played with its location but no views) the scene moves
// no views and releases none.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/content/NavMeshType.h"

namespace Battle {
class Unit;
}

namespace Platform {
class SceneNode;
}

namespace Client {

class IKrakenUnitView {
public:
    virtual ~IKrakenUnitView();
    // The node the view moves.
    virtual Platform::SceneNode& Node() = 0;
    virtual void SetShadowVisible(bool visible) = 0;
    // Whether the view follows its model unit each frame.
    virtual void SetTransformSyncEnabled(bool enabled) = 0;
    virtual void RequestAnimation(const std::string& animation, int32_t priority, float duration,
                                  const Battle::Unit* requester) = 0;
    // The navigation surface the view stands on.
    virtual Battle::NavMeshType NavMeshKind() const = 0;
};

class IKrakenUnitViews {
public:
    virtual ~IKrakenUnitViews();
    // A unit without a view fails.
    virtual IKrakenUnitView& GetView(const Battle::Unit& unit) = 0;

    // The process slot; null means no views are attached.
    static std::shared_ptr<IKrakenUnitViews> Current();
    static std::shared_ptr<IKrakenUnitViews> Install(std::shared_ptr<IKrakenUnitViews> next);
};

}  // namespace Client
