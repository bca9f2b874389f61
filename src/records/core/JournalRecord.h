#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Journal {

// One command that ran: its place in the player's journal, its time (Unix seconds including
// the player's offset), its journal name and its JSON text.
class JournalRecord : public ET::Shared::Logic::Utils::Serialization::IEncodable {
public:
    JournalRecord() = default;
    JournalRecord(int64_t id, int64_t timestamp, std::string commandType, std::string commandData)
        : Id(id),
          Timestamp(timestamp),
          CommandType(std::move(commandType)),
          CommandData(std::move(commandData)) {}

    int64_t Id = 0;
    int64_t Timestamp = 0;
    std::string CommandType;
    std::string CommandData;

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("Id", Id);
        encoder.Encode("Timestamp", Timestamp);
        encoder.Encode("CommandType", CommandType);
        encoder.Encode("CommandData", CommandData);
    }
};

// A record that also carries the full state hash right after its command ran on the device;
// the replay verifies it.
class JournalRecordExtended : public JournalRecord {
public:
    JournalRecordExtended() = default;
    // The hash is the third argument.
    JournalRecordExtended(int64_t id, int64_t timestamp, int32_t stateHash, std::string commandType,
                          std::string commandData)
        : JournalRecord(id, timestamp, std::move(commandType), std::move(commandData)),
          StateHash(stateHash) {}

    int32_t StateHash = 0;

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        JournalRecord::Serialize(encoder);
        encoder.Encode("StateHash", StateHash);
    }
};

}  // namespace Meta::Journal
