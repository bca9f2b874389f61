/*
 * Shows one letter and lets the player share it or, once its reward is gathered, delete it.
 * Initialize wires the buttons and collects the content panels; SetContent then passes the letter
 * to the header, the icon, the share helper and the panels that support its kind. The claim itself
 * runs in those panels, which call back into this popup to block closing by a tap outside and to
 * close it. Initialize has to run before SetContent, which uses the share helper without a check.
 */
#include "client/ui/clans/mail/UIPopupMailMessage.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/features/mail/MailServiceClient.h"
#include "client/ui/clans/mail/MailShareUIHelper.h"
#include "client/ui/clans/mail/UIMailTypeIcon.h"
#include "client/ui/clans/mail/UIPopupMailMessageContent.h"
#include "client/ui/clans/mail/UIPopupMailMessageContentArena.h"
#include "client/ui/clans/mail/UIPopupMailMessageContentRace.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "platform/ui/Label.h"
#include "records/modes/ModesCommands.h"

namespace Client {

using Meta::Modes::MailDataType;

UISetupPopupMailMessage::~UISetupPopupMailMessage() = default;

const Platform::SerializedMembers<UIPopupMailMessageBossHeader>& UIPopupMailMessageBossHeader::Serialized() {
    using T = UIPopupMailMessageBossHeader;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::BossId>("BossId"), M::Member<&T::Header>("Header")};
    return members;
}

// ---- the header pictures

UIPopupMailMessageHeader::UIPopupMailMessageHeader() = default;
UIPopupMailMessageHeader::~UIPopupMailMessageHeader() = default;

// Works from a clean state on repeated calls: the pictures are switched according to the new kind,
// with standard and tournament kept off. The boss entries are left alone for other kinds, where
// their parent picture is inactive anyway.
void UIPopupMailMessageHeader::SetHeader(const Meta::Modes::IMailData& mail) {
    const auto kind = mail.DataType();
    NodeActivation::SetActive(standard_, false);
    NodeActivation::SetActive(tournament_, false);
    NodeActivation::SetActive(arena_, kind == MailDataType::Arena);
    NodeActivation::SetActive(boss_, kind == MailDataType::Boss);
    NodeActivation::SetActive(race_, kind == MailDataType::Race);
    if (kind != MailDataType::Boss) return;
    // The cast is reached only for boss letters, as the return above has ended the call for other
    // kinds.
    const auto bossId = Meta::Modes::MailDataExtensions::Cast<Meta::Modes::MailBoss>(mail).BossId();
    // Switching off is a pass of its own, so the picture of an earlier boss goes away even when no
    // entry matches the new id. In that case no boss picture is shown. Of several entries with the
    // same id the first wins.
    for (const auto& header : bossHeaders_) NodeActivation::SetActive(header.Header, false);
    for (const auto& header : bossHeaders_) {
        if (header.BossId == bossId) {
            NodeActivation::SetActive(header.Header, true);
            break;
        }
    }
}

const Platform::SerializedMembers<UIPopupMailMessageHeader>& UIPopupMailMessageHeader::Serialized() {
    using T = UIPopupMailMessageHeader;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::standard_>("_standard"), M::Member<&T::arena_>("_arena"),
                           M::Member<&T::tournament_>("_tournament"), M::Member<&T::boss_>("_boss"),
                           M::Member<&T::race_>("_race"), M::Member<&T::bossHeaders_>("_bossHeaders")};
    return members;
}

// ---- the popup

UIPopupMailMessage::UIPopupMailMessage() = default;
// Defined here because the unique pointer to MailShareUIHelper needs the complete type to destroy
// it, and the header only declares it.
UIPopupMailMessage::~UIPopupMailMessage() = default;

void UIPopupMailMessage::Initialize() {
    UIPopupBase<UISetupPopupMailMessage>::Initialize();
    // Created before the share button is wired, whose handler uses it unchecked. The helper
    // belongs to this popup, so its callback may capture this.
    shareHelper_ = std::make_unique<MailShareUIHelper>(ServiceLocator::Instance(), [this] { Close(); });
    if (auto button = buttonShare_.lock()) {
        button->OnClick.Subscribe([this] {
            // Keeps the task of the latest share for LastShare; another click replaces it.
            lastShare_ = std::make_unique<Tasks::Task<void>>(shareHelper_->ButtonShareClicked());
        });
    }
    if (auto button = buttonDelete_.lock()) button->OnClick.Subscribe([this] { ButtonDeleteClicked(); });
    // Gathers the four bound panels under their common base so SetContent can treat them alike.
    // Panels that are not bound stay as empty pointers and are skipped there.
    contents_ = {contentDefault_, contentBoss_, contentArena_, contentRace_};
}

