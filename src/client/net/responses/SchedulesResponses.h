/*
 * Describes two schedule replies as plain data, each with a table that maps text keys to its
 * members. Both carry a config id, a signature and a start and finish value, and the roulette
 * reply adds a server id. The structs only hold what was read: they don't compare the times or
 * check the signature.
 */
#pragma once
// The roulette and offer schedules of the server.
// Read by Reader::Read; see client/net/ResponseReader.h for the rules.

#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// "ResponseRouletteSchedule"
struct NetRouletteScheduleResult {
    // The two ids are independent optionals, so one can be set while the other is not; test each
    // before use.
    std::optional<std::string> RouletteConfigId;
    std::optional<std::string> RouletteServerId;
    std::optional<std::string> Signature;
    // Nothing here enforces that StartAt comes before FinishAt, and both are 0 until filled.
    int64_t StartAt = 0;
    int64_t FinishAt = 0;

    static constexpr auto Fields() {
        return std::make_tuple(
            Reader::Field("RouletteConfigId", &NetRouletteScheduleResult::RouletteConfigId),
            Reader::Field("RouletteServerId", &NetRouletteScheduleResult::RouletteServerId),
            Reader::Field("Signature", &NetRouletteScheduleResult::Signature),
            Reader::Field("StartAt", &NetRouletteScheduleResult::StartAt),
            Reader::Field("FinishAt", &NetRouletteScheduleResult::FinishAt));
    }
};

// "ResponseOfferSchedule"
struct NetOfferScheduleResult {
    std::optional<std::string> OfferConfigId;
    std::optional<std::string> Signature;
    int64_t StartAt = 0;
    int64_t FinishAt = 0;

    // Keys and members must be kept in step by hand: the compiler checks that the member exists,
    // not that the key text matches it.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("OfferConfigId", &NetOfferScheduleResult::OfferConfigId),
                               Reader::Field("Signature", &NetOfferScheduleResult::Signature),
                               Reader::Field("StartAt", &NetOfferScheduleResult::StartAt),
                               Reader::Field("FinishAt", &NetOfferScheduleResult::FinishAt));
    }
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::NetRouletteScheduleResult, "Client.Net.NetRouletteScheduleResult")
EMBER_TYPE_NAME(Client::Net::NetOfferScheduleResult, "Client.Net.NetOfferScheduleResult")
