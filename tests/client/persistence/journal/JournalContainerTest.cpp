// The stored journal: the record reader over the token stream, the section's file form and
// state-hash encoding, and the locked container over the section's own list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/journal/JournalRecordConverter.h"
#include "math/JsonReader.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "records/MetaSaveDataList.h"
#include "records/serialization/JsonEncoder.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using RecordPtr = std::shared_ptr<const JournalRecord>;

// Moves the reader onto the first token before handing it over, because ReadRecord starts from the
// token the reader stands on. Text that is not an object then fails with that token named in the
// message.
RecordPtr Read(const std::string& text) {
    JsonConverters::JsonReader reader(text);
    reader.Read();
    return JournalRecordConverter().ReadRecord(reader);
}

// Builds a record without a state hash. The command type and data are fixed so that a test varies
// only Id and time, and the data is real JSON because the section refuses a record whose
// CommandData does not parse.
RecordPtr Plain(int64_t id, int64_t timestamp = 100) {
    return std::make_shared<const JournalRecord>(id, timestamp, "Cmd", R"({"a":1})");
}
// The hash comes before the timestamp here, while the record's own constructor takes the timestamp
// first. Extended(11, 3, 600) is therefore hash 3 at time 600.
RecordPtr Extended(int64_t id, int32_t hash, int64_t timestamp = 100) {
    return std::make_shared<const JournalRecordExtended>(id, timestamp, hash, "Cmd", R"({"a":1})");
}

// Tells the two kinds of record apart by their runtime type. It gives null for a plain record and
// for an empty pointer, and the result is borrowed from the shared pointer passed in.
const JournalRecordExtended* AsExtended(const RecordPtr& record) {
    return dynamic_cast<const JournalRecordExtended*>(record.get());
}

// Compares field by field, since two separately built records never share an address. A failed
// ASSERT leaves only this helper, so the calling test goes on to its next line.
void ExpectSame(const RecordPtr& actual, const RecordPtr& expected) {
    ASSERT_TRUE(actual);
    EXPECT_EQ(actual->Id, expected->Id);
    EXPECT_EQ(actual->Timestamp, expected->Timestamp);
    EXPECT_EQ(actual->CommandType, expected->CommandType);
    EXPECT_EQ(actual->CommandData, expected->CommandData);
    // The kinds must agree before the hash is looked at. If only the expected record were
    // extended, the cast of the actual one would be null and the next block would dereference it.
    ASSERT_EQ(AsExtended(actual) != nullptr, AsExtended(expected) != nullptr);
    if (AsExtended(expected)) {
        EXPECT_EQ(AsExtended(actual)->StateHash, AsExtended(expected)->StateHash);
    }
}

TEST(JournalRecordConverterTest, StateHashMakesAnExtendedRecordWhereverItStands) {
    // The hash stands last, first and in the middle, so the reader cannot settle the record's kind
    // from the first member. The third text also has a fractional time, where 1700000000.9 must
    // come out as 1700000000.
    const char* texts[] = {
        R"({"Id":1,"Timestamp":1700000000,"CommandType":"A","CommandData":"{}","StateHash":5})",
        R"({"StateHash":5,"Id":1,"Timestamp":1700000000,"CommandType":"A","CommandData":"{}"})",
        R"({"Id":1,"StateHash":5,"Timestamp":1700000000.9,"CommandType":"A","CommandData":"{}"})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ExpectSame(Read(text), std::make_shared<const JournalRecordExtended>(1, 1700000000, 5, "A", "{}"));
    }
    // Without a StateHash the result is a plain record. The fraction is cut towards zero, so -7.9
    // gives -7 and not the -8 that rounding down would give.
    ExpectSame(Read(R"({"Id":-3,"Timestamp":-7.9,"CommandType":"B","CommandData":"7"})"),
               std::make_shared<const JournalRecord>(-3, -7, "B", "7"));
    // A JSON null is a valid answer for the converter alone and gives an empty pointer. The
    // section is stricter and refuses a null inside its list.
    EXPECT_EQ(Read("null"), nullptr);
}

