#pragma once
// The chat row part of a clan member's call for revenge: who asked and when, the enemy looked up
// through the arena opponents service, and for a clanmate's call the button that starts the
// revenge battle on the asker's behalf. Only the newest lookup fills the part. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/ui/clans/chat/ClanChatElements.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class ClanChatCompositeDto;
class RichTextEllipsisLogic;
class StatusWrapperClanChatRevenge;
class UIArmyInfoViewPortrait;
class UIButton;
class UIButtonStyleSwitcher;

class ClanChatElementVengeance final : public AbstractPageClanChatElement {
public:
    static constexpr const char* AttackYourselfKey = "caption_chat_attack_yourself";

    ClanChatElementVengeance();
    ~ClanChatElementVengeance() override;

    void SetContentStyle(bool isPlayer);
    void SetContent(std::shared_ptr<const StatusWrapperClanChatRevenge> revengeStatus);
    // True while the record still lacks the asker's user info.
    bool SetContentUser(const ClanChatCompositeDto& row);
    void SetContentTime(int64_t createdAt);
    // Looks the enemy up again unless his info is present.
    void RefreshContentVengeance();
    // Runs to its end without the caller waiting; the task is kept for tests.
    void VengeanceClicked();

    std::shared_ptr<Platform::RectTransform> VengeanceTransform() const {
        return modeVengeanceTransform_.lock();
    }
    bool IsVengeanceOpponentInfoReceived() const { return isVengeanceOpponentInfoReceived_; }
    const Net::NetGetOpponentsInfoResult::OpponentInfo& EnemyInfo() const { return enemyInfo_; }
    const std::optional<Tasks::Task<void>>& LastLookup() const { return lastLookup_; }
    const std::optional<Tasks::Task<void>>& LastAction() const { return lastAction_; }
    size_t ButtonHandlerCount() const;

    static const Platform::SerializedMembers<ClanChatElementVengeance>& Serialized();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    static Tasks::Task<void> RefreshContentVengeanceAsync(std::weak_ptr<Platform::Component> self,
                                                          Tasks::CancellationToken token,
                                                          std::string enemyId);
    static Tasks::Task<void> VengeanceAsync(std::weak_ptr<Platform::Component> self);
    void FillEnemy(const Net::NetGetOpponentsInfoResult::OpponentInfo& info);

    std::weak_ptr<Platform::RectTransform> modeVengeanceTransform_;
    Platform::NodeHandle modeVengeanceSelf_;
    Platform::NodeHandle modeVengeanceClanmate_;
    Platform::NodeHandle modeVengeanceEnemyContent_;
    std::weak_ptr<UIButton> modeVengeanceButton_;
    std::weak_ptr<UIButtonStyleSwitcher> vengeanceButtonStyleSwitcher_;
    std::weak_ptr<RichTextEllipsisLogic> captionVengeancePlayerNameEllipsisLogic_;
    std::weak_ptr<Platform::Label> captionPlayerTitleVengeance_;
    std::weak_ptr<Platform::Label> captionTimeAgoVengeance_;
    std::weak_ptr<UIArmyInfoViewPortrait> uiArmyInfoPortrait_;
    std::weak_ptr<Platform::Label> modeVengeanceEnemyName_;
    std::weak_ptr<Platform::Label> modeVengeanceEnemyRank_;
    std::weak_ptr<Platform::Label> modeVengeanceEnemyPower_;

    std::shared_ptr<const StatusWrapperClanChatRevenge> revengeStatus_;
    std::optional<Tasks::CancellationTokenSource> revengeCancellationTokenSource_;
    // Set only where a lookup filled the enemy info of the bound request.
    bool isVengeanceOpponentInfoReceived_ = false;
    Net::NetGetOpponentsInfoResult::OpponentInfo enemyInfo_;
    std::optional<UIEvent<>::Token> buttonToken_;
    std::optional<Tasks::Task<void>> lastLookup_;
    std::optional<Tasks::Task<void>> lastAction_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanChatElementVengeance, "Client.ClanChatElementVengeance")
