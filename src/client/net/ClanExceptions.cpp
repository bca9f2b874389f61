/*
 * Builds the public code and the message of refused clan operations, and holds the chat failures'
 * destructors.
 */
#include "client/net/ClanExceptions.h"

#include "base/Format.h"
#include "client/core/errors/PublicErrorCodes.h"

namespace Client {

std::string ClanErrorCode(std::string_view tag, int32_t code) {
    return Ember::Format("{0}{1}{2:D2}", PublicErrorCodes::CLAN_ERROR_PREFIX, tag, code);
}

ClanChatException::~ClanChatException() = default;
ClanChatStartupException::~ClanChatStartupException() = default;
ChatUnknownMessageFormatException::~ChatUnknownMessageFormatException() = default;

// The tag is empty here, so NotEnoughPoints (3) gives the code "c603" and a message ending in
// "***:NotEnoughPoints". The token parameter stays unnamed, which keeps it out of the text.
ClanClaimChestException::ClanClaimChestException(ClanClaimChestErrorCode code,
                                                 std::string_view /*claimToken*/)
    : Ember::Exception(
          Ember::Format("Error claiming clan chest {0}:{1}", "***", ClanClaimChestErrorCodeName(code))),
      publicErrorCode_(ClanErrorCode("", static_cast<int32_t>(code))) {}

}  // namespace Client
