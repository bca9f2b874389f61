/*
 * Plays the sign-in SDK: each request is recorded at once and its answer posted to a frame queue,
 * so callers meet the same delay as with an asynchronous service. Answers are captured when the
 * request is made, so changing a setting afterwards leaves pending requests as they were.
 */
#include "platform/sdk/SignInService.h"

#include <algorithm>

#include "platform/Engine.h"

namespace Platform {
namespace {

SignInResult ResultNamed(const std::string& name) {
    if (name == "internalError") return SignInResult::InternalError;
    if (name == "canceled") return SignInResult::Canceled;
    return SignInResult::Success;  // the settings reader admits nothing else
}

}  // namespace

// The queue is built from *engine_, so engine_ must stay declared before queue_ in the class and
// must not be null.
RecordingSignInService::RecordingSignInService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                                               std::filesystem::path file)
    : engine_(std::move(engine)),
      queue_(*engine_),
      recorder_(std::move(file)),
      result_(ResultNamed(settings.SignInResult)),
      code_(settings.ServerAuthCode),
      codeFrames_(settings.ServerAuthCodeFrames) {
    engine_->Trace().AddSecret(code_);
}

void RecordingSignInService::SignIn(std::function<void(SignInResult)> done) {
    recorder_.Record({"SignIn", {}});
    queue_.Post(1, [this, result = result_, done = std::move(done)] {
        // Set before done runs, so the callback already sees the new IsSignedIn. A failed attempt
        // also signs out a player who was signed in.
        signedIn_ = result == SignInResult::Success;
        if (done) done(result);
    });
}

void RecordingSignInService::RequestServerAuthCode(std::function<void(const std::string&)> done) {
    recorder_.Record({"RequestServerAuthCode", {}});
    // A negative frame count means the request is recorded but done is never called.
    if (codeFrames_ < 0) return;
    // Registered again because SetServerAuthCode may have replaced the code since the constructor
    // registered the first one.
    engine_->Trace().AddSecret(code_);
    queue_.Post(codeFrames_, [code = code_, done = std::move(done)] {
        if (done) done(code);
    });
}

void RecordingSignInService::ManuallyAuthenticate(std::function<void(SignInResult)> done) {
    recorder_.Record({"ManuallyAuthenticate", {}});
    queue_.Post(1, [this, result = result_, done = std::move(done)] {
        signedIn_ = result == SignInResult::Success;
        if (done) done(result);
    });
}

void RecordingSignInService::RequestServerSideAccess(bool forceRefreshToken,
                                                     std::function<void(ServerSideAccessAnswer)> done) {
    recorder_.Record({"RequestServerSideAccess", {{"forceRefreshToken", forceRefreshToken}}});
    if (codeFrames_ < 0) return;
    engine_->Trace().AddSecret(code_);
    ServerSideAccessAnswer answer;
    answer.Code = accessCode_;
    if (accessCode_ == ServerSideAccessCode::Success) {
        answer.Token = code_;
    } else {
        answer.Error = accessError_;
    }
    // Waits at least one frame: a setting of 0 posts with 1, and 3 stays 3.
    queue_.Post(std::max(codeFrames_, 1), [answer = std::move(answer), done = std::move(done)] {
        if (done) done(answer);
    });
}

std::shared_ptr<ISignInService> SignInService::Current() {
    return ProcessSlot<ISignInService>::Current(
        [] { return std::make_shared<RecordingSignInService>(Engine::Current(), *PlatformSettings::Current()); });
}

std::shared_ptr<ISignInService> SignInService::Install(std::shared_ptr<ISignInService> signIn) {
    return ProcessSlot<ISignInService>::Install(std::move(signIn));
}

}  // namespace Platform
