#pragma once
// The replies of the mail.
// Read by Reader::Read; see client/net/ResponseReader.h for the rules.

#include <cstdint>
#include <tuple>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// "NewMailResponse": new letters have arrived. A count of 0 (or none) is stored as 1.
struct NetNewMailResponse {
    int32_t Count = 1;

    NetNewMailResponse() = default;
    explicit NetNewMailResponse(int32_t count) : Count(count == 0 ? 1 : count) {}

    // The constructor's rule, for a record filled member by member.
    void AfterRead() { *this = NetNewMailResponse(Count); }

    static constexpr auto Fields() { return std::make_tuple(Reader::Field("Count", &NetNewMailResponse::Count)); }
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::NetNewMailResponse, "Client.Net.NetNewMailResponse")
