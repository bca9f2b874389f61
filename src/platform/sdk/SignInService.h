#pragma once
// Game-services sign-in with server auth codes. The stand-in answers sign-in in the next frame
// with the configured result, and a server auth code request with the configured code after
// the configured frames (or never).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/IEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/app/FrameQueue.h"
#include "platform/sdk/SdkRecorder.h"

namespace Platform {

enum class SignInResult { Success, InternalError, Canceled };

// The answer to a server-side access request, numbered as the client numbers its codes.
enum class ServerSideAccessCode { Success = 1, WebClientNull = 2, InternalError = 3 };

struct ServerSideAccessAnswer {
    std::string Token;  // a credential: never recorded or logged
    ServerSideAccessCode Code = ServerSideAccessCode::Success;
    std::string Error;
};

class ISignInService {
public:
    virtual ~ISignInService() = default;
    virtual void SignIn(std::function<void(SignInResult)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    // done hears the code in a later frame; the code is a credential and is never recorded.
    virtual void RequestServerAuthCode(std::function<void(const std::string&)> done) = 0;
    // The signed-in player; empty before a successful sign-in.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    // The sign-in the player starts; done hears its result in a later frame.
    virtual void ManuallyAuthenticate(std::function<void(SignInResult)> done) = 0;
    // done hears the token, or why there is none, in a later frame (or never).
    virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(ServerSideAccessAnswer)> done) = 0;
};

class RecordingSignInService final : public ISignInService {
public:
    // Answers as settings says (SignInResult, ServerAuthCode, ServerAuthCodeFrames).
    RecordingSignInService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                           std::filesystem::path file = {});

    void SignIn(std::function<void(SignInResult)> done) override;
    bool IsSignedIn() const override { return signedIn_; }
    void RequestServerAuthCode(std::function<void(const std::string&)> done) override;
    std::string PlayerId() const override { return signedIn_ ? playerId_ : std::string(); }
    std::string PlayerName() const override { return signedIn_ ? playerName_ : std::string(); }
    void ManuallyAuthenticate(std::function<void(SignInResult)> done) override;
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(ServerSideAccessAnswer)> done) override;

    void SetPlayer(std::string id, std::string name) {
        playerId_ = std::move(id);
        playerName_ = std::move(name);
    }
    // A server-side access request answers with this code and error instead of the code.
    void SetServerSideAccessFailure(ServerSideAccessCode code, std::string error) {
        accessCode_ = code;
        accessError_ = std::move(error);
    }
    // The test's choices, for calls made after them.
    void SetSignInResult(SignInResult result) { result_ = result; }
    void SetServerAuthCode(std::string code, int32_t frames) {
        code_ = std::move(code);
        codeFrames_ = frames;
    }
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }

private:
    std::shared_ptr<IEngine> engine_;
    FrameQueue queue_;
    SdkRecorder recorder_;
    SignInResult result_;
    std::string code_;
    int32_t codeFrames_;
    bool signedIn_ = false;
    std::string playerId_ = "player-0001";
    std::string playerName_ = "Player";
    ServerSideAccessCode accessCode_ = ServerSideAccessCode::Success;
    std::string accessError_;
};

// The process's sign-in; until one is installed, a recorder without a file on Engine::Current().
class SignInService {
public:
    static std::shared_ptr<ISignInService> Current();
    static std::shared_ptr<ISignInService> Install(std::shared_ptr<ISignInService> signIn);
};

}  // namespace Platform
