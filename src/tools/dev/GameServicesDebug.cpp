/*
 * A developer panel shows the sign-in state and replays start-up failures on demand. Enabling it
 * hooks up the buttons and, if a sign-in result already exists, requests a server token whose
 * outcome Update polls and writes to the caption. A failure button builds an exception, reports it
 * as a link failure where that applies, and hands it to a one-step loader inside a freshly made
 * fake entry, where processing the step throws it. At most one fake entry is tracked at a time:
 * starting another or disabling the panel destroys the previous one.
 */
#include "tools/dev/GameServicesDebug.h"

#include <mutex>

#include "client/core/errors/StartupExceptions.h"
#include "client/net/AuthRecords.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/handlers/BackgroundLinkTaskServices.h"
#include "client/startup/UIPopupBanned.h"
#include "client/startup/UIPopupMessageSeparated.h"
#include "client/ui/framework/UIButton.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

using Client::Startup::ILoader;

// The switch has no default, so a value outside the three enumerators falls through to "Unknown"
// and the caption still gets a readable word.
const char* StatusName(Client::GameServicesStatus status) {
    switch (status) {
        case Client::GameServicesStatus::Success: return "Success";
        case Client::GameServicesStatus::InternalError: return "InternalError";
        case Client::GameServicesStatus::Canceled: return "Canceled";
    }
    return "Unknown";
}

// Taking the concrete type as a template argument matters: the exception pointer stores exactly T,
// so handlers that catch a specific failure type still match after the rethrow.
template <class T>
std::exception_ptr Make(T failure) {
    return std::make_exception_ptr(std::move(failure));
}

// The auth data must be attached before the failure is wrapped, since the exception pointer holds
// its own object. The kind of auth data is what sets the three signature failures apart, along
// with the reason text.
std::exception_ptr InvalidSignature(const char* reason, Client::Net::AuthDataPtr authData) {
    Client::Net::InvalidSignatureResponse failure{std::string(reason)};
    failure.SupplyWithAuthData(std::move(authData));
    return Make(std::move(failure));
}

}  // namespace

// ---- FakeEntryPoint ----

void FakeEntryPoint::Initialize() {
    // The popups live under the entry's node, so they go with it; no loading screen is made, as
    // it would cover the running game.
    if (messagePopup_.expired() && Node() != nullptr) {
        auto popup = Client::Startup::UIPopupMessageSeparated::Create(Node());
        // This weak reference also marks that the popups exist. While the message popup is alive,
        // another Initialize reuses it instead of building a second pair.
        messagePopup_ = popup;
        SetWindows(std::move(popup), Client::Startup::UIPopupBanned::Create(Node()), nullptr);
    }
    // The queue is reset before the loaders are initialised at the end, so a repeated call starts
    // its steps from a fresh queue.
    ResetLoadingQueue();
    // The start-up marks the sign-in failed on an invalid link signature; the creation hook that
    // would set this up is skipped here.
    if (!Services().GameServicesErrorStatus) {
        // A handler that is already set is kept. The manager is looked up when the handler runs,
        // not here, so setting it up needs no registered manager.
        Services().GameServicesErrorStatus = [this](const std::string& message) {
            Locator().GetInstance<Client::GameServicesManager>()->InitializeWithErrorStatus(message);
        };
    }
    InitializeLoaders();
}

// Both arguments are ignored: the steps come from SetSteps, which therefore has to be called
// before Initialize. Without it the list is empty.
std::vector<FakeEntryPoint::LoaderPtr> FakeEntryPoint::GetSteps(bool, const std::optional<std::string>&) {
    return steps_;
}

// The first call answers false and later ones true, which holds the routine back for one call. The
// flag is not reset, so a second Initialize on the same entry does not wait again.
bool FakeEntryPoint::StartRoutineStep() {
    if (waitedFrame_) return true;
    waitedFrame_ = true;
    return false;
}

const Platform::SerializedMembers<FakeEntryPoint>& FakeEntryPoint::Serialized() {
    static const Platform::SerializedMembers<FakeEntryPoint> members{};
    return members;
}

// ---- FakeAuthorizationLoader ----

void FakeAuthorizationLoader::Process() {
    // With a failure set, the step throws before it is marked complete, so its progress stays at 0
    // and processing it again throws the same failure. A null pointer makes the step succeed at
    // once, with progress going from 0 to 1.
    if (exception_) std::rethrow_exception(exception_);
    isComplete_ = true;
}

