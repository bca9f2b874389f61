#pragma once
// The game-services sign-in state, a manual sign-in and a token refresh, and buttons that each
// run a second, fake start-up whose only step raises one start-up failure, so the start-up's
// failure handling can be watched while the game runs on.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/GameServicesManager.h"
#include "client/core/ILoader.h"
#include "client/core/Task.h"
#include "client/startup/EntryPoint.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}  // namespace Platform

namespace Platform {
class NodeTemplate;
}  // namespace Platform

namespace Client {
class UIButton;
}
namespace Client::Startup {
class UIPopupMessageSeparated;
}

namespace DevTools {

// A start-up entry that runs only the steps it is given: it registers nothing, starts no
// analytics, has no table of handled failures and never touches the real loading queue.
class FakeEntryPoint final : public Client::Startup::EntryPoint {
public:
    void SetSteps(std::vector<LoaderPtr> steps) { steps_ = std::move(steps); }
    // Makes the start-up popups under the entry's own node when it has none yet, then starts
    // the steps.
    void Initialize();
    // The message popup the failures are shown in; null before Initialize.
    std::shared_ptr<Client::Startup::UIPopupMessageSeparated> MessagePopup() const { return messagePopup_.lock(); }

    static const Platform::SerializedMembers<FakeEntryPoint>& Serialized();

    std::vector<LoaderPtr> GetSteps(bool needServerToken,
                                    const std::optional<std::string>& downloadConfigsPath) override;

protected:
    void OnCreate() override {}
    bool StartRoutineStep() override;

private:
    std::vector<LoaderPtr> steps_;
    bool waitedFrame_ = false;
    std::weak_ptr<Client::Startup::UIPopupMessageSeparated> messagePopup_;
};

// A sign-in step that raises the failure it was given.
class FakeAuthorizationLoader final : public Client::Startup::ILoader {
public:
    explicit FakeAuthorizationLoader(std::exception_ptr exception) : exception_(std::move(exception)) {}

    std::string Name() const override { return "FakeAuthorizationLoader"; }
    bool IsComplete() const override { return isComplete_; }
    void Begin() override {}
    void Process() override;
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return isComplete_ ? 1.0f : 0.0f; }

private:
    std::exception_ptr exception_;
    bool isComplete_ = false;
};

class UICheatsGameServicesDebug final : public Platform::Component {
public:
    // The stand-in text of the simulated auth data: it authenticates nothing.
    static constexpr const char* PlaceholderCredential = "artificial-placeholder";

    // The failures of the buttons, in their order.
    enum class Failure : int32_t {
        AuthNetworkError,
        AuthInvalidSignatureGooglePlay,
        AuthInvalidSignatureAccessToken,
        AuthInvalidSignatureLocalHash,
        AuthInvalidRequest,
        AuthServerError,
        AuthInvalidLinkSignature,
        ServerTokenException,
        ServerTokenTimeout,
        ServerTokenWebclientNull,
        ServerTokenNotAuthenticated,
        LinkUserNotFound,
        LinkInvalidSignature,
        LinkInvalidRequest,
        LinkAlreadyLinked,
        LinkServerError,
        LinkInvalidLinkSignature,
    };
    static constexpr int32_t FailureCount = 17;

    UICheatsGameServicesDebug();
    ~UICheatsGameServicesDebug() override;

    void InitializeContent(const Client::GameServicesSignInResult& signInResult);
    void ButtonRefreshTokenClicked();
    void ButtonManualAuthClicked();
    void DestroyFakeEntry();
    void RunFakeEntry(std::shared_ptr<FakeAuthorizationLoader> fakeLoader);
    // Builds the button's failure (handing the link ones to the link failure report first) and
    // runs a fake start-up with it.
    void SimulateFailure(Failure failure);

    static std::exception_ptr MakeFailure(Failure failure);
    static bool ReportsLinkFailure(Failure failure);
    // Asterisks for all but the last four characters; a token of four or fewer is all asterisks.
    static std::string MaskToken(const std::string& token);

    FakeEntryPoint* CurrentFakeEntry() const;
    std::string Caption() const;

    static const Platform::SerializedMembers<UICheatsGameServicesDebug>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe(const std::weak_ptr<Client::UIButton>& button, std::function<void()> action);
    const std::weak_ptr<Client::UIButton>& FailureButton(Failure failure) const;
    void SetCaption(const std::string& text);
    std::shared_ptr<Client::GameServicesManager> Manager() const;

    std::weak_ptr<Platform::Label> captionMessage_;
    std::shared_ptr<const Platform::NodeTemplate> fakeEntryPointObject_;
    std::weak_ptr<Client::UIButton> fakeEntryDropButton_;
    std::weak_ptr<Client::UIButton> buttonManualAuth_;
    std::weak_ptr<Client::UIButton> buttonRefreshToken_;
    std::weak_ptr<Client::UIButton> buttonAuthNetworkError_;
    std::weak_ptr<Client::UIButton> buttonAuthInvalidSignatureGooglePlay_;
    std::weak_ptr<Client::UIButton> buttonAuthInvalidSignatureAccessToken_;
    std::weak_ptr<Client::UIButton> buttonAuthInvalidSignatureLocalHash_;
    std::weak_ptr<Client::UIButton> buttonAuthInvalidRequest_;
    std::weak_ptr<Client::UIButton> buttonAuthServerError_;
    std::weak_ptr<Client::UIButton> buttonAuthInvalidLinkSignature_;
    std::weak_ptr<Client::UIButton> buttonServerTokenException_;
    std::weak_ptr<Client::UIButton> buttonServerTokenTimeout_;
    std::weak_ptr<Client::UIButton> buttonServerTokenWebclientNull_;
    std::weak_ptr<Client::UIButton> buttonServerTokenNotAuthenticated_;
    std::weak_ptr<Client::UIButton> buttonLinkUserNotFound_;
    std::weak_ptr<Client::UIButton> buttonLinkInvalidSignature_;
    std::weak_ptr<Client::UIButton> buttonLinkInvalidRequest_;
    std::weak_ptr<Client::UIButton> buttonLinkAlreadyLinked_;
    std::weak_ptr<Client::UIButton> buttonLinkServerError_;
    std::weak_ptr<Client::UIButton> buttonLinkInvalidLinkSignature_;
    std::optional<Client::Tasks::Task<Client::ServerTokenResponse>> serverTokenTask_;
    std::optional<Client::GameServicesSignInResult> signInResult_;
    std::shared_ptr<Client::GameServicesManager> gameServicesManager_;
    std::weak_ptr<FakeEntryPoint> fakeEntryPoint_;
    std::vector<std::pair<std::weak_ptr<Client::UIButton>, uint64_t>> subscriptions_;
};

void RegisterGameServicesDebugTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::FakeEntryPoint, "DevTools.FakeEntryPoint")
EMBER_TYPE_NAME(DevTools::UICheatsGameServicesDebug, "DevTools.UICheatsGameServicesDebug")
