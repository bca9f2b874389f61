#pragma once
// The JSON form of a journal record as the server receives it: "Id", "Timestamp",
// "CommandType", "CommandData" and, for the extended kind, "StateHash" after them.

#include <boost/json.hpp>

#include "records/core/JournalRecord.h"

namespace Meta::Journal {

inline boost::json::object JsonForm(const JournalRecord& record) {
    boost::json::object object;
    object["Id"] = record.Id;
    object["Timestamp"] = record.Timestamp;
    object["CommandType"] = record.CommandType;
    object["CommandData"] = record.CommandData;
    if (const auto* extended = dynamic_cast<const JournalRecordExtended*>(&record)) {
        object["StateHash"] = extended->StateHash;
    }
    return object;
}

}  // namespace Meta::Journal
