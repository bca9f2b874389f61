#pragma once
// Runs the bonus program the game server answered a promo code with: a rule-language object
// whose grants are filed under the category "promocode" with the code as item id.

#include <memory>
#include <string>

#include <boost/json.hpp>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Command {
class IProcessor;
}

namespace Meta::Managers {

class PromoCodesService : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Parses, then runs; the caller that must consume the code in between calls the two steps.
    void ApplyPromoCode(const std::string& promoCode, const std::string& bonusAction);
    // Fails with "Failed to parse reward json! ..." for text that is not a JSON object.
    static boost::json::object ParseRewardCommand(const std::string& json);
    // Fails with "Failed to execute reward bonus! ..."; what ran before the failure stays.
    void ExecuteRewardCommand(const boost::json::object& program, const std::string& promoCode);

private:
    std::shared_ptr<Command::IProcessor> processor_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::PromoCodesService, "Meta.Managers.PromoCodesService")