// ---- UICheatsGameServicesDebug ----

UICheatsGameServicesDebug::UICheatsGameServicesDebug() : Platform::Component(Platform::ComponentUpdates::Update) {}
UICheatsGameServicesDebug::~UICheatsGameServicesDebug() = default;

// Prefers the manager cached by OnEnable and otherwise looks it up afresh, so one registered after
// the panel was enabled is still found. The result can be null, and callers check for that.
std::shared_ptr<Client::GameServicesManager> UICheatsGameServicesDebug::Manager() const {
    if (gameServicesManager_) return gameServicesManager_;
    return DevPanelKit::FindService<Client::GameServicesManager>();
}

// A button that is not wired or is already gone is skipped without an error. The token is stored
// beside the button because OnDisable needs both to unsubscribe.
void UICheatsGameServicesDebug::Subscribe(const std::weak_ptr<Client::UIButton>& button, std::function<void()> action) {
    if (auto locked = button.lock()) subscriptions_.emplace_back(button, locked->OnClick.Subscribe(std::move(action)));
}

// Returns a reference to the member, so the fallback after the switch has to be a member as well.
// The loop in OnEnable passes 0 to 16, and each of those values has its own case.
const std::weak_ptr<Client::UIButton>& UICheatsGameServicesDebug::FailureButton(Failure failure) const {
    switch (failure) {
        case Failure::AuthNetworkError: return buttonAuthNetworkError_;
        case Failure::AuthInvalidSignatureGooglePlay: return buttonAuthInvalidSignatureGooglePlay_;
        case Failure::AuthInvalidSignatureAccessToken: return buttonAuthInvalidSignatureAccessToken_;
        case Failure::AuthInvalidSignatureLocalHash: return buttonAuthInvalidSignatureLocalHash_;
        case Failure::AuthInvalidRequest: return buttonAuthInvalidRequest_;
        case Failure::AuthServerError: return buttonAuthServerError_;
        case Failure::AuthInvalidLinkSignature: return buttonAuthInvalidLinkSignature_;
        case Failure::ServerTokenException: return buttonServerTokenException_;
        case Failure::ServerTokenTimeout: return buttonServerTokenTimeout_;
        case Failure::ServerTokenWebclientNull: return buttonServerTokenWebclientNull_;
        case Failure::ServerTokenNotAuthenticated: return buttonServerTokenNotAuthenticated_;
        case Failure::LinkUserNotFound: return buttonLinkUserNotFound_;
        case Failure::LinkInvalidSignature: return buttonLinkInvalidSignature_;
        case Failure::LinkInvalidRequest: return buttonLinkInvalidRequest_;
        case Failure::LinkAlreadyLinked: return buttonLinkAlreadyLinked_;
        case Failure::LinkServerError: return buttonLinkServerError_;
        case Failure::LinkInvalidLinkSignature: return buttonLinkInvalidLinkSignature_;
    }
    return buttonAuthNetworkError_;
}

// Subscriptions are made on every enable and dropped on every disable, so toggling the panel does
// not make one click run an action twice. The actions capture the raw panel pointer and rely on
// that removal.
void UICheatsGameServicesDebug::OnEnable() {
    Subscribe(buttonManualAuth_, [this] { ButtonManualAuthClicked(); });
    Subscribe(buttonRefreshToken_, [this] { ButtonRefreshTokenClicked(); });
    Subscribe(fakeEntryDropButton_, [this] { DestroyFakeEntry(); });
    // The loop casts the index to the enum, so the enumerators must stay contiguous from 0 and
    // FailureCount must equal their number. A new failure needs the enumerator, the count, a
    // button case and a MakeFailure case together.
    for (int32_t i = 0; i < FailureCount; ++i) {
        const auto failure = static_cast<Failure>(i);
        Subscribe(FailureButton(failure), [this, failure] { SimulateFailure(failure); });
    }
    gameServicesManager_ = DevPanelKit::FindService<Client::GameServicesManager>();
    Client::GameServicesSignInResult result;
    // If no sign-in result exists yet, the caption is left alone until a manual sign-in delivers
    // one.
    if (gameServicesManager_ && gameServicesManager_->TryGetSignInResult(result)) InitializeContent(result);
}

