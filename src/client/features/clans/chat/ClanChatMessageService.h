/*
 * Runs a post as one awaitable call over a request manager whose answers arrive on the bus. A send
 * goes through ChatRequestKey and the command's ClanOperation into Send, which sets up its
 * listeners, awaits the request and then reads what they caught. The creator given to a command
 * turns a refusal into an exception, and ClanChatMessageService owns the commands. Pending work
 * captures the command's this, so a command must outlive its tasks.
 */
#pragma once
// Posting to the clan chat: texts, emoji, formations and the three season-mail shares, each one
// clan request whose outcome is what bus listeners heard while it ran. The post itself comes
// back through the chat's long poll. The text goes as given; cleaning it is the caller's step.
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanOperation.h"
#include "client/net/ClanExceptions.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/NetRequest.h"
#include "client/net/responses/ChatResponses.h"
#include "services/IServiceLocator.h"

namespace Client {

// Turns a refusal of one kind of post into its exception.
template <class TError>
class AbstractCommandExceptionCreator {
public:
    // The code is used by CreateInternal alone; a refusal brings its own code in the response.
    explicit AbstractCommandExceptionCreator(InternalErrors errorCode) : errorCode_(errorCode) {}
    virtual ~AbstractCommandExceptionCreator() = default;
    // Returns the exception instead of throwing it. The result must not be null, since
    // std::rethrow_exception requires a real exception.
    virtual std::exception_ptr CreateException(const TError& responseError) const = 0;
    // Covers a request that finished with neither a success nor an error heard, so the caller
    // still gets an exception naming the kind of post.
    std::exception_ptr CreateInternal() const {
        return std::make_exception_ptr(InternalLogicErrorException("Unexpected behaviour", errorCode_));
    }

private:
    InternalErrors errorCode_;
};

class ClanChatExceptionCreator final
    : public AbstractCommandExceptionCreator<Net::NetClanChatMessageErrorResponse> {
public:
    ClanChatExceptionCreator();
    ~ClanChatExceptionCreator() override;
    std::exception_ptr CreateException(
        const Net::NetClanChatMessageErrorResponse& responseError) const override;
};

class ClanChatEmojiExceptionCreator final
    : public AbstractCommandExceptionCreator<Net::NetClanChatEmojiErrorResponse> {
public:
    ClanChatEmojiExceptionCreator();
    ~ClanChatEmojiExceptionCreator() override;
    std::exception_ptr CreateException(
        const Net::NetClanChatEmojiErrorResponse& responseError) const override;
};

class ClanChatFormationExceptionCreator final
    : public AbstractCommandExceptionCreator<Net::NetClanChatFormationMessageErrorResponse> {
public:
    ClanChatFormationExceptionCreator();
    ~ClanChatFormationExceptionCreator() override;
    std::exception_ptr CreateException(
        const Net::NetClanChatFormationMessageErrorResponse& responseError) const override;
};

// The request's own text, so that only identical posts share one outcome.
std::string ChatRequestKey(const Net::NetRequest& request);

// One kind of post with a success and an error answer. An identical post shares the one in
// flight; another waits for it to settle and then goes out on its own, so no text is lost.
template <class TResponse, class TError>
class ChatCommand {
public:
    // Takes ownership of the creator, which Send uses without a null check.
    ChatCommand(std::shared_ptr<Net::ClanServerRequestManager> clanRequestManager,
                std::unique_ptr<AbstractCommandExceptionCreator<TError>> exceptionCreator)
        : clanRequestManager_(std::move(clanRequestManager)),
          exceptionCreator_(std::move(exceptionCreator)) {}

    Tasks::Task<TResponse> SendAsync(Net::NetRequest request) {
        // Built in its own statement, before the request is moved. Within the call below the order
        // in which arguments are evaluated is not fixed, and the key could be read from an emptied
        // request.
        std::string key = ChatRequestKey(request);
        // The lambda is not mutable, so Send receives a copy and the captured request stays whole.
        return result_.Call(std::move(key), [this, request = std::move(request)]() { return Send(request); });
    }

private:
    Tasks::Task<TResponse> Send(Net::NetRequest request) {
        // Both listeners must exist before the request goes out, or an answer published during it
        // would be missed. As locals they end with the post, also when it throws.
        BusEavesdropper<TResponse> success;
        BusEavesdropper<TError> error;
        std::vector<Net::NetRequest> requests{std::move(request)};
        co_await clanRequestManager_->RequestAsync(std::move(requests));
        // Success is tested first and wins if both answers were heard. An exception from
        // RequestAsync itself leaves before these tests.
        if (success.IsValid())
            co_return success.Result();
        if (error.IsValid())
            std::rethrow_exception(exceptionCreator_->CreateException(error.Result()));
        // std::rethrow_exception does not return, so no co_return is needed on this path.
        std::rethrow_exception(exceptionCreator_->CreateInternal());
    }

