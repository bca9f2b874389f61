/*
 * Models one success and four failures of a synchronisation. Each failure returns its own constant
 * from PublicErrorCode(), so code that knows only that interface can report it, and the two that
 * hold a LogId also hand it out through ServerLogId(). Values enter through the Fields() pairs and
 * leave through these accessors, which compute their result on each call and cache nothing.
 * ToString() adds a one-line description with the type name written in by hand, so a rename must
 * change that text too.
 */
#pragma once
// The replies of the command journal synchronisation.
// Read by Reader::Read; see client/net/ResponseReader.h for the rules. These records are
// created empty and filled member by member.

#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/TypeName.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/core/errors/PublicErrorCodes.h"
#include "client/net/IHasServerLogId.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// "JournalSynchronizeResponse"
struct NetJournalSynchronizeResult {
    // 64 bits wide, like the record ids in NetJournalInvalidRecordResponse, so they can be
    // compared without a cast. An unfilled record shows 0.
    int64_t ProcessedId = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("ProcessedId", &NetJournalSynchronizeResult::ProcessedId));
    }
};

// "JournalDesyncResponse"
struct NetJournalDesyncResponse : public IHasPublicErrorCode, public IHasServerLogId {
    std::optional<std::string> LogId;
    int32_t ExpectedHash = 0;
    int32_t Hash = 0;

    std::string PublicErrorCode() const override { return std::string(PublicErrorCodes::JOURNAL_DESYNC); }
    // Passes the optional on as it is, so a caller can tell a missing id from an empty one.
    // ToString() loses that difference, as it prints nothing in both cases.
    std::optional<std::string> ServerLogId() const override { return LogId; }
    std::string ToString() const {
        // With LogId a1, ExpectedHash 5 and Hash 7 the text is NetJournalDesyncResponse: LogId:a1
        // ExpectedHash:5 Hash:7. Both hashes are signed, so negative numbers are normal in it.
        return Ember::Format("{0}: {1}:{2} {3}:{4} {5}:{6}", "NetJournalDesyncResponse", "LogId",
                             LogId.value_or(""), "ExpectedHash", ExpectedHash, "Hash", Hash);
    }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("LogId", &NetJournalDesyncResponse::LogId),
                               Reader::Field("ExpectedHash", &NetJournalDesyncResponse::ExpectedHash),
                               Reader::Field("Hash", &NetJournalDesyncResponse::Hash));
    }
};

// "JournalExecuteErrorResponse"
struct NetJournalExecuteErrorResponse : public IHasPublicErrorCode, public IHasServerLogId {
    std::optional<std::string> LogId;

    std::string PublicErrorCode() const override {
        return std::string(PublicErrorCodes::JOURNAL_EXECUTE_ERROR);
    }
    std::optional<std::string> ServerLogId() const override { return LogId; }
    // value_or returns a std::string, which is what makes the + a concatenation. Without an id the
    // text ends at the colon.
    std::string ToString() const { return "NetJournalExecuteErrorResponse LogId:" + LogId.value_or(""); }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("LogId", &NetJournalExecuteErrorResponse::LogId));
    }
};

// "JournalInvalidCommandResponse"
struct NetJournalInvalidCommandResponse : public IHasPublicErrorCode {
    // There is no log id in this record, hence no IHasServerLogId base. Code that asks for one has
    // to cope with failures that lack that interface.
    std::optional<std::string> CommandName;

    std::string PublicErrorCode() const override {
        return std::string(PublicErrorCodes::JOURNAL_INVALID_COMMAND);
    }
    std::string ToString() const {
        return "NetJournalInvalidCommandResponse CommandName:" + CommandName.value_or("");
    }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("CommandName", &NetJournalInvalidCommandResponse::CommandName));
    }
};

// "JournalInvalidRecordResponse"
struct NetJournalInvalidRecordResponse : public IHasPublicErrorCode {
    int64_t ExpectedRecordId = 0;
    int64_t RecordId = 0;

    std::string PublicErrorCode() const override {
        return std::string(PublicErrorCodes::JOURNAL_INVALID_RECORD);
    }
    std::string ToString() const {
        // For an expected id of 12 and a received 14 this gives NetJournalInvalidRecordResponse
        // ExpectedRecordId:12 RecordId:14, without the colon that the desync text has after its
        // type name.
        return Ember::Format("{0} {1}:{2} {3}:{4}", "NetJournalInvalidRecordResponse", "ExpectedRecordId",
                             ExpectedRecordId, "RecordId", RecordId);
    }

    static constexpr auto Fields() {
        return std::make_tuple(
            Reader::Field("ExpectedRecordId", &NetJournalInvalidRecordResponse::ExpectedRecordId),
            Reader::Field("RecordId", &NetJournalInvalidRecordResponse::RecordId));
    }
};

}  // namespace Client::Net

// The success type ends in Result, not Response, and the text follows the C++ name, not the quoted
// name above the struct.
EMBER_TYPE_NAME(Client::Net::NetJournalSynchronizeResult, "Client.Net.NetJournalSynchronizeResult")
EMBER_TYPE_NAME(Client::Net::NetJournalDesyncResponse, "Client.Net.NetJournalDesyncResponse")
EMBER_TYPE_NAME(Client::Net::NetJournalExecuteErrorResponse, "Client.Net.NetJournalExecuteErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetJournalInvalidCommandResponse, "Client.Net.NetJournalInvalidCommandResponse")
EMBER_TYPE_NAME(Client::Net::NetJournalInvalidRecordResponse, "Client.Net.NetJournalInvalidRecordResponse")
