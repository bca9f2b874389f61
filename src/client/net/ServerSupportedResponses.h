#pragma once
// The one table of every response name the client understands: each name maps to the function
// that reads the member's value into its record and publishes the record on the client bus.
// The maps are built once, on first use, and only read afterwards; names compare exactly.

#include <boost/json.hpp>

#include <any>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/ServiceBus.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/ResponseReader.h"
#include "math/OrderedDictionary.h"

namespace Client::Net {

// Reads one response member (its name and value); returns the record, or an empty value for
// a member that has none.
using ServerSupportedResponseParseDelegate = std::any (*)(const boost::json::key_value_pair& property);
// The exception that stands for a parsed record.
using ServerSupportedResponseParseAndThrowDelegate =
    std::function<std::exception_ptr(const std::any& record)>;

class ServerSupportedResponses {
public:
    using ResponseMap =
        ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string,
                                                               ServerSupportedResponseParseDelegate>;
    using ExceptionMap =
        ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string,
                                                               ServerSupportedResponseParseAndThrowDelegate>;

    // The replies of the matchmaking server (arena, PvP season, save and restart).
    static const ResponseMap& SupportedCommonResponses();
    // The replies of the game and clan servers.
    static const ResponseMap& SupportedGameServerResponses();
    // Both, the common names first; the two share no name.
    static const ResponseMap& CombinedResponses();
    // The same object as CombinedResponses.
    static const ResponseMap& AllResponses();

    // Every client accepts every name, whichever server it talks to.
    static const ResponseMap& CommonResponses() { return AllResponses(); }
    static const ResponseMap& GameServerResponses() { return AllResponses(); }
    static const ResponseMap& ClanServerResponses() { return AllResponses(); }
    // A new, empty map at every read.
    static ExceptionMap CommonResponsesAsExceptions() { return {}; }

    // Reads one response member as the table's reader of its name does, publishing nothing (a
    // check of an answer made elsewhere); fails as that reader does. False for a name the
    // table does not hold.
    static bool Read(const boost::json::key_value_pair& property);

    // The names a clan chat message may carry: "ClanMessage" and the clan, clan chest and clan
    // chat replies. Messages relay what other players sent, so nothing else may come that way.
    static const ResponseMap& ChatMessageResponses();

    struct ChatMessagePropertyResult {
        bool Supported = false;
        std::any Record;  // the parsed record; empty for "ClanMessage"
    };
    // One member of a clan chat message: parsed and published when its name is in
    // ChatMessageResponses, else only reported as not supported.
    static ChatMessagePropertyResult ParseChatMessageProperty(const boost::json::key_value_pair& property);

    // Reads the value into a T, else fails with ServerResponseToObjectException (nothing is
    // published then); publishes the record as an event of type T and returns it.
    template <Reader::ResponseRecord T>
    requires Ember::HasTypeName<T>
    static std::any ParseResponse(const boost::json::key_value_pair& property) {
        std::optional<T> record;
        try {
            record.emplace(Reader::Read<T>(property.value()));
        } catch (...) {
            throw ServerResponseToObjectException(property, Ember::TypeName<T>(), std::current_exception());
        }
        ServiceBus::Instance().Publish(*record);
        return std::any(std::move(*record));
    }

    // "ClanMessage": publishes EventClanChatMessageReceived with the value as it came, examining
    // nothing of it; returns nothing.
    static std::any ParseClanChatMessage(const boost::json::key_value_pair& property);
};

}  // namespace Client::Net