    std::shared_ptr<Net::ClanServerRequestManager> clanRequestManager_;
    std::unique_ptr<AbstractCommandExceptionCreator<TError>> exceptionCreator_;
    // One per command, so only posts of the same kind wait for each other. Texts "a", "a" and "b"
    // sent together make two requests: the second "a" joins the first, and "b" follows once it has
    // settled.
    ClanOperation<TResponse> result_;
};

// A post whose only answer is its success.
template <class TResponse>
class ChatCommand2 {
public:
    explicit ChatCommand2(std::shared_ptr<Net::ClanServerRequestManager> clanRequestManager)
        : clanRequestManager_(std::move(clanRequestManager)) {}

    Tasks::Task<TResponse> SendAsync(Net::NetRequest request) {
        std::string key = ChatRequestKey(request);
        return result_.Call(std::move(key), [this, request = std::move(request)]() { return Send(request); });
    }

private:
    Tasks::Task<TResponse> Send(Net::NetRequest request) {
        BusEavesdropper<TResponse> success;
        std::vector<Net::NetRequest> requests{std::move(request)};
        co_await clanRequestManager_->RequestAsync(std::move(requests));
        // No error type is listened for, so a refusal and plain silence end in the same exception,
        // which carries no retry time.
        if (!success.IsValid())
            throw ClanChatException("Something wrong with response handlers");
        co_return success.Result();
    }

    std::shared_ptr<Net::ClanServerRequestManager> clanRequestManager_;
    ClanOperation<TResponse> result_;
};

class ClanChatMessageService final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                     public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ClanChatMessageService();
    ~ClanChatMessageService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Nothing to undo: the service holds no subscription of its own, as the listeners live inside
    // a running Send. The commands stay until the service is destroyed.
    void TearDown() override {}

    Tasks::Task<Net::NetClanChatMessageResponse> SendMessageAsync(std::string clanId, std::string message);
    Tasks::Task<Net::NetClanChatEmojiResponse> SendEmojiAsync(std::string clanId, int32_t emojiId);
    // The squad goes into the request as the text the caller supplies; it is not parsed or checked
    // on the way.
    Tasks::Task<Net::NetClanChatFormationMessageResponse> SendFormationAsync(
        std::string clanId, std::string description, std::string serializedPvpFormationSquad);
    Tasks::Task<Net::NetClanChatMailBossSeasonShareResponse> SendMailBossSeasonShareAsync(std::string mailId);
    Tasks::Task<Net::NetClanChatMailArenaSeasonShareResponse> SendMailArenaSeasonShareAsync(
        std::string mailId);
    Tasks::Task<Net::NetClanChatMailRaceSeasonShareResponse> SendMailRaceSeasonShareAsync(std::string mailId);

private:
    // This and the other commands are null until Initialize, and the send methods do not check for
    // that.
    std::unique_ptr<ChatCommand<Net::NetClanChatMessageResponse, Net::NetClanChatMessageErrorResponse>>
        sendMessage_;
    std::unique_ptr<ChatCommand<Net::NetClanChatEmojiResponse, Net::NetClanChatEmojiErrorResponse>>
        sendEmoji_;
    std::unique_ptr<
        ChatCommand<Net::NetClanChatFormationMessageResponse, Net::NetClanChatFormationMessageErrorResponse>>
        sendFormation_;
    std::unique_ptr<ChatCommand2<Net::NetClanChatMailBossSeasonShareResponse>> sendMailBossSeasonShare_;
    std::unique_ptr<ChatCommand2<Net::NetClanChatMailArenaSeasonShareResponse>> sendMailArenaSeasonShare_;
    std::unique_ptr<ChatCommand2<Net::NetClanChatMailRaceSeasonShareResponse>> sendMailRaceSeasonShare_;
    // Passed to each command in Initialize; the send methods reach it only through their commands.
    std::shared_ptr<Net::ClanServerRequestManager> clanRequestManager_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanChatMessageService, "Client.ClanChatMessageService")
