#pragma once
// What the mail reports read of the mailbox: the mail feature sits beside the analytics
// feature, so it supplies its cache and season texts through this interface.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "records/modes/MailData.h"
#include "services/IServiceLocator.h"

namespace Client {

class IAnalyticsMail : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IAnalyticsMail() override;
    // The letter of the client's cache, null when it is not there.
    virtual std::shared_ptr<const Meta::Modes::IMailData> MailFromCache(const std::string& mailId) const = 0;
    // The letter kind's season text: the season number for arena and boss letters, the race id
    // for race letters.
    virtual std::string SeasonForAnalytics(const Meta::Modes::IMailData& mail) const = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IAnalyticsMail, "Client.IAnalyticsMail")