// The fake start-up goes first, so it does not outlive the panel's active time. Buttons that were
// destroyed meanwhile are passed over, and clearing the list leaves it ready for the next enable.
void UICheatsGameServicesDebug::OnDisable() {
    DestroyFakeEntry();
    for (auto& [button, token] : subscriptions_) {
        if (auto locked = button.lock()) locked->OnClick.Unsubscribe(token);
    }
    subscriptions_.clear();
}

void UICheatsGameServicesDebug::InitializeContent(const Client::GameServicesSignInResult& signInResult) {
    auto manager = Manager();
    if (!manager) return;
    // Requests the token without forcing a refresh. The task and the sign-in result are stored
    // together because Update needs both before it replaces the "processing" text set below.
    serverTokenTask_ = manager->GetServerToken(false);
    signInResult_ = signInResult;
    SetCaption(std::string("Sign in status : ") + StatusName(signInResult.Status) +
               "\nServer token : processing\nUser ID : " + manager->GetUserId() + "\nUser Name : " +
               manager->GetUserName());
}

void UICheatsGameServicesDebug::Update() {
    // Until the task has finished the caption keeps its previous text, also during a refresh.
    // Afterwards the caption is rebuilt on every update, since the finished task is kept.
    if (!serverTokenTask_ || !serverTokenTask_->IsCompleted() || !signInResult_) return;
    auto manager = Manager();
    if (!manager) return;
    // A failed request shows no token; the token itself is never logged.
    const std::string token = serverTokenTask_->IsCompletedSuccessfully() ? serverTokenTask_->Result().Token : "";
    SetCaption(std::string("Sign in status : ") + StatusName(signInResult_->Status) + ":" + signInResult_->Error +
               "\nServer token : " + MaskToken(token) + "\nUser ID : " + manager->GetUserId() + "\nUser Name : " +
               manager->GetUserName());
}

std::string UICheatsGameServicesDebug::MaskToken(const std::string& token) {
    // This check also keeps the unsigned subtraction below from wrapping. An 8-character
    // "abcdefgh" becomes "****efgh", "abc" becomes "***", and an empty token stays empty.
    if (token.size() <= 4) return std::string(token.size(), '*');
    return std::string(token.size() - 4, '*') + token.substr(token.size() - 4);
}

void UICheatsGameServicesDebug::ButtonRefreshTokenClicked() {
    auto manager = Manager();
    if (!manager) {
        DevPanelKit::LogError("No game services manager registered");
        return;
    }
    // Passing true asks for a refresh. Replacing the task is enough to restart the polling in
    // Update, but the new token appears only if a sign-in result is already stored.
    serverTokenTask_ = manager->GetServerToken(true);
}

void UICheatsGameServicesDebug::ButtonManualAuthClicked() {
    auto manager = Manager();
    if (!manager) {
        DevPanelKit::LogError("No game services manager registered");
        return;
    }
    // The sign-in may finish after the panel is gone, so the callback holds it weakly and drops
    // the result in that case. Taking the pointer from shared_from_this requires the panel to be
    // owned by a shared pointer.
    std::weak_ptr<UICheatsGameServicesDebug> weak = std::static_pointer_cast<UICheatsGameServicesDebug>(shared_from_this());
    manager->ManuallyAuthenticate([weak](const Client::GameServicesSignInResult& result) {
        if (auto panel = weak.lock()) panel->InitializeContent(result);
    });
}

// An entry can be marked destroyed while something still holds its object, so a live weak
// reference is not proof enough. The returned pointer does not keep the entry alive.
FakeEntryPoint* UICheatsGameServicesDebug::CurrentFakeEntry() const {
    auto entry = fakeEntryPoint_.lock();
    return entry && !entry->IsDestroyed() ? entry.get() : nullptr;
}

void UICheatsGameServicesDebug::DestroyFakeEntry() {
    auto entry = fakeEntryPoint_.lock();
    // The reference is cleared before the node is destroyed, so CurrentFakeEntry already answers
    // null while the destruction runs. The local shared pointer keeps the entry object itself
    // valid until this method returns.
    fakeEntryPoint_.reset();
    if (!entry || entry->IsDestroyed() || entry->Node() == nullptr) return;
    Platform::Engine::Current()->DestroyImmediate(*entry->Node());
}

