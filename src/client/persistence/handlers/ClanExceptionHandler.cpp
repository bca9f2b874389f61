/*
 * Turns clan failures into localized texts. HandleInternal first asks ClanTextOf, which rethrows
 * the held failure, selects a catch by its type and lets a small function map the error code to a
 * key. A match is printed and returned as handled and reported; anything else goes on to
 * HandleStandardClanException and from there to the base rules. Every stage returns once it has
 * printed, so this class prints a failure at most once.
 */
#include "client/persistence/handlers/ClanExceptionHandler.h"

#include <optional>

#include "client/core/LogManager.h"
#include "client/net/ClanExceptions.h"
#include "client/net/responses/ChatResponses.h"
#include "client/persistence/handlers/ExceptionMatch.h"
#include "client/util/Localization.h"

namespace Client {
namespace {

// The text a clan failure prints and whether the callback gets the collected codes.
struct ClanText {
    // A localization key, not display text; HandleInternal looks it up just before printing.
    const char* Key;
    // Concerns only what the print callback receives. The codes are still reported as metrics,
    // because Handle works from its own list.
    bool PassCodes = true;
};

// The fallback for codes without a text of their own; it keeps PassCodes at true, so the callback
// still receives the codes.
constexpr ClanText InternalClanError{ClanExceptionHandler::InternalClanErrorKey};

ClanText InputInfoText(ClanInputInfoErrorCode code) {
    // There is no default label, so a compiler that warns about missing enumerators can point out
    // a newly added code. Until it gets a case, such a value leaves the switch and takes the
    // return below.
    switch (code) {
        case ClanInputInfoErrorCode::NameIsShort: return {"caption_clans_create_name_short"};
        case ClanInputInfoErrorCode::NameIsLong: return {"caption_clans_create_name_long"};
        case ClanInputInfoErrorCode::NameIsNotUnique: return {"caption_clans_create_name_taken_exclamation"};
        case ClanInputInfoErrorCode::DescriptionIsShort: return {"caption_clans_create_description_short"};
        case ClanInputInfoErrorCode::DescriptionIsLong: return {"caption_clans_create_description_long"};
        case ClanInputInfoErrorCode::AvatarInvalid:
        case ClanInputInfoErrorCode::AvatarColorInvalid: return {"caption_invalid_avatar"};
    }
    return InternalClanError;
}

ClanText JoinText(ClanJoinErrorCode code) {
    switch (code) {
        case ClanJoinErrorCode::MaxClanCapacityReached: return {"caption_max_clan_capacity_reached"};
        // With codes {"A"} the callback gets an empty list here, while "A" is still reported.
        case ClanJoinErrorCode::UserIsBanned: return {"caption_user_is_banned", false};
        default: return InternalClanError;
    }
}

ClanText KickText(ClanKickErrorCode code) {
    // The type has to be spelled out: a bare braced list cannot be an operand of the conditional
    // operator.
    return code == ClanKickErrorCode::InsufficientPrivileges ? ClanText{"caption_insufficient_privilegies"}
                                                              : InternalClanError;
}

ClanText ChatMessageText(ClanChatMessageErrorCode code) {
    switch (code) {
        case ClanChatMessageErrorCode::MessageTooShort: return {"caption_clans_message_short", false};
        case ClanChatMessageErrorCode::MessageTooLong: return {"caption_clans_message_long", false};
        case ClanChatMessageErrorCode::MessageCooldown: return {ClanExceptionHandler::ChatCooldownKey, false};
        default: return InternalClanError;
    }
}

ClanText ChatEmojiText(ClanChatEmojiErrorCode code) {
    return code == ClanChatEmojiErrorCode::MessageCooldown ? ClanText{ClanExceptionHandler::ChatCooldownKey, false}
                                                            : InternalClanError;
}

ClanText ChatFormationText(ClanChatFormationErrorCode code) {
    switch (code) {
        case ClanChatFormationErrorCode::FormationEmpty: return {"caption_formation_empty"};
        // The cooldown text is the one used for messages and emojis, but here PassCodes keeps its
        // default, so the callback gets the codes.
        case ClanChatFormationErrorCode::CooldownTill: return {ClanExceptionHandler::ChatCooldownKey};
        default: return InternalClanError;
    }
}

ClanText RemoveMessagesText(ClanChatRemoveMessagesErrorCode code) {
    return code == ClanChatRemoveMessagesErrorCode::InsufficientPrivileges
               ? ClanText{"caption_insufficient_privilegies"}
               : InternalClanError;
}

// The kinds are tried in this order; none of them derives from another.
std::optional<ClanText> ClanTextOf(const std::exception_ptr& exception) {
    // rethrow_exception requires a non-null pointer, so null has to be answered before the try.
    if (!exception) {
        return std::nullopt;  // the standard rules refuse it
    }
    try {
        std::rethrow_exception(exception);
    } catch (const ClanInputInfoException& error) {
        return InputInfoText(error.Code());
    } catch (const ClanLeaveException&) {
        // The reason is not looked at: every leave failure gets the internal error text.
        return InternalClanError;
    } catch (const ClanJoinException& error) {
        return JoinText(error.Code());
    } catch (const ClanKickException& error) {
        return KickText(error.Code());
    } catch (const ClanChatMessageException& error) {
        return ChatMessageText(error.Code());
    } catch (const ClanChatEmojiException& error) {
        return ChatEmojiText(error.Code());
    } catch (const ClanChatFormationException& error) {
        return ChatFormationText(error.Code());
    } catch (const ClanChatRemoveMessagesException& error) {
        return RemoveMessagesText(error.Code());
    } catch (...) {
        // Nothing is lost by swallowing the failure here, since the caller still holds the
        // exception_ptr and passes it to the next stage.
        return std::nullopt;
    }
}

}  // namespace

ClanExceptionHandler::ClanExceptionHandler(PrintExceptionDelegate printException, bool consumeAll)
    : StandardExceptionHandler(std::move(printException), consumeAll) {}

StandardExceptionHandler::HandleResult ClanExceptionHandler::HandleInternal(const std::exception_ptr& exception,
                                                                            const std::vector<std::string>& codes) {
    if (const auto text = ClanTextOf(exception)) {
        // The conditional yields a temporary vector that lives until Print returns, so a callback
        // that needs the codes later must copy them.
        Print(exception, Localization::Get(text->Key), text->PassCodes ? codes : std::vector<std::string>{});
        return {true, true};
    }
    return HandleStandardClanException(exception, codes);
}

// Sees just the failures ClanTextOf did not recognise. Null comes through as well: Is answers
// false for it each time, and the base rules then throw.
StandardExceptionHandler::HandleResult ClanExceptionHandler::HandleStandardClanException(
    const std::exception_ptr& exception, const std::vector<std::string>& codes) {
    if (Handlers::Is<Net::ResponseNotInClanException>(exception)) {
        Print(exception, Localization::Get(JoinClanToShareKey), codes);
        return {true, true};
    }
    if (Handlers::Is<Net::ResponseChatSpamException>(exception)) {
        Print(exception, Localization::Get(ChatCooldownKey), codes);
        return {true, true};
    }
    // Unlike the two cases above, this one prints no text and is not reported.
    if (Handlers::Is<Ember::OperationCanceledException>(exception)) {
        LogManager::GetLogger("ClanExceptionHandler")->Error(exception, "");
        return {true, false};
    }
    return StandardExceptionHandler::HandleInternal(exception, codes);
}

}  // namespace Client
