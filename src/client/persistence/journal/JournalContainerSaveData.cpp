#include "client/persistence/journal/JournalContainerSaveData.h"

#include <boost/json.hpp>

#include <typeinfo>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/persistence/journal/JournalRecordConverter.h"
#include "math/JsonReader.h"
#include "records/core/JournalRecordJson.h"

namespace Client {

using JsonConverters::JsonReader;
using JsonConverters::JsonToken;
using Meta::Managers::SaveData::AbstractSaveData;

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
    reader.SetRefuseRepeatedMembers(true);
    const auto unusable = [](const std::string& why) {
        return Ember::FormatException(Ember::Format("Save section \"{0}\" {1}", DefaultSavablePath, why));
    };
    if (!reader.Read() || reader.TokenType() != JsonToken::StartObject) {
        throw unusable("is not a JSON object");
    }
    auto section = std::make_unique<JournalContainerSaveData>();
    const JournalRecordConverter converter;
    reader.Read();
    while (reader.TokenType() == JsonToken::PropertyName) {
        reader.CheckMember();
        if (reader.Value() != "Journal") {
            reader.Skip();  // a member the section does not declare
            reader.Read();
            continue;
        }
        reader.Read();
        if (reader.TokenType() == JsonToken::Null) {
            section->Journal.clear();
        } else if (reader.TokenType() == JsonToken::StartArray) {
            reader.Read();
            while (reader.TokenType() != JsonToken::EndArray) {
                auto record = converter.ReadRecord(reader);
                if (record == nullptr) {
                    throw unusable("holds a null journal record");
                }
                section->Journal.push_back(std::move(record));
                reader.Read();
            }
        } else {
            throw unusable("has a \"Journal\" that is not an array");
        }
        reader.Read();
    }
    return section;
}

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
