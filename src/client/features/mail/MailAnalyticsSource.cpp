/*
 * Answers the two mail queries by fetching the responsible service from the locator on each call
 * and forwarding to it, so neither service has to be registered when the source is constructed.
 */
#include "client/features/mail/MailAnalyticsSource.h"

#include "base/Exceptions.h"
#include "client/features/mail/MailClientWrappers.h"
#include "client/features/mail/MailServiceClient.h"

namespace Client {

namespace {

template <class T>
std::shared_ptr<T> Need(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    auto service = locator.GetInstance<T>();
    // A missing service surfaces as an exception naming its type, instead of a null pointer that
    // the callers would dereference.
    if (!service) throw Ember::InvalidOperationException("The locator holds no " + Ember::TypeName<T>());
    return service;
}

}  // namespace

MailAnalyticsSource::~MailAnalyticsSource() = default;

std::shared_ptr<const Meta::Modes::IMailData> MailAnalyticsSource::MailFromCache(const std::string& mailId) const {
    return Need<MailServiceClient>(locator_)->GetMailFromCache(mailId);
}

std::string MailAnalyticsSource::SeasonForAnalytics(const Meta::Modes::IMailData& mail) const {
    return Need<MailClientWrapperService>(locator_)->GetWrapper(mail).GetSeasonForAnalytics(mail);
}

}  // namespace Client
