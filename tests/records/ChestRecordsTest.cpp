/*
 * Checks the JSON text and the content hash of small chest records: the pick command with its
 * card, the saved drop and the drop set. Records are written to JSON and compared with exact text,
 * read back from literals, or hashed in pairs that differ in content.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "records/RecordJson.h"
#include "records/economy/ChestDropSet.h"
#include "records/economy/ChestProcessorSave.h"
#include "records/economy/EconomyCommands.h"
#include "records/economy/LuckyCardMeta.h"
#include "records/serialization/HashEncoder.h"

namespace {

namespace Json = Meta::Records::Json;
using Meta::CommandProcessor::Commands::LuckyChest::LuckyChestPickCommand;
using Meta::Economy::ChestDropSet;
using Meta::Economy::ChestProcessorSave;
using Meta::Economy::LuckyCardMeta;
using Meta::Utils::Serialization::HashEncoder;

TEST(ChestRecords, ThePickCommandCarriesTheCardsFactionUnderItsOwnNames) {
    const LuckyChestPickCommand pick(2, LuckyCardMeta(std::string("north")));
    EXPECT_EQ(boost::json::serialize(Json::ToJsonObject(pick)),
              R"({"Option":2,"LuckyCardMeat":{"FactionKey":"north"}})");
    // The empty card still writes its FactionKey, as null, so the member is not left out.
    EXPECT_EQ(boost::json::serialize(Json::ToJsonObject(LuckyChestPickCommand(0, LuckyCardMeta::Empty()))),
              R"({"Option":0,"LuckyCardMeat":{"FactionKey":null}})");

    LuckyChestPickCommand read;
    // The unknown member "X" must be skipped without an error.
    Json::FromJsonObject(boost::json::parse(R"({"Option":1,"LuckyCardMeat":{"FactionKey":"south","X":1}})"), read,
                         "command");
    EXPECT_EQ(read.Option, 1);
    EXPECT_EQ(read.LuckyCardMeat.FactionKey, "south");
    LuckyChestPickCommand none;
    Json::FromJsonObject(boost::json::parse(R"({"Option":1,"LuckyCardMeat":{}})"), none, "command");
    // A card object without members keeps the default, which equals Empty().
    EXPECT_EQ(none.LuckyCardMeat, LuckyCardMeta::Empty());
    // Comparing addresses shows that Empty() returns a reference to one shared object, not a new
    // card.
    EXPECT_EQ(&LuckyCardMeta::Empty(), &LuckyCardMeta::Empty());
}

TEST(ChestRecords, TheSavedDropAndTheDropSetHashTheirContent) {
    HashEncoder encoder;
    const ChestProcessorSave save(3, {"footman_1", "archer_2"});
    // One encoder serves all the hashes, so a call must not depend on the calls before it.
    const int32_t base = encoder.CalcHash(save);
    EXPECT_NE(encoder.CalcHash(ChestProcessorSave(2, {"footman_1", "archer_2"})), base);
    EXPECT_NE(encoder.CalcHash(ChestProcessorSave(3, {"footman_1"})), base);
    EXPECT_EQ(boost::json::serialize(Json::ToJsonObject(save)),
              R"({"TotalNumber":3,"TroopsLevels":["footman_1","archer_2"]})");
    ChestProcessorSave read;
    Json::FromJsonObject(boost::json::parse(R"({"TotalNumber":3,"TroopsLevels":["footman_1","archer_2"]})"), read,
                         "save");
    EXPECT_EQ(read, save);

    const ChestDropSet free("mage_1", std::nullopt, 0);
    const ChestDropSet emptyKey("mage_1", std::string(), 0);
    // An absent currency key and a present but empty one count as different content.
    EXPECT_NE(encoder.CalcHash(free), encoder.CalcHash(emptyKey));
    EXPECT_NE(encoder.CalcHash(ChestDropSet("mage_1", std::string("gems"), 10)), encoder.CalcHash(free));
    EXPECT_EQ(ChestDropSet("mage_1", std::string("gems"), 10).ToString(),
              "TroopsConfigKey: mage_1, CurrencyConfigKey: gems, CurrencyAmount: 10");
}

}  // namespace
