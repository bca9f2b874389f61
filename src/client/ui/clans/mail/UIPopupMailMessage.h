#pragma once
// One letter of the inbox: the header picture of its kind, the kind icon, title, time left,
// the panel of its kind with text, rewards and the claim, delete once gathered, and the share
// into the clan chat.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/MailData.h"

namespace Platform {
class Label;
}

namespace Client {

class AbstractUIPopupMailMessageContent;
class MailServiceClient;
class MailShareUIHelper;
class UICloudTimer;
class UIMailTypeIcon;
class UIPopupMailMessageContentArena;
class UIPopupMailMessageContentBoss;
class UIPopupMailMessageContentDefault;
class UIPopupMailMessageContentRace;

class UISetupPopupMailMessage final : public AbstractUISetup {
public:
    UISetupPopupMailMessage() = default;
    explicit UISetupPopupMailMessage(std::shared_ptr<const Meta::Modes::IMailData> mailData)
        : MailData(std::move(mailData)) {}
    ~UISetupPopupMailMessage() override;
    std::string_view TypeName() const override { return "UISetupPopupMailMessage"; }
    std::shared_ptr<const Meta::Modes::IMailData> MailData;
};

struct UIPopupMailMessageBossHeader {
    std::string BossId;
    Platform::NodeHandle Header;
    static const Platform::SerializedMembers<UIPopupMailMessageBossHeader>& Serialized();
};

class UIPopupMailMessageHeader final : public UIBase {
public:
    UIPopupMailMessageHeader();
    ~UIPopupMailMessageHeader() override;
    void SetHeader(const Meta::Modes::IMailData& mail);
    static const Platform::SerializedMembers<UIPopupMailMessageHeader>& Serialized();

private:
    Platform::NodeHandle standard_;
    Platform::NodeHandle arena_;
    Platform::NodeHandle tournament_;
    Platform::NodeHandle boss_;
    Platform::NodeHandle race_;
    std::vector<UIPopupMailMessageBossHeader> bossHeaders_;
};

class UIPopupMailMessage final : public UIPopupBase<UISetupPopupMailMessage> {
public:
    UIPopupMailMessage();
    ~UIPopupMailMessage() override;

    // Tap-outside closing off (true) or on again, for letters that carry units or chests.
    void SetMailMissclick(bool isDisable);
    bool IsCloseMissclickDisabled() const { return disableCloseMissclick_; }
    void ButtonDeleteClicked();
    const std::shared_ptr<const Meta::Modes::IMailData>& MailData() const { return mailData_; }
    MailShareUIHelper& ShareHelper() { return *shareHelper_; }
    // The last share's task, for whoever waits on it.
    const Tasks::Task<void>* LastShare() const { return lastShare_.get(); }

    static const Platform::SerializedMembers<UIPopupMailMessage>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupMailMessage& setup) override;
    void TearDown() override;

private:
    std::shared_ptr<MailServiceClient> MailClient();

    std::weak_ptr<UIPopupMailMessageHeader> header_;
    std::weak_ptr<UIMailTypeIcon> typeIcon_;
    std::weak_ptr<Platform::Label> captionTitle_;
    std::weak_ptr<UICloudTimer> timer_;
    std::weak_ptr<UIButton> buttonShare_;
    std::weak_ptr<UIButton> buttonDelete_;
    std::weak_ptr<UIPopupMailMessageContentDefault> contentDefault_;
    std::weak_ptr<UIPopupMailMessageContentBoss> contentBoss_;
    std::weak_ptr<UIPopupMailMessageContentArena> contentArena_;
    std::weak_ptr<UIPopupMailMessageContentRace> contentRace_;

    std::vector<std::weak_ptr<AbstractUIPopupMailMessageContent>> contents_;
    // Held weakly: a popup kept to the end must not keep the client past the bus.
    std::weak_ptr<MailServiceClient> mailClient_;
    std::unique_ptr<MailShareUIHelper> shareHelper_;
    std::unique_ptr<Tasks::Task<void>> lastShare_;
    std::shared_ptr<const Meta::Modes::IMailData> mailData_;
    uint64_t timerToken_ = 0;
    bool timerSubscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupMailMessage, "Client.UISetupPopupMailMessage")
EMBER_TYPE_NAME(Client::UIPopupMailMessageBossHeader, "Client.UIPopupMailMessageBossHeader")
EMBER_TYPE_NAME(Client::UIPopupMailMessageHeader, "Client.UIPopupMailMessageHeader")
EMBER_TYPE_NAME(Client::UIPopupMailMessage, "Client.UIPopupMailMessage")
