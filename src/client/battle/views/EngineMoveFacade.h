#pragma once
// The device's move service: chooses the idle or run animation of a move and then lets the
// model's own move service move the unit, which stays authoritative.

#include <memory>

#include "base/TypeName.h"
#include "battle/world/MoveService.h"

namespace Battle {
class IAnimationService;
}

namespace Client {

class ViewService;

class EngineMoveFacade final : public Battle::MoveService {
public:
    EngineMoveFacade();
    ~EngineMoveFacade() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void MoveTo(Battle::Unit& unit, FixMath::F64Vec3 position, FixMath::F64 targetRadius,
                bool setMovementAnimation) override;
    void Stop(Battle::Unit& unit) override;
    void Teleport(Battle::Unit& unit, FixMath::F64Vec3 position) override;

private:
    void RequestIdle(Battle::Unit& unit);

    std::shared_ptr<ViewService> viewService_;
    std::shared_ptr<Battle::IAnimationService> animationServiceClient_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EngineMoveFacade, "Client.EngineMoveFacade")
