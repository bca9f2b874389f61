#pragma once
// The game-services sign-in as the client sees it: the server auth code for account linking
// and the stored sign-in result. Over the platform's sign-in service. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Platform {
class ISignInService;
}

namespace Client {

enum class ServerTokenResponseCode : int32_t {
    NotAuthenticated = 0,
    Success = 1,
    WebClientNull = 2,
    InternalError = 3,
    Timeout = 4,
};

// Token is the server auth code, a credential: it has no textual form and is never logged.
struct ServerTokenResponse {
    std::string Token;
    ServerTokenResponseCode ResponseCode = ServerTokenResponseCode::NotAuthenticated;
    std::string Error;
};

enum class GameServicesStatus : int32_t { Success = 0, InternalError = 1, Canceled = 2 };

struct GameServicesSignInResult {
    GameServicesStatus Status = GameServicesStatus::Success;
    std::string Error;
};

class GameServicesManager : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t ServerTokenTimeoutMs = 15000;

    // signIn: null reads the platform's current sign-in at every call.
    explicit GameServicesManager(std::shared_ptr<Platform::ISignInService> signIn = nullptr);
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    // NotAuthenticated at once when the player is not signed in; Timeout when no code came
    // within ServerTokenTimeoutMs of real time. The platform stand-in issues a fresh code at
    // every request, so forceRefresh changes nothing here.
    virtual Tasks::Task<ServerTokenResponse> GetServerToken(bool forceRefresh);

    virtual void InitializeWithGameServicesStatus(GameServicesSignInResult result);
    // Marks it initialised with an internal error carrying the message.
    void InitializeWithErrorStatus(const std::string& message);
    bool IsInitialized() const { return signInResult_.has_value(); }
    const std::optional<GameServicesSignInResult>& SignInResult() const { return signInResult_; }

private:
    std::shared_ptr<Platform::ISignInService> signIn_;
    std::optional<GameServicesSignInResult> signInResult_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GameServicesManager, "Client.GameServicesManager")
