/*
 * Lists the player's letters in a scrolling inbox and shows one of four panels for loading,
 * content, empty or error. Showing the popup and a change of the mail cache both lead to
 * CallForContent, which raises a generation number and starts LoadContent as a coroutine nobody
 * awaits. After its wait the coroutine compares its number with the current one, so a newer load
 * or a hide makes the older one stop quietly. The list then calls back with an element and a row
 * index to fill a row view, and a tap on a row opens that letter's own popup.
 */
#include "client/ui/clans/mail/UIPopupMail.h"

#include <algorithm>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/MailEvents.h"
#include "client/core/logging/ILog.h"
#include "client/features/mail/MailServiceClient.h"
#include "client/ui/clans/mail/UIMailTypeIcon.h"
#include "client/ui/clans/mail/UIPopupMailMessage.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIPopupMail");
    return logger;
}

// Throws instead of returning null, so callers use the result unchecked. Within LoadContent's
// guarded part the throw ends in the error panel.
std::shared_ptr<MailServiceClient> RequireMailClient() {
    auto client = ServiceLocator::Instance().GetInstance<MailServiceClient>();
    if (client == nullptr) throw Ember::InvalidOperationException("No mail service client");
    return client;
}

}  // namespace

UISetupPopupMailInbox::~UISetupPopupMailInbox() = default;

// ---- a row

UIPopupMailInboxElement::UIPopupMailInboxElement() = default;
UIPopupMailInboxElement::~UIPopupMailInboxElement() = default;

void UIPopupMailInboxElement::Initialize() {
    // Subscribed here and not in SetContent, because a row view is refilled with other letters.
    // The handler reads mail_ at the time of the tap, so it opens the letter shown then.
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { ButtonClicked(); });
}

// A null letter clears mail_ and leaves the widgets as they were; ButtonClicked then ignores taps.
// Widgets that are not bound are skipped one by one, but a missing mail client throws.
void UIPopupMailInboxElement::SetContent(std::shared_ptr<const Meta::Modes::IMailData> mail) {
    mail_ = std::move(mail);
    if (mail_ == nullptr) return;
    const auto client = RequireMailClient();
    if (auto caption = captionTitle_.lock()) caption->SetText(client->GetMailHeader(*mail_));
    if (auto timer = timer_.lock()) timer->SetContent(Localization::Get("caption_mail_expires_in"), mail_->DataLetterExpireAt());
    // The claimed state comes from the client by letter id, the same question Listed asks through
    // isGathered when it sorts.
    NodeActivation::SetActive(claimedOverlay_, client->IsRewardGathered(mail_->DataMailId()));
    if (auto icon = typeIcon_.lock()) icon->SetContent(*mail_);
}

void UIPopupMailInboxElement::ButtonClicked() {
    if (mail_ == nullptr) return;
    // The setup shares ownership of the letter, so the opened popup keeps it even if the inbox
    // reloads and drops its own list.
    UIManager::Instance()->ActivatePopup<UIPopupMailMessage>(std::make_shared<UISetupPopupMailMessage>(mail_));
}

const Platform::SerializedMembers<UIPopupMailInboxElement>& UIPopupMailInboxElement::Serialized() {
    using T = UIPopupMailInboxElement;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared by later ones. mail_ is left out because SetContent
    // supplies it at run time.
    static const M members{M::Member<&T::captionTitle_>("_captionTitle"), M::Member<&T::timer_>("_timer"),
                           M::Member<&T::claimedOverlay_>("_claimedOverlay"), M::Member<&T::button_>("_button"),
                           M::Member<&T::typeIcon_>("_typeIcon")};
    return members;
}

// ---- the inbox

UIPopupMail::UIPopupMail() = default;
UIPopupMail::~UIPopupMail() = default;

