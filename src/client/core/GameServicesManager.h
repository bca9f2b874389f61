#pragma once
// The game-services sign-in as the client sees it: the server auth code for account linking
// and the stored sign-in result. Over the platform's sign-in service. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Platform {
class ISignInService;
enum class SignInResult;
}

namespace Client {

enum class ServerTokenResponseCode : int32_t {
    NotAuthenticated = 0,
    Success = 1,
    WebClientNull = 2,
    InternalError = 3,
    Timeout = 4,
};

// Token is the server access code, a credential: it has no textual form and is never logged.
struct ServerTokenResponse {
    std::string Token;
    ServerTokenResponseCode ResponseCode = ServerTokenResponseCode::NotAuthenticated;
    std::string Error;
};

enum class GameServicesStatus : int32_t { Success = 0, InternalError = 1, Canceled = 2 };

struct GameServicesSignInResult {
    GameServicesStatus Status = GameServicesStatus::Success;
    std::string Error;
    bool operator==(const GameServicesSignInResult&) const = default;
};

// The platform's sign-in answer as the client stores it.
GameServicesStatus ToGameServicesStatus(Platform::SignInResult result);

// What the auth service checks the platform account by: the platform player's id.
struct GameServicesCheckAuthData {
    std::string ClientId;
    bool operator==(const GameServicesCheckAuthData&) const = default;
};

class GameServicesManager : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t RequestTimeout = 15000;

    // signIn: null reads the platform's current sign-in at every call.
    explicit GameServicesManager(std::shared_ptr<Platform::ISignInService> signIn = nullptr);
    ~GameServicesManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    // NotAuthenticated at once unless the stored sign-in succeeded; Timeout once more than
    // RequestTimeout ms of real time passed without an answer, looked at once per frame. A late
    // answer is dropped.
    virtual Tasks::Task<ServerTokenResponse> GetServerToken(bool forceRefreshToken);

    virtual void InitializeWithGameServicesStatus(GameServicesSignInResult result);
    // Stores an internal error carrying the message.
    void InitializeWithErrorStatus(const std::string& errorMessage);
    // False, leaving result alone, until an outcome is stored.
    bool TryGetSignInResult(GameServicesSignInResult& result) const;
    bool IsInitialized() const { return initialized_; }
    const std::optional<GameServicesSignInResult>& SignInResult() const { return signInResult_; }

    // Empty unless the stored sign-in succeeded.
    std::string GetUserId() const;
    std::string GetUserName() const;
    // The player's own sign-in: its outcome replaces the stored one and goes to callback.
    void ManuallyAuthenticate(std::function<void(const GameServicesSignInResult&)> callback);
    // None without a player id.
    std::optional<GameServicesCheckAuthData> GetCheckAuthData() const;

private:
    bool IsSignedIn() const;
    std::shared_ptr<Platform::ISignInService> SignIn() const;

    std::shared_ptr<Platform::ISignInService> signIn_;
    std::optional<GameServicesSignInResult> signInResult_;
    bool initialized_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GameServicesManager, "Client.GameServicesManager")
