#pragma once
// The clan screens' handler: each refused clan operation prints the text its reason calls
// for; the rest goes through the standard rules.

#include "client/persistence/handlers/StandardExceptionHandler.h"

namespace Client {

class ClanExceptionHandler : public StandardExceptionHandler {
public:
    static constexpr const char* InternalClanErrorKey = "caption_internal_clan_error";
    static constexpr const char* JoinClanToShareKey = "caption_join_clan_to_share";
    static constexpr const char* ChatCooldownKey = "caption_chat_cooldown";

    ClanExceptionHandler(PrintExceptionDelegate printException, bool consumeAll);

protected:
    HandleResult HandleInternal(const std::exception_ptr& exception, const std::vector<std::string>& codes) override;

private:
    HandleResult HandleStandardClanException(const std::exception_ptr& exception,
                                             const std::vector<std::string>& codes);
};

}  // namespace Client
