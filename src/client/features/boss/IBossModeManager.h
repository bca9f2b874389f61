#pragma once
// What the boss hunt's screens ask of the boss mode controller, which lives above them: the
// current boss, its scene and battle set-up, the test fight's finish, the mode's error popup, and
// the lobby widget's icon and badge.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class BossConfig;
}
namespace Platform {
class Sprite;
}
namespace Client {
class IReminderSource;
}

namespace Client::Boss {

class IBossModeManager : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IBossModeManager() override;

    virtual const Model::Configs::BossConfig* GetCurrentBossConfig() = 0;
    virtual std::shared_ptr<const Platform::Sprite> GetIcon() = 0;
    // The lobby widget's picture of the current boss.
    virtual std::shared_ptr<const Platform::Sprite> GetLobbyIcon() = 0;
    // The mode's badge source, made once and shared by whoever shows it.
    virtual std::shared_ptr<IReminderSource> GetReminderSource() = 0;
    virtual void SetupScene() = 0;
    virtual void SetupForBattle(bool fromAdReplay, bool skipExpireBehaviour) = 0;
    virtual Tasks::Task<void> FakeFinishEvent(int32_t damage) = 0;
    // Logs the failure; one popup per failure type until its OK, which closes every popup and
    // then runs okAction.
    virtual void ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                                const std::vector<std::string>& codes, std::function<void()> okAction) = 0;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::IBossModeManager, "Client.Boss.IBossModeManager")