void UICheatsGameServicesDebug::RunFakeEntry(std::shared_ptr<FakeAuthorizationLoader> fakeLoader) {
    // The previous run is removed immediately, before the new entry is created, so two fake
    // start-ups do not run side by side.
    DestroyFakeEntry();
    auto engine = Platform::Engine::Current();
    std::shared_ptr<FakeEntryPoint> entry;
    Platform::SceneNode* node = nullptr;
    if (fakeEntryPointObject_) {
        // A template that lacks the entry component still leaves its node here, and the fallback
        // below adds the component to that node rather than creating another.
        node = &engine->Instantiate(*fakeEntryPointObject_);
        entry = node->GetComponent<FakeEntryPoint>();
    }
    if (!entry) {
        // A template without the entry (or none at all) still gets a working fake start-up.
        if (node == nullptr) node = &engine->CreateNode("FakeEntryPoint");
        entry = std::make_shared<FakeEntryPoint>();
        engine->AddComponent(*node, entry);
    }
    engine->SetActive(*node, true);
    // Keeps the fake entry alive across a scene change, so its removal is left to DestroyFakeEntry
    // or to whatever else destroys the node.
    engine->DontDestroyOnLoad(*node);
    fakeEntryPoint_ = entry;
    // The steps must be in place before Initialize, which starts the loaders and would otherwise
    // find an empty list.
    entry->SetSteps({std::move(fakeLoader)});
    entry->Initialize();
}

// Depends on the enum's order: values from LinkInvalidSignature (12) to LinkInvalidLinkSignature
// (16) are reported. LinkUserNotFound is 11, so it is raised in the fake start-up without a
// report.
bool UICheatsGameServicesDebug::ReportsLinkFailure(Failure failure) {
    return failure >= Failure::LinkInvalidSignature;
}

// Each case picks the exception type that the start-up handling is to be tried with; the texts say
// "Artificial" so that a simulated failure can be told from a real one.
std::exception_ptr UICheatsGameServicesDebug::MakeFailure(Failure failure) {
    using namespace Client::Net;
    switch (failure) {
        case Failure::AuthNetworkError: {
            // The network failure wraps a request record with just its error text filled in; its
            // other fields keep their defaults.
            Client::FailedWebRequest request;
            request.Error = "Artificial Web Exception";
            return Make(Client::NetworkException(std::move(request)));
        }
        case Failure::AuthInvalidSignatureGooglePlay:
            return InvalidSignature("Artificial Invalid GP Signature",
                                    std::make_shared<AndroidGooglePlayAuthData>(PlaceholderCredential));
        case Failure::AuthInvalidSignatureAccessToken:
            return InvalidSignature("Artificial Invalid Access Token Signature",
                                    std::make_shared<AccessTokenAuthData>(PlaceholderCredential));
        case Failure::AuthInvalidSignatureLocalHash:
            return InvalidSignature("Artificial Invalid Local Hash Signature",
                                    std::make_shared<LocalTokenAuthData>(PlaceholderCredential));
        case Failure::AuthInvalidRequest: return Make(InvalidRequestResponse(std::string("Artificial Invalid Request")));
        case Failure::AuthServerError: return Make(ServerErrorResponse(std::string("Artificial Server Error")));
        case Failure::AuthInvalidLinkSignature:
            return Make(InvalidLinkSignatureResponse(std::string("Artificial Invalid Link Signature")));
        case Failure::ServerTokenException:
            return Make(Client::Startup::GooglePlayServerTokenException("Artificial Google Token Exception"));
        case Failure::ServerTokenTimeout: return Make(Client::Startup::ServerTokenTimeoutException());
        case Failure::ServerTokenWebclientNull:
            return Make(Client::Startup::GooglePlayWebClientException("Artificial Google Web Client Exception"));
        case Failure::ServerTokenNotAuthenticated: return Make(Client::Startup::NotAuthenticatedException());
        case Failure::LinkUserNotFound: return Make(UserNotFoundResponse());
        // These two buttons share one failure, so they produce the same type and text.
        case Failure::LinkInvalidSignature:
        case Failure::LinkInvalidLinkSignature:
            return Make(InvalidLinkSignatureResponse(std::string("Artificial Link Invalid Link Signature")));
        case Failure::LinkInvalidRequest:
            return Make(InvalidRequestResponse(std::string("Artificial Link Invalid Request")));
        case Failure::LinkAlreadyLinked: return Make(AlreadyLinkedResponse());
        case Failure::LinkServerError: return Make(ServerErrorResponse(std::string("Artificial Link Server Error")));
    }
    // Reached only by a value outside the enum. The null pointer then makes the fake step complete
    // instead of throwing.
    return nullptr;
}

