/*
 * Checks that the state hash follows the economy's saved content and nothing is lost on the way
 * through the save format. Changes are made through the reward and wallet services or by writing a
 * section directly, and the full hash is then compared with one rebuilt from re-read sections.
 * Further tests hash single sections, and compare the shipped default files with newly created
 * sections. Each test builds its own state, so none depends on another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EconomyFixture.h"
#include "records/MetaSaveDataList.h"
#include "records/economy/NamedRewardsSaveData.h"
#include "records/economy/RewardManagerSaveData.h"
#include "records/serialization/HashEncoder.h"

namespace {

using EconomyTesting::Economy;
using EconomyTesting::kNow;
using Meta::Managers::SaveData::MetaSaveDataList;
using Meta::Utils::Serialization::HashEncoder;

// The full hash of a state read back from this one's saved files.
int32_t ReloadedHash(Economy& e) {
    // Summed unsigned because the total may pass 32 bits: unsigned addition wraps, where signed
    // overflow would be undefined.
    uint32_t sum = 0;
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        const auto* section = e.provider->Get(type.Type);
        const auto reloaded = type.Read(type.Write(*section));
        // A new encoder for each section keeps the sum a total of independent section hashes.
        HashEncoder encoder;
        sum += static_cast<uint32_t>(encoder.CalcHash(*reloaded));
    }
    return static_cast<int32_t>(sum);
}

TEST(WalletStateHash, ChangesMoveTheHashAndSurviveASaveAndReload) {
    Economy e;
    auto hash = e.locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>();
    e.Time().InitializeSystem();
    e.clock->SetTimestamp(kNow + 700);
    const int32_t start = hash->GetFullStateHash();
    EXPECT_EQ(ReloadedHash(e), start);

    e.Rewards().AddCurrencyDelayed(e.Currency("keys"), 6, nullptr,
                                   Meta::Economy::CurrencyChangeInfo(std::string("bank"), std::string("offer")));
    const int32_t granted = hash->GetFullStateHash();
    EXPECT_NE(granted, start);
    // 700 s at 300 s a unit have generated 2 of at most 4 keys, so 2 of the 6 fill that part and 4
    // are saved.
    EXPECT_EQ(e.Saved("keys"), 4);
    EXPECT_EQ(ReloadedHash(e), granted);

    // No gold is held, so the spend is refused, and a refusal must leave the hash where it was.
    EXPECT_FALSE(e.Wallet().Spend(e.Currency("gold"), 1, nullptr));
    EXPECT_EQ(hash->GetFullStateHash(), granted);

    // Both sections are written directly, past the services, so the hash has to be computed from
    // current content and not from notifications.
    e.Section<Meta::Managers::SaveData::NamedRewardsSaveData>().RegisteredRewards.push_back("born");
    e.Section<Meta::Managers::SaveData::Reward::RewardManagerSaveData>().Entries.push_back(
        std::make_shared<Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency>(
            nullptr, "gold", 3, nullptr, Meta::Economy::CurrencyChangeInfo(std::string("bank"), std::nullopt)));
    const int32_t withEntries = hash->GetFullStateHash();
    EXPECT_NE(withEntries, granted);
    EXPECT_EQ(ReloadedHash(e), withEntries);
}

TEST(WalletStateHash, SectionsEncodeTheirContent) {
    Economy e;
    HashEncoder encoder;
    auto& player = e.Section<Meta::Managers::SaveData::PlayerData>();
    const int32_t empty = encoder.CalcHash(player);
    e.Saved("gold") = 5;
    EXPECT_NE(encoder.CalcHash(player), empty);

    auto& time = e.WalletTime();
    const int32_t noTimes = encoder.CalcHash(time);
    time.SetGenerationTs("keys", 10);
    const int32_t ten = encoder.CalcHash(time);
    // Going from 10 to 11 under the same key shows that the value is hashed, not just the key's
    // presence.
    time.SetGenerationTs("keys", 11);
    EXPECT_NE(ten, noTimes);
    EXPECT_NE(encoder.CalcHash(time), ten);
}

}  // namespace

namespace {

TEST(WalletStateHash, TheNewPlayerDefaultsReadAsFreshSections) {
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        const std::string name(type.Entry.SavablePath);
        if (name != "player" && name != "playerWalletTime" && name != "rewardManager" && name != "namedRewards") {
            continue;
        }
        SCOPED_TRACE(name);
        std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/" + name + ".json");
        // A missing file ends the whole test here, so sections after it go unchecked in that run.
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        HashEncoder encoder;
        // One encoder hashes both sides, so the equality also needs CalcHash to carry nothing over
        // between calls.
        EXPECT_EQ(encoder.CalcHash(*type.Read(text.str())), encoder.CalcHash(*type.Create()));
    }
}

}  // namespace
