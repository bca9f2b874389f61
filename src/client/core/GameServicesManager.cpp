/*
 * Keeps the latest sign-in outcome and uses it to guard what needs a signed-in player. The outcome
 * arrives through the InitializeWith methods or from ManuallyAuthenticate, which stores it by the
 * same path; until it is a success, the user getters return empty strings and GetServerToken
 * refuses. GetServerToken turns the platform's callback into an awaitable task by checking a
 * shared request once per frame.
 */
#include "client/core/GameServicesManager.h"

#include "platform/sdk/SignInService.h"
#include "platform/time/Stopwatch.h"

namespace Client {
namespace {

using Tasks::Task;

struct TokenRequest {
    bool Done = false;
    ServerTokenResponse Answer;
};

ServerTokenResponseCode CodeOf(Platform::ServerSideAccessCode code) {
    switch (code) {
        case Platform::ServerSideAccessCode::Success:
            return ServerTokenResponseCode::Success;
        case Platform::ServerSideAccessCode::WebClientNull:
            return ServerTokenResponseCode::WebClientNull;
        case Platform::ServerSideAccessCode::InternalError:
            break;
    }
    // Reached by InternalError and by any value the switch does not name, so an unknown platform
    // code counts as a failure.
    return ServerTokenResponseCode::InternalError;
}

}  // namespace

GameServicesStatus ToGameServicesStatus(Platform::SignInResult result) {
    switch (result) {
        case Platform::SignInResult::Success:
            return GameServicesStatus::Success;
        case Platform::SignInResult::Canceled:
            return GameServicesStatus::Canceled;
        case Platform::SignInResult::InternalError:
            break;
    }
    return GameServicesStatus::InternalError;
}

GameServicesManager::GameServicesManager(std::shared_ptr<Platform::ISignInService> signIn)
    : signIn_(std::move(signIn)) {}

GameServicesManager::~GameServicesManager() = default;

std::shared_ptr<Platform::ISignInService> GameServicesManager::SignIn() const {
    return signIn_ ? signIn_ : Platform::SignInService::Current();
}

bool GameServicesManager::IsSignedIn() const {
    // The optional must be tested too: a default-constructed result already has the status
    // Success, so the status alone would not show that an outcome was stored.
    return signInResult_ && signInResult_->Status == GameServicesStatus::Success;
}

Task<ServerTokenResponse> GameServicesManager::GetServerToken(bool forceRefreshToken) {
    if (!IsSignedIn()) {
        co_return ServerTokenResponse{"", ServerTokenResponseCode::NotAuthenticated,
                                      "Can't get server key when not signed in"};
    }
    auto timeout = Platform::Stopwatch::StartNew();
    // Shared with the platform's callback, which may come after the wait gave up.
    auto request = std::make_shared<TokenRequest>();
    // If the callback runs before this call returns, the loop below is skipped and the task
    // finishes without waiting a frame.
    SignIn()->RequestServerSideAccess(forceRefreshToken, [request](Platform::ServerSideAccessAnswer answer) {
        request->Answer = ServerTokenResponse{std::move(answer.Token), CodeOf(answer.Code), std::move(answer.Error)};
        // Set after Answer, so the loop never sees Done with an unfilled answer.
        request->Done = true;
    });
    while (!request->Done) {
        // Tested only while Done is false, so an answer that is already there wins even past the
        // limit. At exactly 15000 ms the wait goes on; 15001 ends it.
        if (timeout.ElapsedMilliseconds() > RequestTimeout) {
            co_return ServerTokenResponse{"", ServerTokenResponseCode::Timeout, "Timeout"};
        }
        co_await Tasks::NextFrame();
    }
    co_return request->Answer;
}

void GameServicesManager::InitializeWithGameServicesStatus(GameServicesSignInResult result) {
    signInResult_ = std::move(result);
    initialized_ = true;
}

void GameServicesManager::InitializeWithErrorStatus(const std::string& errorMessage) {
    InitializeWithGameServicesStatus({GameServicesStatus::InternalError, errorMessage});
}

bool GameServicesManager::TryGetSignInResult(GameServicesSignInResult& result) const {
    if (!initialized_ || !signInResult_) return false;
    result = *signInResult_;
    return true;
}

std::string GameServicesManager::GetUserId() const { return IsSignedIn() ? SignIn()->PlayerId() : std::string(); }

std::string GameServicesManager::GetUserName() const {
    return IsSignedIn() ? SignIn()->PlayerName() : std::string();
}

void GameServicesManager::ManuallyAuthenticate(std::function<void(const GameServicesSignInResult&)> callback) {
    // The lambda captures a bare this, so the manager must still exist when the platform answers.
    SignIn()->ManuallyAuthenticate([this, callback = std::move(callback)](Platform::SignInResult result) {
        // Stored before callback runs, because callback is handed the stored result and may
        // already call GetUserId or GetServerToken. The error text stays empty even for a failure.
        InitializeWithGameServicesStatus({ToGameServicesStatus(result), ""});
        if (callback) callback(*signInResult_);
    });
}

std::optional<GameServicesCheckAuthData> GameServicesManager::GetCheckAuthData() const {
    std::string id = GetUserId();
    // The id is empty when the player is not signed in or when the platform gives none; both cases
    // end as no data.
    if (id.empty()) return std::nullopt;
    return GameServicesCheckAuthData{std::move(id)};
}

}  // namespace Client
