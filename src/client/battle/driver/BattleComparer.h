#pragma once
// A developer check of the device battle's determinism: when a war starts it composes a
// headless copy of the battle from the same input, hands it the client's commands, steps it
// right after each client step and logs the first step at which the two battlefields differ,
// or at which one war has ended and the other has not.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "math/F64.h"
#include "services/IServiceLocator.h"
#include "services/ILogger.h"

namespace Battle {
class Battlefield;
class BattlefieldOwner;
class BattleRunner;
class CommandsSystem;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class IBattleService;
class SystemsManager;
}  // namespace Battle
namespace Meta::Core::ServiceLocation {
class ServiceLocatorCore;
}

namespace Client {

class BattleComparer final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    // The shadow's shared battle data: the documents of `configsFolder`; empty means the
    // application's data path with "Battle" and "Configs".
    explicit BattleComparer(std::filesystem::path configsFolder = {});
    ~BattleComparer() override;
    BattleComparer(const BattleComparer&) = delete;
    BattleComparer& operator=(const BattleComparer&) = delete;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // One shadow step, right after the client's model step, with the same step length.
    void UpdateService(FixMath::F64 deltaTime);
    // The shadow's job scheduling, after the client's late update.
    void LateUpdateService();

    // Lines go here instead of the client's logger.
    void SetLogger(std::shared_ptr<Meta::Managers::ILogger> logger) { logger_ = std::move(logger); }
    // Tests only: runs on the shadow's battlefield after each shadow step.
    void SetShadowFault(std::function<void(Battle::Battlefield&)> fault) { fault_ = std::move(fault); }

    bool IsRunning() const { return running_; }
    bool HasShadow() const { return battleServiceLocator_ != nullptr; }

    void OnWarStarted(Battle::EventWarManagerWarStarted& event);
    void OnWarEnded(Battle::EventWarManagerWarEnded& event);
    void OnChildWarEnded(Battle::EventWarManagerWarEnded& event);

private:
    bool BattlefieldsDiffer() const;
    bool ShadowWarRunning() const;
    bool ClientWarRunning() const;
    int32_t ShadowStep() const;
    void DropShadow();

    std::filesystem::path configsFolder_;
    Meta::Core::ServiceLocation::IServiceLocator* clientLocator_ = nullptr;
    std::shared_ptr<Meta::Managers::ILogger> logger_;
    std::function<void(Battle::Battlefield&)> fault_;

    std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> battleServiceLocator_;
    std::unique_ptr<Battle::BattleRunner> runner_;
    std::shared_ptr<Battle::SystemsManager> systemsManager_;
    std::shared_ptr<Battle::IBattleService> battleService_;
    std::shared_ptr<Battle::BattlefieldOwner> battlefieldOwner_;
    std::shared_ptr<Battle::CommandsSystem> commandsSystem_;

    std::shared_ptr<Battle::BattlefieldOwner> originalBattlefieldOwner_;
    std::shared_ptr<Battle::IBattleService> originalBattleService_;
    std::shared_ptr<Battle::SystemsManager> originalSystemsManager_;
    std::shared_ptr<Battle::CommandsSystem> originalCommandsSystem_;
    Battle::Battlefield* originalBattlefield_ = nullptr;

    bool running_ = false;
    bool log_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BattleComparer, "Client.BattleComparer")
