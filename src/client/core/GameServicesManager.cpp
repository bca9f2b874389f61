#include "client/core/GameServicesManager.h"

#include "client/core/Cancellation.h"
#include "platform/sdk/SignInService.h"

namespace Client {
namespace {

using Tasks::Task;
using Tasks::TaskCompletionSource;
using Tasks::CancellationToken;
using Tasks::CancellationTokenSource;

Task<void> AnswerTimeoutAfterDelay(TaskCompletionSource<ServerTokenResponse> reply, CancellationToken answered) {
    try {
        co_await Tasks::Delay(GameServicesManager::ServerTokenTimeoutMs / 1000.0, Tasks::DelayClock::RealTime,
                              answered);
    } catch (const Ember::OperationCanceledException&) {
        co_return;  // the code came first
    }
    reply.TrySetResult(ServerTokenResponse{"", ServerTokenResponseCode::Timeout, "Server token request timed out"});
}

}  // namespace

GameServicesManager::GameServicesManager(std::shared_ptr<Platform::ISignInService> signIn)
    : signIn_(std::move(signIn)) {}

Task<ServerTokenResponse> GameServicesManager::GetServerToken(bool /*forceRefresh*/) {
    auto signIn = signIn_ ? signIn_ : Platform::SignInService::Current();
    if (!signIn->IsSignedIn()) {
        return Tasks::FromResult(
            ServerTokenResponse{"", ServerTokenResponseCode::NotAuthenticated, "Player is not signed in"});
    }
    TaskCompletionSource<ServerTokenResponse> reply;
    auto answered = std::make_shared<CancellationTokenSource>();
    signIn->RequestServerAuthCode([reply, answered](const std::string& code) mutable {
        if (reply.TrySetResult(ServerTokenResponse{code, ServerTokenResponseCode::Success, ""})) {
            answered->Cancel();
        }
    });
    AnswerTimeoutAfterDelay(reply, answered->Token());
    return reply.GetTask();
}

void GameServicesManager::InitializeWithGameServicesStatus(GameServicesSignInResult result) {
    signInResult_ = std::move(result);
}

void GameServicesManager::InitializeWithErrorStatus(const std::string& message) {
    signInResult_ = GameServicesSignInResult{GameServicesStatus::InternalError, message};
}

}  // namespace Client