TEST(JournalRecordConverterTest, UnusableRecordsFailWithTheirMessages) {
    try {
        // An unknown member stops the read instead of being skipped, and it has its own exception
        // type, which the section test below expects to see again.
        Read(R"({"Id":1,"Name":"x"})");
        ADD_FAILURE() << "no failure";
    } catch (const Ember::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Unknown property Name");
    }
    try {
        // Used directly, the converter reports a member repeated straight after itself as a
        // possible loop. The same repeat read through the section is reported as a duplicate
        // member with its position.
        Read(R"({"Id":1,"Id":2})");
        ADD_FAILURE() << "no failure";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(),
                     "Failed to read type 'JournalRecord'. Possible loop when reading property 'Id'");
    }
    // The message names the kind of token found and then its text in angle brackets. A number
    // gives 'Integer' <7>, while the start of an array has no text and gives empty brackets.
    const struct {
        const char* Text;
        const char* Message;
    } notObjects[] = {
        {"[1]", "Failed to read type 'JournalRecord'. Expected object start, got 'StartArray' <>"},
        {"7", "Failed to read type 'JournalRecord'. Expected object start, got 'Integer' <7>"},
        {R"("a")", "Failed to read type 'JournalRecord'. Expected object start, got 'String' <a>"},
    };
    for (const auto& c : notObjects) {
        SCOPED_TRACE(c.Text);
        try {
            Read(c.Text);
            ADD_FAILURE() << "no failure";
        } catch (const Ember::Exception& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    // Nulls where a number belongs, a 32-bit Id or hash out of range, texts of the wrong kind.
    const char* bad[] = {
        R"({"Id":null})",       R"({"Timestamp":null})", R"({"StateHash":null})",
        R"({"Id":2147483648})", R"({"Id":-2147483649})", R"({"StateHash":4294967296})",
        R"({"Id":1.5})",        R"({"CommandType":3})",  R"({"CommandData":null})",
        R"({"Timestamp":"1"})",
    };
    // The Id limits are tested one step outside each end of the signed 32-bit range, 2147483647
    // and -2147483648. The value 1.5 shows that Id does not drop a fraction as Timestamp does.
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Read(text), Ember::Exception);
    }
}

// Holds the description through which the tests write and read the section without naming its
// class at each call. The static is built on the first call and then shared, so returning a
// reference is enough.
const Meta::Managers::SaveData::SaveDataType& SectionType() {
    static const auto type = Meta::Managers::SaveData::SaveDataType::Of<JournalContainerSaveData>();
    return type;
}

TEST(JournalContainerSaveDataTest, FileFormKeepsPlainAndExtendedRecords) {
    JournalContainerSaveData section;
    section.Journal = {Plain(1, 1700000000), Extended(2, -9), Plain(3)};
    // CommandData is written as a JSON string and not as a nested object, hence the escaped quotes
    // in the expected text. StateHash comes last and appears only for the extended record.
    const std::string text = SectionType().Write(section);
    EXPECT_EQ(text,
              R"({"Journal":[{"Id":1,"Timestamp":1700000000,"CommandType":"Cmd","CommandData":"{\"a\":1}"},)"
              R"({"Id":2,"Timestamp":100,"CommandType":"Cmd","CommandData":"{\"a\":1}","StateHash":-9},)"
              R"({"Id":3,"Timestamp":100,"CommandType":"Cmd","CommandData":"{\"a\":1}"}]})");
    const auto read = SectionType().Read(text);
    ASSERT_TRUE(read);
    // Read returns the section through a base type, and the reference cast throws if the real type
    // is another. The list is borrowed from the object in read, which has to stay alive through
    // the loop.
    const auto& journal = dynamic_cast<const JournalContainerSaveData&>(*read).Journal;
    // Stops the test on a different length, because the loop indexes both lists with the same
    // counter.
    ASSERT_EQ(journal.size(), section.Journal.size());
    for (size_t i = 0; i < journal.size(); ++i) {
        ExpectSame(journal[i], section.Journal[i]);
    }
    // Writing what was read must give the same text again, so a load followed by a save does not
    // change the stored form.
    EXPECT_EQ(SectionType().Write(*read), text);
}