void UICheatsGameServicesDebug::SimulateFailure(Failure failure) {
    std::exception_ptr exception = MakeFailure(failure);
    // The report gets the exception before it is moved into the loader below; after the move this
    // variable would no longer hold it. Both paths thus see the same failure object.
    if (ReportsLinkFailure(failure)) Client::BackgroundGPLinkTaskService::HandleSupportedExceptions(exception);
    RunFakeEntry(std::make_shared<FakeAuthorizationLoader>(std::move(exception)));
}

void UICheatsGameServicesDebug::SetCaption(const std::string& text) {
    if (auto label = captionMessage_.lock()) label->SetText(text);
}

std::string UICheatsGameServicesDebug::Caption() const {
    auto label = captionMessage_.lock();
    return label ? label->Text() : std::string();
}

const Platform::SerializedMembers<UICheatsGameServicesDebug>& UICheatsGameServicesDebug::Serialized() {
    using M = Platform::SerializedMembers<UICheatsGameServicesDebug>;
    using T = UICheatsGameServicesDebug;
    // The strings are registered names, separate from the C++ identifiers, so a field can be
    // renamed without touching its string. FakeEntryPointObject is the one name here without a
    // leading underscore. A button left out of this list would not be bound through it, and
    // Subscribe would skip it silently.
    static const M members{
        M::Member<&T::captionMessage_>("_captionMessage"),
        M::Member<&T::fakeEntryPointObject_>("FakeEntryPointObject"),
        M::Member<&T::fakeEntryDropButton_>("_fakeEntryDropButton"),
        M::Member<&T::buttonManualAuth_>("_buttonManualAuth"),
        M::Member<&T::buttonRefreshToken_>("_buttonRefreshToken"),
        M::Member<&T::buttonAuthNetworkError_>("_buttonAuthNetworkError"),
        M::Member<&T::buttonAuthInvalidSignatureGooglePlay_>("_buttonAuthInvalidSignatureGooglePlay"),
        M::Member<&T::buttonAuthInvalidSignatureAccessToken_>("_buttonAuthInvalidSignatureAccessToken"),
        M::Member<&T::buttonAuthInvalidSignatureLocalHash_>("_buttonAuthInvalidSignatureLocalHash"),
        M::Member<&T::buttonAuthInvalidRequest_>("_buttonAuthInvalidRequest"),
        M::Member<&T::buttonAuthServerError_>("_buttonAuthServerError"),
        M::Member<&T::buttonAuthInvalidLinkSignature_>("_buttonAuthInvalidLinkSignature"),
        M::Member<&T::buttonServerTokenException_>("_buttonServerTokenException"),
        M::Member<&T::buttonServerTokenTimeout_>("_buttonServerTokenTimeout"),
        M::Member<&T::buttonServerTokenWebclientNull_>("_buttonServerTokenWebclientNull"),
        M::Member<&T::buttonServerTokenNotAuthenticated_>("_buttonServerTokenNotAuthenticated"),
        M::Member<&T::buttonLinkUserNotFound_>("_buttonLinkUserNotFound"),
        M::Member<&T::buttonLinkInvalidSignature_>("_buttonLinkInvalidSignature"),
        M::Member<&T::buttonLinkInvalidRequest_>("_buttonLinkInvalidRequest"),
        M::Member<&T::buttonLinkAlreadyLinked_>("_buttonLinkAlreadyLinked"),
        M::Member<&T::buttonLinkServerError_>("_buttonLinkServerError"),
        M::Member<&T::buttonLinkInvalidLinkSignature_>("_buttonLinkInvalidLinkSignature")};
    return members;
}

// The once flag lets several callers ask for the registration while it runs a single time.
// FakeEntryPoint is registered too, because RunFakeEntry looks for it on nodes built from a
// template.
void RegisterGameServicesDebugTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<FakeEntryPoint>();
        Platform::ResourceTypes::Register<UICheatsGameServicesDebug>();
    });
}

}  // namespace DevTools
