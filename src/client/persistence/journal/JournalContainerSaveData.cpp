/*
 * Turns the journal section into its JSON file text and back, and hands the records to the state
 * encoder. ReadFile walks the text token by token, leaves each record to JournalRecordConverter,
 * and itself checks what concerns the list as a whole, namely null elements and repeated Ids. The
 * section is returned only after the walk, so a failure part way yields an exception and no
 * half-filled journal. WriteFile needs no converter, as it builds the text from the records' JSON
 * form.
 */
#include "client/persistence/journal/JournalContainerSaveData.h"

#include <boost/json.hpp>

#include <typeinfo>
#include <unordered_set>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/persistence/journal/JournalRecordConverter.h"
#include "math/JsonReader.h"
#include "records/core/JournalRecordJson.h"

namespace Client {

using JsonConverters::JsonReader;
using JsonConverters::JsonToken;
using Meta::Managers::SaveData::AbstractSaveData;

// The encoder gets borrowed pointers in list order; Journal keeps owning the records, so the
// pointers hold only as long as its elements do.
void JournalContainerSaveData::Serialize(Meta::Managers::SaveData::IEncoder& encoder) const {
    std::vector<const ET::Shared::Logic::Utils::Serialization::IEncodable*> records;
    records.reserve(Journal.size());
    for (const auto& record : Journal) {
        records.push_back(record.get());
    }
    encoder.EncodeList("Journal", records);
}

std::unique_ptr<AbstractSaveData> JournalContainerSaveData::ReadFile(std::string_view text) {
    JsonReader reader(text);
    // Set before the first Read, so that it applies to the whole text, the members of each record
    // included.
    reader.SetRefuseRepeatedMembers(true);
    const auto unusable = [](const std::string& why) {
        return Ember::FormatException(Ember::Format("Save section \"{0}\" {1}", DefaultSavablePath, why));
    };
    if (!reader.Read() || reader.TokenType() != JsonToken::StartObject) {
        throw unusable("is not a JSON object");
    }
    // Starts with an empty Journal, so a file of just {} reads as an empty journal.
    auto section = std::make_unique<JournalContainerSaveData>();
    const JournalRecordConverter converter;
    reader.Read();
    while (reader.TokenType() == JsonToken::PropertyName) {
        try {
            // Run before the value is touched, so that a refused member is reported with its own
            // place in the text.
            reader.CheckMember();
        } catch (Ember::Exception& error) {
            error.AddContext(Ember::Format("Save section \"{0}\", {1}", DefaultSavablePath, reader.DescribeCurrent(text)));
            throw;
        }
        if (reader.Value() != "Journal") {
            // Skip passes over the value and the Read after it moves to the next member name or
            // the closing brace, which is what the loop condition looks at.
            reader.Skip();  // a member the section does not declare
            reader.Read();
            continue;
        }
        reader.Read();
        if (reader.TokenType() == JsonToken::Null) {
            // A null list counts as an empty one, unlike a null element, which is refused below.
            section->Journal.clear();
        } else if (reader.TokenType() == JsonToken::StartArray) {
            reader.Read();
            // Two records of one Id would be one command twice or two commands in one place.
            std::unordered_set<int64_t> ids;
            for (size_t index = 0; reader.TokenType() != JsonToken::EndArray; ++index) {
                // Where the record starts, described only for a message.
                const size_t start = reader.CurrentToken();
                std::shared_ptr<const Meta::Journal::JournalRecord> record;
                try {
                    record = converter.ReadRecord(reader);
                } catch (Ember::Exception& error) {
                    // The kind stays the reader's; the section, the record and the place go in front:
                    // where the fault is found, or where the record starts when it is whole.
                    const bool whole = reader.TokenType() == JsonToken::EndObject;
                    error.AddContext(Ember::Format(
                        "Save section \"{0}\", journal record [{1}], {2}", DefaultSavablePath, index,
                        whole ? reader.DescribeToken(text, start) : reader.DescribeCurrent(text)));
                    throw;
                }
                // The converter returns null for a JSON null, which must be caught before
                // record->Id is read.
                if (record == nullptr) {
                    throw unusable(Ember::Format("holds a null journal record [{0}]: {1}", index,
                                                 reader.DescribeToken(text, start)));
                }
                if (!ids.insert(record->Id).second) {
                    throw unusable(Ember::Format("has the journal record Id {0} twice: record [{1}] at {2}", record->Id,
                                                 index, reader.DescribeToken(text, start)));
                }
                section->Journal.push_back(std::move(record));
                // ReadRecord leaves the reader on the record's last token; this step reaches the
                // next record or the closing bracket that ends the loop.
                reader.Read();
            }
        } else {
            throw unusable("has a \"Journal\" that is not an array");
        }
        // Steps off the closing bracket or the null, on to the next member name or the end of the
        // object.
        reader.Read();
    }
    return section;
}

// The exact type is compared before the static_cast below, which does no check of its own. An
// empty journal is written as {"Journal":[]}.
std::string JournalContainerSaveData::WriteFile(const AbstractSaveData& section) {
    if (typeid(section) != typeid(JournalContainerSaveData)) {
        throw Ember::ArgumentException(
            Ember::Format("A save section of another type was given to the writer of {0}",
                          Ember::TypeName<JournalContainerSaveData>()));
    }
    boost::json::array journal;
    for (const auto& record : static_cast<const JournalContainerSaveData&>(section).Journal) {
        journal.push_back(Meta::Journal::JsonForm(*record));
    }
    boost::json::object object;
    object["Journal"] = std::move(journal);
    return boost::json::serialize(object);
}

}  // namespace Client
