#pragma once
// The platform consent form behind the consent flow: asks for the consent information, shows
// the form when the SDK says it is required, and raises OnConsentReceived with what came of it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/core/ConsentStatus.h"

namespace Platform {
class IConsentService;
struct ConsentFormError;
}  // namespace Platform

namespace Client {

class ICMPService {
public:
    using Handler = std::function<void(const ConsentResult&)>;
    using HandlerId = uint64_t;

    virtual ~ICMPService();
    virtual HandlerId AddOnConsentReceived(Handler handler) = 0;
    virtual void RemoveOnConsentReceived(HandlerId id) = 0;
    virtual void RequestConsent() = 0;
    virtual bool CanRequestAds() const = 0;
};

class CMPServiceGoogleProvider final : public ICMPService {
public:
    // consent: null reads the platform's consent SDK at every call.
    explicit CMPServiceGoogleProvider(std::shared_ptr<Platform::IConsentService> consent = nullptr);
    ~CMPServiceGoogleProvider() override;

    HandlerId AddOnConsentReceived(Handler handler) override;
    void RemoveOnConsentReceived(HandlerId id) override;
    void RequestConsent() override;
    bool CanRequestAds() const override;
    // The privacy-options form.
    void ReRequestConsent();
    ConsentStatus CurrentStatus() const;
    size_t HandlerCount() const { return handlers_.size(); }

private:
    std::shared_ptr<Platform::IConsentService> Sdk() const;
    void ConsentInfoUpdatedHandler(const std::optional<Platform::ConsentFormError>& error);
    void ConsentFormClosed(const std::optional<Platform::ConsentFormError>& error);
    void Raise(const ConsentResult& result);

    std::shared_ptr<Platform::IConsentService> consent_;
    std::vector<std::pair<HandlerId, Handler>> handlers_;
    HandlerId nextId_ = 1;
    // The SDK may answer after the provider is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Client
