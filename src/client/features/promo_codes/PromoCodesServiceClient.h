#pragma once
// Activates a typed promo code: the server says whether it is valid and what it gives, the
// bonus runs as a meta command, the state goes to the server at once and what was granted is
// announced.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Client {

class IServerSave;
class StandardExceptionHandler;
namespace Net {
class GameServerRequestManager;
}

// Where a promo code was entered.
struct PromoCodesAnalyticsSource {
    std::string Source;
};

class PromoCodesServiceClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* NoPromoCode = "NoPromoCode";
    static constexpr const char* AlreadyUsed = "AlreadyUsed";

    PromoCodesServiceClient();
    ~PromoCodesServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Fails when the server refuses the code or sends no answer to it, and when the request or
    // the bonus command fails; a failed save or announcement is shown as a hint instead.
    Tasks::Task<void> CallPromoCode(std::string promoCode);

    static void PrintException(const std::exception_ptr& exception, const std::string& description,
                               const std::vector<std::string>& codes);
    // "wrong_code" and "expired_code" for the two codes the client knows; nothing for others.
    static void SendAnalyticsRequestFailed(const std::string& promoCode, const std::string& errorCode);

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Net::GameServerRequestManager> game_;
    std::shared_ptr<IServerSave> save_;
    std::shared_ptr<StandardExceptionHandler> handler_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PromoCodesServiceClient, "Client.PromoCodesServiceClient")
