#pragma once
// The mailbox as the mail reports read it: the client's letter cache and the season texts of
// the letter kinds.

#include "client/core/IAnalyticsMail.h"

namespace Client {

class MailAnalyticsSource final : public IAnalyticsMail {
public:
    explicit MailAnalyticsSource(Meta::Core::ServiceLocation::IServiceLocator& locator) : locator_(locator) {}
    ~MailAnalyticsSource() override;

    std::shared_ptr<const Meta::Modes::IMailData> MailFromCache(const std::string& mailId) const override;
    std::string SeasonForAnalytics(const Meta::Modes::IMailData& mail) const override;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
};

}  // namespace Client
