#pragma once
// Marks what the lobby archers may shoot at; every enabled target is in one process-wide list.

#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class AimTarget final : public Platform::Component {
public:
    AimTarget();
    ~AimTarget() override;

    // In the order the targets were enabled.
    static std::vector<AimTarget*>& AimTargets();
    static const Platform::SerializedMembers<AimTarget>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Leave();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AimTarget, "Client.AimTarget")
