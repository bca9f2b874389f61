/*
 * Turns the bonus text of a promo code into a JSON object and runs that object as a rule through
 * the processor. ApplyPromoCode chains the two steps, and parsing finishes first, so malformed
 * text throws before any grant runs. Execution uses the processor that Initialize fetched, so
 * Initialize has to come first; parsing is static and needs no setup.
 */
#include "meta/economy/PromoCodesService.h"

#include <exception>
#include <string>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/core/ExecutionConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/rules/IProcessor.h"
#include "records/economy/CurrencyChangeInfo.h"

namespace Meta::Managers {

void PromoCodesService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    processor_ = Detail::Require<Command::IProcessor>(serviceLocator);
}

void PromoCodesService::ApplyPromoCode(const std::string& promoCode, const std::string& bonusAction) {
    ExecuteRewardCommand(ParseRewardCommand(bonusAction), promoCode);
}

boost::json::object PromoCodesService::ParseRewardCommand(const std::string& json) {
    const auto fail = [&json](const std::string& error) {
        return Ember::Exception(
            Ember::Format("Failed to parse reward json! Error: {0}\nContents: {1}", error, json));
    };
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(json, error);
    if (error)
        throw fail(error.message());
    if (!value.is_object())
        throw fail("the program is not a JSON object");
    // Moves the object out of the local value, which spares a copy of the whole tree.
    return std::move(value.as_object());
}

void PromoCodesService::ExecuteRewardCommand(const boost::json::object& program,
                                             const std::string& promoCode) {
    auto config = processor_->GetDefaultConfig();
    config->StatisticData.SetItem("currencyChangeInfo",
                                  std::any(Economy::CurrencyChangeInfo(std::string("promocode"), promoCode)));
    // std::any keeps the exact type it is given: without the std::string wrapper the literal would
    // be held as const char*, and a cast to std::string would fail.
    config->StatisticData.SetItem("unitSource", std::any(std::string("promocode")));
    const boost::json::value rule(program);
    try {
        processor_->Execute(rule, config.get());
    } catch (...) {
        // Captured inside the handler, while the exception is still current; it supplies the
        // message text and is passed on as the cause.
        const std::exception_ptr inner = std::current_exception();
        throw Ember::Exception(
            Ember::Format("Failed to execute reward bonus! Details: {0}", Ember::ExceptionText(inner)),
            inner);
    }
}

}  // namespace Meta::Managers