// Looks the client up again once the remembered one is gone. The returned shared pointer keeps it
// alive for as long as the caller holds it.
std::shared_ptr<MailServiceClient> UIPopupMail::MailClient() {
    auto client = mailClient_.lock();
    if (client == nullptr) {
        client = RequireMailClient();
        mailClient_ = client;
    }
    return client;
}

bool UIPopupMail::SetContent(UISetupPopupMailInbox&) {
    CallForContent();
    // True does not mean the letters are there: the fetch may still be running, and the loading
    // panel covers that time.
    return true;
}

void UIPopupMail::Subscribe() {
    // The flag makes a repeated call harmless: the bus gets one registration, and Unsubscribe
    // removes exactly that one.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<EventMailClientCacheChanged>(this, &UIPopupMail::OnCacheChanged);
}

void UIPopupMail::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventMailClientCacheChanged>(this, &UIPopupMail::OnCacheChanged);
}

// A load still running when the inbox hides lists nothing.
void UIPopupMail::TearDown() { ++generation_; }

// The event's payload is not read; the whole list is fetched and built again, passing through the
// loading panel.
void UIPopupMail::OnCacheChanged(const EventMailClientCacheChanged&) { CallForContent(); }

// The number rises before the new load starts, so a load still waiting is outdated from that
// moment. If load 4 waits and the cache changes, load 5 starts; when load 4 resumes it finds 4 !=
// 5 and returns. The task is discarded, so LoadContent has to deal with fetch and listing failures
// itself.
void UIPopupMail::CallForContent() { static_cast<void>(LoadContent(++generation_)); }

// Sets the four panels from one value, so showing one hides the other three. The animation is
// started again whenever loading is entered, even from loading itself.
void UIPopupMail::SetMode(Mode mode) {
    mode_ = mode;
    NodeActivation::SetActive(loadingPanel_, mode == Mode::Loading);
    NodeActivation::SetActive(contentPanel_, mode == Mode::Content);
    NodeActivation::SetActive(emptyPanel_, mode == Mode::Empty);
    NodeActivation::SetActive(errorPanel_, mode == Mode::Error);
    if (mode == Mode::Loading) {
        if (auto animation = loadingAnimation_.lock()) animation->PlayAnimation();
    }
}

// Drops null, unsupported and expired letters, then sorts the rest. With A gathered and created at
// 300, B ungathered at 100 and C ungathered at 200, the result is C, B, A: the gathered flag
// outranks the date.
std::vector<std::shared_ptr<const Meta::Modes::IMailData>> UIPopupMail::Listed(
    const std::vector<std::shared_ptr<const Meta::Modes::IMailData>>& mails, int64_t now,
    const std::function<bool(const std::string&)>& isGathered) {
    // Keeps the gathered answer beside the letter, so isGathered is asked once per kept letter and
    // the sort compares values that cannot change midway.
    struct Row {
        std::shared_ptr<const Meta::Modes::IMailData> Mail;
        bool Gathered = false;
    };
    std::vector<Row> rows;
    for (const auto& mail : mails) {
        if (mail == nullptr) continue;
        const bool supported =
            std::find(SupportedMails.begin(), SupportedMails.end(), mail->DataType()) != SupportedMails.end();
        // An expiry equal to now counts as expired.
        if (!supported || mail->DataLetterExpireAt() <= now) continue;
        rows.push_back({mail, isGathered(mail->DataMailId())});
    }
    // Ungathered come first, then the later creation time, then the higher TimeOrder. Letters
    // equal in all three keep their incoming order because the sort is stable. The comparisons are
    // strict, as the sort requires.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.Gathered != b.Gathered) return !a.Gathered;
        if (a.Mail->DataLetterCreateAt() != b.Mail->DataLetterCreateAt()) {
            return a.Mail->DataLetterCreateAt() > b.Mail->DataLetterCreateAt();
        }
        return a.Mail->TimeOrder() > b.Mail->TimeOrder();
    });
    std::vector<std::shared_ptr<const Meta::Modes::IMailData>> listed;
    listed.reserve(rows.size());
    for (auto& row : rows) listed.push_back(std::move(row.Mail));
    return listed;
}