// Remembers the client weakly and asks the locator again once it is gone. Callers get a usable
// client or an exception.
std::shared_ptr<MailServiceClient> UIPopupMailMessage::MailClient() {
    auto client = mailClient_.lock();
    if (client == nullptr) client = ServiceLocator::Instance().GetInstance<MailServiceClient>();
    if (client == nullptr) throw Ember::InvalidOperationException("No mail service client");
    mailClient_ = client;
    return client;
}

bool UIPopupMailMessage::SetContent(UISetupPopupMailMessage& setup) {
    // Checked before mailData_ is assigned, so a setup without a letter leaves the previous letter
    // in place.
    if (setup.MailData == nullptr) throw Ember::ArgumentNullException("MailData");
    mailData_ = setup.MailData;
    const auto& mail = *mailData_;
    if (auto header = header_.lock()) header->SetHeader(mail);
    if (auto icon = typeIcon_.lock()) icon->SetContent(mail);
    if (auto caption = captionTitle_.lock()) caption->SetText(MailClient()->GetMailHeader(mail));
    if (auto timer = timer_.lock()) {
        timer->SetContent(Localization::Get("caption_mail_expires_in"), mail.DataLetterExpireAt());
        // SetContent may run again before TearDown. The flag keeps a second handler from being
        // added, which would also lose the first token.
        if (!timerSubscribed_) {
            timerSubscribed_ = true;
            timerToken_ = timer->OnTimerExpired.Subscribe([this] { Close(); });
        }
    }
    NodeActivation::SetActive(buttonDelete_, MailClient()->IsRewardGathered(mail.DataMailId()));
    NodeActivation::SetActive(buttonShare_, true);
    shareHelper_->SetMailData(mailData_);
    for (const auto& weak : contents_) {
        auto content = weak.lock();
        if (content == nullptr) continue;
        // A panel that does not support the kind is hidden and not given the letter, so it still
        // holds whatever it showed before.
        const bool supported = content->IsMailTypeSupported(mail.DataType());
        content->SetVisibility(supported);
        if (supported) content->SetContent(mailData_, *this);
    }
    return true;
}

// Gives back the timer handler and clears the flag, so the next SetContent subscribes again. If
// the timer is already gone, only the flag is reset.
void UIPopupMailMessage::TearDown() {
    if (timerSubscribed_) {
        if (auto timer = timer_.lock()) timer->OnTimerExpired.Unsubscribe(timerToken_);
        timerSubscribed_ = false;
    }
}

// Has an effect only when the letter has a chest, squad or hero reward; with currency alone the
// call returns early and tapping outside keeps working. The tests are for null, so an empty reward
// map still counts as present.
void UIPopupMailMessage::SetMailMissclick(bool isDisable) {
    if (mailData_ == nullptr) return;
    if (mailData_->DataRewardChest() == nullptr && mailData_->DataRewardSquad() == nullptr &&
        mailData_->DataRewardHero() == nullptr) {
        return;
    }
    if (auto popup = UIManager::Instance()->FindPopup<UIPopupMailMessage>()) popup->SetDisableCloseMissclick(isDisable);
}

void UIPopupMailMessage::ButtonDeleteClicked() {
    if (mailData_ == nullptr) return;
    // The command is built from mailData_ before Close, while the letter is still held. SetContent
    // decides whether the button that leads here is shown.
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::Mail::MailRemoveCommand(mailData_->DataMailId(), mailData_->DataType()));
    Close();
}

const Platform::SerializedMembers<UIPopupMailMessage>& UIPopupMailMessage::Serialized() {
    using T = UIPopupMailMessage;
    using M = Platform::SerializedMembers<T>;
    // contents_ is not bound itself: Initialize builds it from the four content panels listed
    // here.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::header_>("_header"),
                           M::Member<&T::typeIcon_>("_typeIcon"),
                           M::Member<&T::captionTitle_>("_captionTitle"),
                           M::Member<&T::timer_>("_timer"),
                           M::Member<&T::buttonShare_>("_buttonShare"),
                           M::Member<&T::buttonDelete_>("_buttonDelete"),
                           M::Member<&T::contentDefault_>("_contentDefault"),
                           M::Member<&T::contentBoss_>("_contentBoss"),
                           M::Member<&T::contentArena_>("_contentArena"),
                           M::Member<&T::contentRace_>("_contentRace")};
    return members;
}

}  // namespace Client
