#pragma once
// The sign-in rows of the start-up list: the platform server auth code, the registration with
// the auth service, and the handshake that hands the API token, the service addresses, the
// flags and the server time to every network client. Also the developer override of the game
// API address. Each loader serves one run of the list; none restarts its own request.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/GameServicesManager.h"
#include "client/core/Task.h"
#include "client/net/AuthHandshake.h"
#include "client/net/AuthManager.h"
#include "client/startup/AuthorizationContext.h"
#include "client/core/ILoader.h"
#include "services/IServiceLocator.h"

namespace Client::Startup {

// A loader with its own completion flag, weight 1 and an empty tear-down.
class FlagLoader : public ILoader {
public:
    explicit FlagLoader(std::string name) : name_(std::move(name)) {}
    ~FlagLoader() override;

    std::string Name() const override { return name_; }
    bool IsComplete() const override { return isComplete_; }
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return isComplete_ ? 1.0f : 0.0f; }

protected:
    void Complete() { isComplete_ = true; }
    Meta::Core::ServiceLocation::IServiceLocator& Locator() const;

private:
    std::string name_;
    bool isComplete_ = false;
};

class GooglePlayServerTokenLoader final : public FlagLoader {
public:
    explicit GooglePlayServerTokenLoader(std::shared_ptr<AuthorizationContext> context);
    ~GooglePlayServerTokenLoader() override;

    void Begin() override;
    void Process() override;
    void TearDown() override { request_.reset(); }

private:
    std::shared_ptr<AuthorizationContext> context_;
    std::optional<Tasks::Task<ServerTokenResponse>> request_;
};

// Registers with the auth service: with the context's auth data, else the stored access
// token, else the local device token (GenerateToken, inherited).
class AuthorizationLoader final : public FlagLoader, public Net::AuthorizationLoader {
public:
    // The registration call; by default the locator's AuthManager::Register.
    using Register = std::function<Tasks::Task<Net::RegisterSuccessResponse>(Net::AuthDataPtr authData)>;

    explicit AuthorizationLoader(std::shared_ptr<AuthorizationContext> context, Register registerCall = {});
    ~AuthorizationLoader() override;

    void Begin() override;
    void Process() override;

    // The auth data a registration starts with now.
    Net::AuthDataPtr PrepareAuthData() const;

private:
    std::shared_ptr<AuthorizationContext> context_;
    Register register_;
    std::optional<Tasks::Task<Net::RegisterSuccessResponse>> registration_;
    std::string loginType_;
    float nextRequestTime_ = 0.0f;
};

class HandshakeLoader final : public FlagLoader {
public:
    // One step of handing a successful reply to the services.
    struct HandOffStep {
        std::string_view Name;
        std::function<void(Meta::Core::ServiceLocation::IServiceLocator&, const Net::AuthHandshakeResponse&)> Apply;
    };
    using HandOff = std::vector<HandOffStep>;

    // The eleven steps in their order.
    static HandOff DefaultHandOff();

    // The handshake call; by default the locator's AuthHandshakeManager::Handshake.
    using Request = std::function<Tasks::Task<Net::AuthHandshakeResponse>(const std::string& handshakeToken)>;

    explicit HandshakeLoader(std::shared_ptr<AuthorizationContext> context, HandOff handOff = DefaultHandOff(),
                             Request request = {});
    ~HandshakeLoader() override;

    void Begin() override;
    void Process() override;

    // Throws the failure a reply stands for; a 200 without a log id returns.
    static void EvaluateResponse(const Net::AuthHandshakeResponse& response);

private:
    std::shared_ptr<AuthorizationContext> context_;
    HandOff handOff_;
    Request request_;
    std::optional<Tasks::Task<Net::AuthHandshakeResponse>> handshake_;
    float nextRequestTime_ = 0.0f;
};

// Not in the default list: puts the game-center auth data into the context.
class GameCenterAuthDataLoader final : public FlagLoader {
public:
    using Request = std::function<Tasks::Task<Net::AuthDataPtr>()>;
    GameCenterAuthDataLoader(std::shared_ptr<AuthorizationContext> context, Request request);
    ~GameCenterAuthDataLoader() override;

    void Begin() override;
    void Process() override;
    void TearDown() override { task_.reset(); }

private:
    std::shared_ptr<AuthorizationContext> context_;
    Request request_;
    std::optional<Tasks::Task<Net::AuthDataPtr>> task_;
};

// A developer override of the game API address, not used by the default list. The four
// alternatives are the setting "auth.ApiUrlOverrides" (four addresses, separated by commas,
// semicolons or blanks), each checked against the client's address policy.
class ApiUrlOverrider {
public:
    static constexpr std::string_view ApiUrlOverridesSetting = "auth.ApiUrlOverrides";

    // variant 0: the address itself; 1 to 4: the setting's addresses; else out of range.
    static std::string GetUrl(const std::string& url, int32_t variant);
};

}  // namespace Client::Startup
