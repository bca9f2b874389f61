/*
 * Ties the inbox popup to the row views it fills and to the empty setup that opens it. The popup
 * owns the listed letters and hands a shared pointer to a row, which keeps it for the tap.
 * Subscribe and Unsubscribe frame the time the popup follows the mail cache, while a generation
 * number and a life token guard the loads that run across frames.
 */
#pragma once
// The inbox of season letters (arena, boss, race) the lobby menu opens: ungathered first, then
// newest, each row with title, time left, claimed mark and kind icon. It follows the mail
// client's cache while shown.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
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

class EventMailClientCacheChanged;
class InfinityScrollRect;
class MailServiceClient;
class UICloudTimer;
class UIEffectLoadingAnimation;
class UIMailTypeIcon;
class UIScrollShadows;

// Carries no data: the inbox takes its letters from the mail client, so the type alone selects the
// popup.
class UISetupPopupMailInbox final : public AbstractUISetup {
public:
    UISetupPopupMailInbox() = default;
    ~UISetupPopupMailInbox() override;
    std::string_view TypeName() const override { return "UISetupPopupMailInbox"; }
};

// One reusable row view. SetContent may be called again and again with other letters as the list
// hands it different rows.
class UIPopupMailInboxElement final : public UIBase {
public:
    UIPopupMailInboxElement();
    ~UIPopupMailInboxElement() override;

    void SetContent(std::shared_ptr<const Meta::Modes::IMailData> mail);
    void ButtonClicked();
    // Null until the first SetContent and after one with a null letter. The reference follows the
    // row, so copy the pointer to keep a letter past a refill.
    const std::shared_ptr<const Meta::Modes::IMailData>& Mail() const { return mail_; }

    static const Platform::SerializedMembers<UIPopupMailInboxElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionTitle_;
    std::weak_ptr<UICloudTimer> timer_;
    Platform::NodeHandle claimedOverlay_;
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<UIMailTypeIcon> typeIcon_;
    // Shared with the inbox's list; the row's own share keeps the letter valid for a tap even
    // after the inbox has replaced content_.
    std::shared_ptr<const Meta::Modes::IMailData> mail_;
};

class UIPopupMail final : public UIPopupBase<UISetupPopupMailInbox> {
public:
    // Each value stands for one of the four panels that SetMode switches.
    enum class Mode : int32_t { Loading = 0, Content = 1, Empty = 2, Error = 3 };
    // Listed drops letters of other types, so a new kind has to be added here before it can appear
    // in the inbox.
    static constexpr std::array<Meta::Modes::MailDataType, 3> SupportedMails{
        Meta::Modes::MailDataType::Arena, Meta::Modes::MailDataType::Boss, Meta::Modes::MailDataType::Race};

    UIPopupMail();
    ~UIPopupMail() override;

    // Starts a fresh load and outdates one still running; callable again at any time.
    void CallForContent();
    Mode CurrentMode() const { return mode_; }
    // Refers to the live list, which the next successful load replaces.
    const std::vector<std::shared_ptr<const Meta::Modes::IMailData>>& Content() const { return content_; }
    // The listable letters of a list, in the inbox's order.
    static std::vector<std::shared_ptr<const Meta::Modes::IMailData>> Listed(
        const std::vector<std::shared_ptr<const Meta::Modes::IMailData>>& mails, int64_t now,
        const std::function<bool(const std::string&)>& isGathered);

    static const Platform::SerializedMembers<UIPopupMail>& Serialized();

protected:
    bool SetContent(UISetupPopupMailInbox& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void TearDown() override;

private:
    // The generation is passed by value, so the coroutine keeps its own number to compare with
    // generation_ after the wait.
    Tasks::Task<void> LoadContent(uint64_t generation);
    void SetMode(Mode mode);
    void OnCacheChanged(const EventMailClientCacheChanged&);
    std::shared_ptr<MailServiceClient> MailClient();

    Platform::NodeHandle loadingPanel_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    Platform::NodeHandle contentPanel_;
    Platform::NodeHandle emptyPanel_;
    Platform::NodeHandle errorPanel_;
    std::weak_ptr<InfinityScrollRect> list_;
    // The position in this vector is the element index that the list's callbacks use.
    std::vector<std::weak_ptr<UIPopupMailInboxElement>> elements_;
    std::weak_ptr<UIScrollShadows> scrollShadows_;

    // In display order: the row index given by the list is an index into this vector.
    std::vector<std::shared_ptr<const Meta::Modes::IMailData>> content_;
    // Held weakly: a popup kept to the end must not keep the client past the bus.
    std::weak_ptr<MailServiceClient> mailClient_;
    Mode mode_ = Mode::Loading;
    bool subscribed_ = false;
    // Raised by CallForContent and TearDown; a load whose number differs from it must not touch
    // the popup.
    uint64_t generation_ = 0;
    // The popup is the sole strong owner, so weak copies expire with it. Storing a strong copy
    // elsewhere would let a resumed load run on a destroyed popup.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupMailInbox, "Client.UISetupPopupMailInbox")
EMBER_TYPE_NAME(Client::UIPopupMailInboxElement, "Client.UIPopupMailInboxElement")
EMBER_TYPE_NAME(Client::UIPopupMail, "Client.UIPopupMail")
