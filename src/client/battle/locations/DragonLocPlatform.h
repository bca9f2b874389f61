#pragma once
// The dragon location's turning platform: the transform under which a side's unit views stand
// turns with it about the platform's centre, and the pull event of the dragon fight.

#include <memory>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class Unit;
}

namespace Platform {
class Animator;
}

namespace Client {

class DragonLocPlatform : public Platform::Component {
public:
    DragonLocPlatform();
    ~DragonLocPlatform() override;

    // Fires "In" or "Out" on the platform's animator; the scene binds it, no code calls it.
    void Animate(bool isIn);

    // Set in the scene.
    std::weak_ptr<Platform::Animator> animator_;
    Platform::NodeHandle teamCharactersParent_;
    static const Platform::SerializedMembers<DragonLocPlatform>& Serialized();

protected:
    void Update() override;
};

// A pull of the dragon fight started (IsEnabled) or ended; nothing listens to it.
class EventPullAbility final : public Ember::ClassEvent {
public:
    EventPullAbility(bool isEnabled, float basicAttackRadius, const Battle::Unit* source)
        : IsEnabled(isEnabled), BasicAttackRadius(basicAttackRadius), Source(source) {}
    ~EventPullAbility() override;

    bool IsEnabled;
    float BasicAttackRadius;
    const Battle::Unit* Source;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::DragonLocPlatform, "Client.DragonLocPlatform")
EMBER_TYPE_NAME(Client::EventPullAbility, "Client.EventPullAbility")
