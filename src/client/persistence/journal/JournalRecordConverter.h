#pragma once
// The reader of stored journal records. A record turns extended when "StateHash" arrives, at
// any position, so the properties are gathered first and the record is made at the end.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "math/PartialConverter.h"
#include "records/core/JournalRecord.h"

namespace Client {

// What a stored record object held, before it is known to be plain or extended.
struct JournalRecordFields {
    int64_t Id = 0;
    int64_t Timestamp = 0;
    std::string CommandType;
    std::string CommandData;
    std::optional<int32_t> StateHash;
    // Whether "Id" was given: a record's place in the journal has no default.
    bool HasId = false;

    std::shared_ptr<const Meta::Journal::JournalRecord> ToRecord() const;
};

}  // namespace Client

// Messages name the record type the converter is declared for.
EMBER_TYPE_NAME(Client::JournalRecordFields, "Meta.Journal.JournalRecord")

namespace Client {

// Reads only: records are written in their plain JSON form.
class JournalRecordConverter final : public JsonConverters::PartialConverter<JournalRecordFields> {
public:
    // In a journal section, which refuses repeated members, a repeated Id is a repeat, not a loop.
    JournalRecordConverter() : PartialConverter(true) {}

    bool CanWrite() const override { return false; }

    // The record the reader stands on; none for a JSON null. The reader is left on its last token.
    // A record without "Id", or whose "CommandData" is not a JSON text, fails with FormatException.
    std::shared_ptr<const Meta::Journal::JournalRecord> ReadRecord(JsonConverters::JsonReader& reader) const;

protected:
    void ReadValue(JournalRecordFields& value, const std::string& name, JsonConverters::JsonReader& reader,
                   const JsonConverters::JsonSerializer& serializer) const override;
    void WriteJsonProperties(JsonConverters::JsonWriter& writer, const JournalRecordFields& value,
                             const JsonConverters::JsonSerializer& serializer) const override;
};

}  // namespace Client