TEST(JournalContainerSaveDataTest, AnUnusableRecordFailsTheWholeSection) {
    // The first record is acceptable, yet nothing is returned once the second one fails. The
    // converter's exception type also survives the trip through the section reader.
    EXPECT_THROW(SectionType().Read(R"({"Journal":[{"Id":1,"CommandData":"{}"},{"Id":2,"Name":"x"}]})"),
                 Ember::NotImplementedException);
    // A record must say its place, and carry a command a reader takes; one place holds one record.
    const struct {
        const char* Text;
        const char* Message;
    } refused[] = {
        {R"({"Journal":[{"Id":1,"CommandData":"{}"},{"CommandType":"A","CommandData":"{}"}]})",
         R"(Save section "SaveData/journalSaveData", journal record [1], line 1, column 41, member Journal[1]: )"
         R"(Journal record has no "Id")"},
        {R"({"Journal":[{"Id":1,"CommandData":"x"}]})",
         R"(Save section "SaveData/journalSaveData", journal record [0], line 1, column 13, member Journal[0]: )"
         R"(Journal record 1: "CommandData" is not JSON: line 1, column 1: syntax error)"},
        {R"({"Journal":[{"Id":1}]})",
         R"(Journal record 1: "CommandData" is not JSON: line 1, column 1: incomplete JSON)"},
        {R"({"Journal":[{"Id":1,"CommandData":"{}"},{"Id":1,"CommandData":"{}"}]})",
         R"(Save section "SaveData/journalSaveData" has the journal record Id 1 twice: record [1] at line 1, )"
         R"(column 41, member Journal[1])"},
        {R"({"Journal":[{"Id":1,"CommandData":"{}","Id":2}]})",
         R"(Save section "SaveData/journalSaveData", journal record [0], line 1, column 43, member Journal[0].Id: )"
         R"(duplicate member)"},
        // Twice in a row too: a repeat, not a loop.
        {R"({"Journal":[{"Id":1,"Id":2,"CommandData":"{}"}]})",
         R"(Save section "SaveData/journalSaveData", journal record [0], line 1, column 24, member Journal[0].Id: )"
         R"(duplicate member)"},
        // The section's own member repeated says where.
        {R"({"Journal":[],"Journal":[]})",
         R"(Save section "SaveData/journalSaveData", line 1, column 23, member Journal: duplicate member)"},
    };
    // Columns count from 1. The opening {"Journal":[ takes 12 characters, so record [0] starts at
    // 13; that record is 27 characters long and a comma follows at 40, which puts record [1] at
    // 41. For a repeated member the column is that of the closing quote of its second name.
    for (const auto& c : refused) {
        try {
            SectionType().Read(c.Text);
            ADD_FAILURE() << c.Text;
        } catch (const Ember::Exception& e) {
            // Looks for a fragment and not the whole message, so a row may give only the part that
            // matters to it. The row without CommandData shows that a missing command is treated
            // like empty text, which is incomplete JSON.
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Text << "\n" << e.what();
        }
    }
    // The remaining cases break the shape around the records: a null entry, an object in place of
    // the list, an array in place of the section, and text that ends too early.
    EXPECT_THROW(SectionType().Read(R"({"Journal":[null]})"), Ember::FormatException);
    EXPECT_THROW(SectionType().Read(R"({"Journal":{}})"), Ember::FormatException);
    EXPECT_THROW(SectionType().Read(R"([])"), Ember::FormatException);
    EXPECT_THROW(SectionType().Read(R"({"Journal":[)"), Ember::FormatException);
}

TEST(JournalContainerSaveDataTest, StateHashEncodingHoldsTheListUnderJournal) {
    JournalContainerSaveData section;
    section.Journal = {Plain(1), Extended(2, 5)};
    boost::json::object document;
    Meta::Utils::Serialization::JsonEncoder encoder(document);
    // The encoder writes into the document it was given by reference, so the result is read from
    // there and not from a return value.
    section.Serialize(encoder);
    ASSERT_TRUE(document.contains("Journal"));
    const auto& list = document.at("Journal").as_array();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].as_object().at("Id").to_number<int64_t>(), 1);
    // A plain record has no StateHash member at all, not one holding null or zero. The two kinds
    // therefore encode differently even when an extended record's hash is 0.
    EXPECT_FALSE(list[0].as_object().contains("StateHash"));
    EXPECT_EQ(list[1].as_object().at("StateHash").to_number<int32_t>(), 5);
}

// Puts a container over a section that the test can also reach directly. A change made through the
// container can be checked in the section's list, and a list set in the section can be worked on
// through the container.
class JournalContainerTest : public testing::Test {
protected:
    void SetUp() override {
        auto section = std::make_unique<JournalContainerSaveData>();
        // The raw pointer is taken before the move, because the unique pointer is empty
        // afterwards. The provider then owns the section.
        section_ = section.get();
        provider_->Add(std::move(section));
        locator_.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider_);
        locator_.Register<JournalContainer>(container_);
        ASSERT_EQ(locator_.GetInstance<JournalContainer>(), container_);
        // Comes last because Initialize looks up the section through the provider registered above
        // and throws when it is not there.
        container_->Initialize(locator_);
    }
    // Lists the Ids front to back from a copy of the journal, which lets a test compare both
    // content and order in one step.
    std::vector<int64_t> Ids() const {
        std::vector<int64_t> ids;
        for (const auto& record : container_->CopyJournal()) {
            ids.push_back(record->Id);
        }
        return ids;
    }

    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider_ =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    // Borrowed from the provider and usable only while the provider keeps the section.
    JournalContainerSaveData* section_ = nullptr;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<JournalContainer> container_ = std::make_shared<JournalContainer>();
};

