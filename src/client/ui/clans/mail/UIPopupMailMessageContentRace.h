#pragma once
// The race letter's panel. The letter names the player's places and two league keys of the
// server's "leagueReward" table; the panel loads that table and shows the rewards of both
// places, and claims their sum.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/server_configs/ServerRewardConfigTable.h"
#include "client/ui/clans/mail/UIPopupMailMessageContent.h"
#include "client/ui/clans/mail/UIRewardCheck.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client::ServerConfigs {
class ServerConfigRewardsRequester;
}
namespace Platform {
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class UILoadingContentModes;

class UIPopupMailMessageContentRace final : public AbstractUIPopupMailMessageContent {
public:
    static constexpr const char* ConfigName = "leagueReward";

    UIPopupMailMessageContentRace();
    ~UIPopupMailMessageContentRace() override;

    bool IsMailTypeSupported(Meta::Modes::MailDataType mailDataType) const override {
        return mailDataType == Meta::Modes::MailDataType::Race;
    }
    void RefreshContent() override;
    void ButtonClaimClicked() override;
    std::pair<Meta::Modes::MailRewardsMeta, Meta::Modes::MailRewardsMetaLegacy> CreateMeta() override;

    void SetText();
    Tasks::Task<void> SetRewardsAsync();
    void SetButtons();

    // The reward table is in for the shown letter (or it needs none), so a claim pays in full.
    bool IsRewardsReady() const { return rewardsReady_; }
    const Tasks::Task<void>* LastLoad() const { return lastLoad_.get(); }

    static const Platform::SerializedMembers<UIPopupMailMessageContentRace>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;

private:
    std::shared_ptr<ServerConfigs::ServerConfigRewardsRequester> Requester();
    void FillBlock(UIRewardCheckPool* pool, const Platform::NodeHandle& root, const Platform::NodeHandle& overlay,
                   const std::string& leagueId, int32_t place, bool claimed);

    std::weak_ptr<UILoadingContentModes> modes_;
    std::weak_ptr<Platform::Label> captionFirst_;
    std::weak_ptr<Platform::Label> captionSecond_;
    Platform::NodeHandle rootFirst_;
    Platform::NodeHandle rootSecond_;
    std::shared_ptr<const Platform::NodeTemplate> rewardTemplate_;
    Platform::NodeHandle claimedOverlayFirst_;
    Platform::NodeHandle claimedOverlaySecond_;

    std::weak_ptr<ServerConfigs::ServerConfigRewardsRequester> requester_;
    std::optional<ServerConfigs::ServerRewardConfigTable> table_;
    std::unique_ptr<UIRewardCheckPool> poolFirst_;
    std::unique_ptr<UIRewardCheckPool> poolSecond_;
    std::unique_ptr<Tasks::Task<void>> lastLoad_;
    bool rewardsReady_ = false;
    uint64_t loadGeneration_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupMailMessageContentRace, "Client.UIPopupMailMessageContentRace")
