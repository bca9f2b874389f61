#pragma once
// Posts a letter into the player's clan chat: a refusal (no clan, posting too often, ...) is
// shown as a hint; either way the on-completed callback runs after the attempt.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Task.h"
#include "records/modes/MailData.h"
#include "services/IServiceLocator.h"

namespace Client {

class ClanExceptionHandler;

class MailShareUIHelper {
public:
    MailShareUIHelper(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator, std::function<void()> onCompleted);
    ~MailShareUIHelper();
    MailShareUIHelper(const MailShareUIHelper&) = delete;
    MailShareUIHelper& operator=(const MailShareUIHelper&) = delete;

    void SetMailData(std::shared_ptr<const Meta::Modes::IMailData> mailData);
    Tasks::Task<void> ButtonShareClicked();
    static void ShowHint(const std::exception_ptr& exception, const std::string& description,
                         const std::vector<std::string>& codes);

private:
    std::unique_ptr<ClanExceptionHandler> exceptionHandler_;
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator_;
    std::function<void()> onCompleted_;
    std::shared_ptr<const Meta::Modes::IMailData> mailData_;
    // Expires with the helper: an answer arriving later touches nothing.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace Client
