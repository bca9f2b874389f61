/*
 * Links a Google Play identity to the player's account without blocking the game.
 * RunBackgroundLinkTask starts the coroutine, which fetches a server token, prepares the player's
 * current credentials and sends both to the auth manager. UpdateService must then be called
 * regularly, since it is what notices a failed run, sends its analytics events and passes it to
 * the standard handler. Failures inside the coroutine are thrown and reach the rest of the class
 * through the stored task.
 */
#include "client/persistence/handlers/BackgroundLinkTaskServices.h"

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/GameServicesManager.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/SingletonMandatory.h"
#include "client/core/errors/PublicErrorCodes.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/net/AuthManager.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/ExceptionMatch.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Meta::Core::ServiceLocation::IServiceLocator;

// The parameters a failure of the link call is reported with; none for any other failure.
MetricsWrapper::Parameters LinkFailureParameters(const std::exception_ptr& exception) {
    auto with = [](std::string_view code, const char* message) {
        return MetricsWrapper::Parameters{{"code", std::string(code)}, {"message", std::string(message)}};
    };
    // Rethrowing a null pointer is undefined behaviour, so it is answered here.
    if (!exception) {
        return {};
    }
    // Rethrowing is how the type behind the pointer is found. The catch-all keeps an unlisted
    // failure from escaping into the reporting code.
    try {
        std::rethrow_exception(exception);
    } catch (const Net::UserNotFoundResponse&) {
        return with(PublicErrorCodes::USER_NOT_FOUND, "LinkUserNotFoundResponse");
    } catch (const Net::InvalidSignatureResponse&) {
        return with(PublicErrorCodes::INVALID_SIGNATURE, "LinkInvalidSignatureResponse");
    } catch (const Net::InvalidRequestResponse&) {
        return with(PublicErrorCodes::INVALID_REQUEST, "LinkInvalidRequestResponse");
    } catch (const Net::LinkConflictResponse&) {
        return with(PublicErrorCodes::LINK_CONFLICT, "LinkLinkConflictResponse");
    } catch (...) {
        return {};
    }
}

// Codes "A" and "B" give "[A, B]"; an empty list gives "[]".
std::string CodesText(const std::vector<std::string>& codes) {
    std::string text = "[";
    for (size_t i = 0; i < codes.size(); ++i) {
        text += (i == 0 ? "" : ", ") + codes[i];
    }
    return text + "]";
}

}  // namespace

BackgroundGPLinkTaskService::BackgroundGPLinkTaskService(IServiceLocator* locator) : locator_(locator) {}

void BackgroundGPLinkTaskService::RunBackgroundLinkTask() {
    // Looked up on each run rather than in the constructor, so the managers may be registered
    // after this service is made.
    IServiceLocator& locator =
        locator_ ? *locator_ : SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>::Instance();
    auto gameServices = locator.GetInstance<GameServicesManager>();
    auto authManager = locator.GetInstance<Net::AuthManager>();
    // The coroutine is static and owns both managers through its parameters, so it does not depend
    // on this object while suspended.
    routine_ = Routine(std::move(gameServices), std::move(authManager));
}

Tasks::Task<void> BackgroundGPLinkTaskService::Routine(std::shared_ptr<GameServicesManager> gameServices,
                                                       std::shared_ptr<Net::AuthManager> authManager) {
    // Checked inside the coroutine, so a missing manager becomes a failed run that UpdateService
    // reports.
    if (!gameServices || !authManager) {
        throw Ember::InvalidOperationException("The game-services manager and the auth manager must be registered");
    }
    const ServerTokenResponse reply = co_await gameServices->GetServerToken(false);
    switch (reply.ResponseCode) {
        case ServerTokenResponseCode::Success:
            break;
        case ServerTokenResponseCode::NotAuthenticated:
            // The manager is told of the failed sign-in before the throw, since nothing after it
            // would run.
            gameServices->InitializeWithGameServicesStatus({GameServicesStatus::InternalError, "ManualNotAuth"});
            throw Startup::GooglePlayServerTokenException(reply.Error);
        case ServerTokenResponseCode::WebClientNull:
            // Reported here because this code and the reply's text are not among the parameters
            // LinkFailureParameters can supply later.
            MetricsWrapper::Instance().ReportEvent(
                LogicErrorEvent,
                {{"code", std::string(PublicErrorCodes::GOOGLE_WEBCLIENT_NULL)}, {"message", reply.Error}});
            throw Startup::GooglePlayWebClientException("Google Play Web Client Exception : " + reply.Error);
        default:
            throw Startup::GooglePlayServerTokenException(reply.Error);
    }
    // Prepared only once a server token has arrived, so a run that fails earlier does not generate
    // a local token.
    Net::AuthDataPtr identity = PrepareAuthData();
    Net::AuthDataPtr linked = std::make_shared<Net::AndroidGooglePlayAuthData>(reply.Token);
    co_await authManager->Link(std::move(identity), std::move(linked));
}

void BackgroundGPLinkTaskService::UpdateService() {
    // Covers no run at all as well as one that is running, succeeded or was cancelled.
    if (!routine_ || !routine_->IsFaulted()) {
        return;
    }
    // Taken before the reset below, which destroys the task it comes from.
    const std::exception_ptr failure = routine_->Exception();
    routine_.reset();  // dropped first, so a failing report cannot repeat every frame
    HandleSupportedExceptions(failure);
    StandardExceptionHandler handler(&BackgroundGPLinkTaskService::ExceptionLogger, true);
    ExceptionExtensionHandle::Handle(failure, handler);
}

void BackgroundGPLinkTaskService::HandleSupportedExceptions(const std::exception_ptr& exception) {
    std::vector<std::exception_ptr> inner;
    // For a failure that is not an aggregate the list stays empty and only the final event is
    // sent.
    Handlers::VisitAs<Ember::AggregateException>(
        exception, [&](const Ember::AggregateException& aggregate) { inner = aggregate.InnerExceptions(); });
    for (const auto& each : inner) {
        HandleSupportedExceptions(each);
    }
    // Sent even when there are no parameters. An aggregate of a user-not-found and a conflict
    // response gives three events: one for each with its code, then a bare one for the aggregate.
    MetricsWrapper::Instance().ReportEvent(LogicErrorEvent, LinkFailureParameters(exception));
}

void BackgroundGPLinkTaskService::ExceptionLogger(const std::exception_ptr& exception, const std::string& description,
                                                  const std::vector<std::string>& codes) {
    LogManager::GetLogger("BackgroundGPLinkTaskService")
        ->Error(Ember::Format("Background task service caused Exception {0} {1} {2}", Ember::ExceptionText(exception),
                              description, CodesText(codes)));
}

Net::AuthDataPtr BackgroundGPLinkTaskService::PrepareAuthData() {
    const std::string accessToken = Net::AuthManager::ReadAccessToken();
    // An empty string is how a missing access token shows itself here.
    if (!accessToken.empty()) {
        return std::make_shared<Net::AccessTokenAuthData>(accessToken);
    }
    return std::make_shared<Net::LocalTokenAuthData>(Net::AuthorizationLoader::GenerateToken());
}

}  // namespace Client