TEST_F(JournalContainerTest, AnEmptyJournalAnswersItsBounds) {
    // The two bounds are neutral for comparisons: no timestamp is later than the largest value,
    // and no index is lower than the smallest one. Callers need HasRecords to tell these answers
    // from real ones.
    EXPECT_EQ(container_->FirstRecordTimestamp(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(container_->LastRecordIndex(), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(container_->HasRecords());
    EXPECT_TRUE(container_->CopyJournal().empty());
    // Removing and downgrading must accept an empty list, as neither has a first record to look
    // at.
    container_->RemoveRecords(5);
    container_->Downgrade();
    EXPECT_FALSE(container_->HasRecords());
}

TEST_F(JournalContainerTest, RecordsGoIntoTheSectionsOwnList) {
    container_->AddToJournal(Plain(10, 500));
    container_->AddToJournal(Extended(11, 3, 600));
    // Checked through the section's own pointer, without any save or flush in between. The
    // container must append to that list and not to a private copy.
    ASSERT_EQ(section_->Journal.size(), 2U);
    EXPECT_EQ(section_->Journal[1]->Id, 11);
    // The time comes from the front of the list and the index from the back, so records 10 at 500
    // and 11 at 600 answer 500 and 11.
    EXPECT_EQ(container_->FirstRecordTimestamp(), 500);
    EXPECT_EQ(container_->LastRecordIndex(), 11);
    EXPECT_TRUE(container_->HasRecords());
    // A null record is refused before the list is touched, which the unchanged size on the next
    // line confirms. The code that walks the list dereferences its entries without a check.
    EXPECT_THROW(container_->AddToJournal(nullptr), Ember::ArgumentNullException);
    EXPECT_EQ(section_->Journal.size(), 2U);
}

TEST_F(JournalContainerTest, RemoveRecordsDropsOnlyTheConfirmedFront) {
    // The limit is inclusive: with 10, 11 and 12 stored, confirming 11 removes 10 and 11 and
    // leaves 12. A limit below the first Id removes nothing, and one beyond the last Id empties
    // the list.
    const struct {
        int64_t Last;
        std::vector<int64_t> Left;
    } cases[] = {
        {9, {10, 11, 12}}, {-1, {10, 11, 12}}, {10, {11, 12}}, {11, {12}}, {12, {}}, {99, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Last);
        // Each case starts by replacing the whole list in the section. The container sees the new
        // records because it works on that same list.
        section_->Journal = {Plain(10), Plain(11), Plain(12)};
        container_->RemoveRecords(c.Last);
        EXPECT_EQ(Ids(), c.Left);
    }
}

TEST_F(JournalContainerTest, DowngradeReplacesExtendedRecordsInPlace) {
    const auto plain = Plain(1, 7);
    container_->AddToJournal(plain);
    container_->AddToJournal(Extended(2, 42, 8));
    container_->AddToJournal(Plain(3, 9));
    container_->Downgrade();
    const auto journal = container_->CopyJournal();
    ASSERT_EQ(journal.size(), 3U);
    // Compares the pointers, so the plain record must be the very same object and not an equal
    // copy.
    EXPECT_EQ(journal[0], plain);  // plain records are left alone
    for (const auto& record : journal) {
        EXPECT_EQ(AsExtended(record), nullptr);
    }
    // Only the hash is lost. Id 2, time 8 and the command are carried over, and the new record
    // keeps its place between the other two.
    ExpectSame(journal[1], std::make_shared<const JournalRecord>(2, 8, "Cmd", R"({"a":1})"));
    // The section and the copied journal point to the same new record, so the replacement was made
    // in the stored list and not only in the copy handed out.
    EXPECT_EQ(section_->Journal[1], journal[1]);
}

TEST(JournalContainerInitTest, NeedsTheLoadedSection) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>());
    JournalContainer container;
    // The provider is registered but holds no journal section. Initialize must fail here and not
    // start with an empty journal that nothing would save.
    EXPECT_THROW(container.Initialize(locator), Ember::KeyNotFoundException);
}

}  // namespace
}  // namespace Client
