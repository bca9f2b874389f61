#pragma once
// The clan chest by hand: the clan points the clan server reports, the current chest asked
// from the clan server and claimed, and clan points added by a cheat command whose journal is
// sent at once (the points grow where the server replays it).

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class InputField;
class Label;
}  // namespace Platform
namespace Client {
class ClanChestPointsService;
class ClanMyClanService;
class UIButton;
class UIButtonAvailabilityController;
class UIEffectLoadingAnimation;
namespace Net {
class ClanServerRequestManager;
struct NetGetClanChestPointsResponse;
}  // namespace Net
}  // namespace Client
namespace Meta::Managers {
class ClanChestManager;
}

namespace DevTools {

class UICheatsClanChest final : public Platform::Component {
public:
    // A chest bound without a value; shown as nothing.
    static constexpr int64_t NoValue = std::numeric_limits<int64_t>::max();

    UICheatsClanChest();
    ~UICheatsClanChest() override;

    // The callers of the buttons do not wait; failures end in the engine's log.
    Client::Tasks::Task<void> Refresh();
    Client::Tasks::Task<void> Claim();
    // FormatException for a points field that is not a decimal integer; nothing is sent.
    void AddPoints();
    void Close();

    bool CanClaim() const;
    int64_t ChestPoints() const { return chestPoints_; }

    static const Platform::SerializedMembers<UICheatsClanChest>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Client::Tasks::Task<void> RefreshFor(std::weak_ptr<UICheatsClanChest> panel);
    static Client::Tasks::Task<void> ClaimFor(std::weak_ptr<UICheatsClanChest> panel);
    void TakeServices();
    void OnPoints(const Client::Net::NetGetClanChestPointsResponse& response);
    void WritePoints();
    void RedrawChestInfo();
    void ShowThrobber(bool isShown);
    void ResetChest();

    std::weak_ptr<Client::UIButton> refresh_;
    std::weak_ptr<Client::UIButton> claim_;
    std::weak_ptr<Client::UIButton> close_;
    std::weak_ptr<Client::UIButton> add_;
    std::weak_ptr<Client::UIButtonAvailabilityController> claimAvaibilityController_;
    std::weak_ptr<Client::UIEffectLoadingAnimation> loadingAnimation_;
    Platform::NodeHandle throbber_;
    std::weak_ptr<Platform::Label> claimTokenText_;
    std::weak_ptr<Platform::Label> currentPointsValueText_;
    std::weak_ptr<Platform::Label> startPointsValueText_;
    std::weak_ptr<Platform::Label> endPointsValueText_;
    std::weak_ptr<Platform::Label> lastChestIdText_;
    std::weak_ptr<Platform::Label> chestIdText_;
    std::weak_ptr<Platform::InputField> clanPointsInput_;
    int64_t chestPoints_ = 0;
    std::string claimToken_;
    int64_t startPoints_ = NoValue;
    int64_t endPoints_ = NoValue;
    std::string chestId_;
    std::shared_ptr<Client::ClanMyClanService> clanMyClanService_;
    std::shared_ptr<Client::Net::ClanServerRequestManager> clanRequestManager_;
    std::shared_ptr<Meta::Managers::ClanChestManager> clanChestManager_;
    std::shared_ptr<Client::ClanChestPointsService> clanPointsService_;
    bool subscribed_ = false;
};

void RegisterClanChestToolTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsClanChest, "DevTools.UICheatsClanChest")
