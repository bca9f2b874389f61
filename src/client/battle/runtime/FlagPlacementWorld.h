#pragma once
// The battle's side of the flag's tap: the Battle game state, the blocking UI under the pointer,
// the battle camera's ray into the physics and the current location's flag bounds; and the
// player's flag position as the battle service places it at each war start.

#include <cstdint>
#include <optional>

#include "base/TypeName.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/config/settings/PlayerAbilitySettings.h"

namespace Client {

class FlagPlacementWorld final : public IFlagPlacementWorld,
                                 public IPlayerFlagPositionSource,
                                 public Meta::Core::ServiceLocation::IServiceLocation {
public:
    ~FlagPlacementWorld() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool IsBattleState() const override;
    bool IsPointerOverUIObject() const override;
    std::optional<Platform::Vector3> RaycastPointer(int32_t layerMask) const override;
    // Without a location the point stays as it is.
    Platform::Vector3 GetClosestPointToFlagBounds(Platform::Vector3 point) const override;
    Platform::Vector3 FlagPosition() const override;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::FlagPlacementWorld, "Client.FlagPlacementWorld")