Tasks::Task<void> UIPopupMail::LoadContent(uint64_t generation) {
    // Taken before the wait, since the popup may be destroyed while the fetch runs. The weak token
    // lives in the coroutine and can be tested without touching the popup.
    const std::weak_ptr<char> alive = alive_;
    SetMode(Mode::Loading);
    std::exception_ptr failure;
    std::vector<MailDataPtr> mails;
    try {
        const auto client = MailClient();
        mails = co_await client->GetMailsAsync(false);
    } catch (...) {
        // The failure is only stored here, so the check below comes first and an outdated load
        // neither logs nor shows an error.
        failure = std::current_exception();
    }
    // The token must be tested first: generation_ is a member and may be read only while the popup
    // still exists.
    if (alive.expired() || generation != generation_) co_return;
    try {
        // Thrown again so that a failed fetch and a failure while listing share the one handler
        // below. content_ is not yet replaced at this point and keeps its earlier letters.
        if (failure) std::rethrow_exception(failure);
        const auto client = MailClient();
        const auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
        // Without a clock now is 0, so letters with a positive expiry all count as unexpired.
        const int64_t now = clock ? clock->Timestamp() : 0;
        content_ = Listed(mails, now, [&client](const std::string& id) { return client->IsRewardGathered(id); });
        if (content_.empty()) {
            SetMode(Mode::Empty);
            co_return;
        }
        SetMode(Mode::Content);
        if (auto list = list_.lock()) {
            std::vector<std::shared_ptr<Platform::Component>> views;
            views.reserve(elements_.size());
            // A view that is gone adds a null pointer instead of being skipped, so positions in
            // views stay equal to positions in elements_.
            for (const auto& element : elements_) views.push_back(element.lock());
            list->SetContent(
                views, static_cast<int32_t>(content_.size()), 0,
                [this](int32_t element, int32_t row) {
                    // The callbacks read elements_ and content_ when called, not copies. content_
                    // may have been replaced by a shorter list since the callback was set, as the
                    // empty case above returns without refilling the list, so both indexes are
                    // checked.
                    if (element < 0 || static_cast<size_t>(element) >= elements_.size()) return;
                    if (row < 0 || static_cast<size_t>(row) >= content_.size()) return;
                    if (auto view = elements_[static_cast<size_t>(element)].lock()) {
                        view->SetVisibility(true);
                        view->SetContent(content_[static_cast<size_t>(row)]);
                    }
                },
                [this](int32_t element) {
                    if (element < 0 || static_cast<size_t>(element) >= elements_.size()) return;
                    if (auto view = elements_[static_cast<size_t>(element)].lock()) view->SetVisibility(false);
                });
        }
        if (auto shadows = scrollShadows_.lock()) shadows->SetContent(static_cast<int32_t>(content_.size()));
    } catch (...) {
        Logger()->Error(std::current_exception(), Ember::ExceptionText(std::current_exception()));
        // This also replaces the content panel if the failure came after it was shown.
        SetMode(Mode::Error);
    }
}

const Platform::SerializedMembers<UIPopupMail>& UIPopupMail::Serialized() {
    using T = UIPopupMail;
    using M = Platform::SerializedMembers<T>;
    // Runtime state such as content_, mode_ and generation_ is not bound; buttonClose_ is not
    // declared in this class but is bound here with its own members.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::loadingPanel_>("_loadingPanel"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation"),
                           M::Member<&T::contentPanel_>("_contentPanel"),
                           M::Member<&T::emptyPanel_>("_emptyPanel"),
                           M::Member<&T::errorPanel_>("_errorPanel"),
                           M::Member<&T::list_>("_list"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::scrollShadows_>("_scrollShadows")};
    return members;
}

}  // namespace Client
