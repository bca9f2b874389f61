/*
 * Runs one share attempt as a coroutine: it picks the wrapper for the letter's kind, awaits the
 * request, then announces success or passes the failure to the clan exception handler. SetMailData
 * must supply a letter first. The helper may be destroyed during the wait, so its members are
 * touched again only after a check of alive_.
 */
#include "client/ui/clans/mail/MailShareUIHelper.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/MailEvents.h"
#include "client/features/mail/MailClientWrappers.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"

namespace Client {

// ShowHint is static, so the handler's callback holds no pointer to this helper. The locator is
// kept by reference and must outlive it.
MailShareUIHelper::MailShareUIHelper(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
                                     std::function<void()> onCompleted)
    : exceptionHandler_(std::make_unique<ClanExceptionHandler>(&MailShareUIHelper::ShowHint, true)),
      serviceLocator_(serviceLocator),
      onCompleted_(std::move(onCompleted)) {}

// Defined here because destroying the unique_ptr needs the complete ClanExceptionHandler, which
// the header only declares.
MailShareUIHelper::~MailShareUIHelper() = default;

void MailShareUIHelper::SetMailData(std::shared_ptr<const Meta::Modes::IMailData> mailData) {
    mailData_ = std::move(mailData);
}

void MailShareUIHelper::ShowHint(const std::exception_ptr&, const std::string& description,
                                 const std::vector<std::string>&) {
    if (auto manager = UIManager::Instance()) manager->ShowHint(description);
}

Tasks::Task<void> MailShareUIHelper::ButtonShareClicked() {
    // Thrown outside the try block, so a missing letter bypasses both the hint and onCompleted_.
    if (mailData_ == nullptr) {
        throw Ember::ArgumentException("MailData is null! Consider set valid MailData for share before calling");
    }
    const std::weak_ptr<char> alive = alive_;
    // The local copy keeps the letter alive and fixed: a SetMailData call during the wait does not
    // change which letter is announced.
    const auto mail = mailData_;
    std::exception_ptr failure;
    try {
        auto wrappers = serviceLocator_.GetInstance<MailClientWrapperService>();
        if (wrappers == nullptr) throw Ember::InvalidOperationException("No mail wrapper service");
        auto& wrapper = wrappers->GetWrapper(*mail);
        static_cast<void>(co_await wrapper.ShareRequest(*mail));
        if (alive.expired()) co_return;
        ServiceBus::Instance().Publish(EventMailShared(mail));
        if (auto manager = UIManager::Instance()) manager->ShowHint(Localization::Get("caption_mail_shared"));
    } catch (...) {
        failure = std::current_exception();
    }
    // Needed besides the check in the try block, because a failed request jumps past that one.
    if (alive.expired()) co_return;
    if (failure) exceptionHandler_->Handle(failure);
    if (onCompleted_) onCompleted_();
}

}  // namespace Client
