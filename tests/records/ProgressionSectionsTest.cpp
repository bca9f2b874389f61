// The premium campaign and mode reminder sections: their content enters the state hash, a
// write and a read keep it, and the default files are the fresh sections.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "records/core/SaveDataFile.h"
#include "records/progression/ModeRemindersSaveData.h"
#include "records/progression/PremiumCampaignRewardsServiceSaveData.h"
#include "support/SectionRoundTrip.h"

namespace {

using Meta::Managers::SaveData::PremiumCampaignRewardsServiceSaveData;
using Meta::Managers::SaveData::ModeReminders::ModeReminderGroupData;
using Meta::Managers::SaveData::ModeReminders::ModeRemindersSaveData;
using Meta::Progression::ModeReminderData;
using Meta::Progression::ReminderModeType;
using TestSupport::Hash;
using TestSupport::ReadBack;
namespace File = Meta::Managers::SaveData::SaveDataFile;

// Takes the bare name and adds the folder and the extension, so "modeReminders" opens
// data/SaveData/modeReminders.json under the source root. The stream is not checked after opening:
// a file that can't be opened gives an empty text, and the problem shows up only where the caller
// reads that text.
std::string DefaultFile(const char* name) {
    std::ifstream in(std::string(EMBER_SOURCE_DIR "/data/SaveData/") + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Hashes one filled section, then makes a new filled section for each named change, applies that
// change alone and expects the hash to move. A change must therefore set something other than what
// fill already set. Callers name T explicitly because it can't be deduced from lambdas passed as
// std::function.
template <class T>
void ExpectEveryChangeHashes(const std::function<void(T&)>& fill,
                             const std::vector<std::pair<const char*, std::function<void(T&)>>>& changes) {
    T base;
    fill(base);
    const int32_t filled = Hash(base);
    // Shows that fill itself reaches the hash. If it did not, the comparisons below would start
    // from a section that looks fresh.
    EXPECT_NE(filled, Hash(T()));
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Built again for every change, so that one change can't hide or cause the effect of the
        // next.
        T data;
        fill(data);
        change(data);
        EXPECT_NE(Hash(data), filled);
    }
}

// The claims are made as 1, then 0, out of numeric order, so that a test can tell a list kept in
// claim order from a sorted one.
void FillPremium(PremiumCampaignRewardsServiceSaveData& d) {
    d.CurrentTaskSetKey = "set_a";
    d.IsCurrentTaskSetBought = true;
    d.MarkRewardGathered(1);
    d.MarkRewardGathered(0);
}

// The tests index into this layout: group 0 is the arena with two records, group 1 is Clans with
// none. Adding or moving a group or a record here means changing those indexes too.
void FillReminders(ModeRemindersSaveData& d) {
    ModeReminderGroupData arena(ReminderModeType::ARENA);
    // The first flag is the bubble and the second the hand. The second record has them apart, so
    // the changes to Reminders[1] can turn one off and the other on.
    arena.Reminders = {ModeReminderData(true, true), ModeReminderData(true, false)};
    d.Reminders.push_back(arena);
    d.Reminders.emplace_back(ReminderModeType::Clans);
}

TEST(PremiumCampaignSection, EveryFieldEntersTheHash) {
    ExpectEveryChangeHashes<PremiumCampaignRewardsServiceSaveData>(
        FillPremium, {
                         {"set", [](auto& d) { d.CurrentTaskSetKey = "set_b"; }},
                         {"not bought", [](auto& d) { d.IsCurrentTaskSetBought = false; }},
                         {"another claim", [](auto& d) { d.MarkRewardGathered(2); }},
                     });
}

TEST(PremiumCampaignSection, KeepsItsContentThroughAWriteAndARead) {
    PremiumCampaignRewardsServiceSaveData data;
    FillPremium(data);
    // Reward 1 is already claimed by the fill, and a repeated claim adds nothing: the count stays
    // at 2.
    data.MarkRewardGathered(1);
    EXPECT_EQ(data.GetGatheredRewardsCount(), 2);
    const std::string text = File::Write<PremiumCampaignRewardsServiceSaveData>(data);
    const auto read = ReadBack<PremiumCampaignRewardsServiceSaveData>(text);
    EXPECT_EQ(Hash(*read), Hash(data));
    // The hash is compared above, and this also pins the order: the list comes back as claimed, 1
    // before 0.
    EXPECT_EQ(read->GatheredRewards, (std::vector<int32_t>{1, 0}));
    // A reset must clear every hashed field, since the result is compared with a newly constructed
    // section.
    read->ResetSaveData();
    EXPECT_EQ(Hash(*read), Hash(PremiumCampaignRewardsServiceSaveData()));
    EXPECT_EQ(Hash(*ReadBack<PremiumCampaignRewardsServiceSaveData>(DefaultFile("premiumCampaignRewards"))),
              Hash(PremiumCampaignRewardsServiceSaveData()));
}

TEST(ModeRemindersSection, EveryFieldEntersTheHash) {
    ExpectEveryChangeHashes<ModeRemindersSaveData>(
        FillReminders,
        {
            {"bubble", [](auto& d) { d.Reminders[0].Reminders[1].IsShowBubble = false; }},
            {"hand", [](auto& d) { d.Reminders[0].Reminders[1].IsShowHand = true; }},
            {"mode", [](auto& d) { d.Reminders[1].ReminderModeType = ReminderModeType::Library; }},
            {"removed", [](auto& d) { d.Remove(ReminderModeType::Clans); }},
        });
}

TEST(ModeRemindersSection, KeepsItsContentThroughAWriteAndARead) {
    ModeRemindersSaveData data;
    FillReminders(data);
    const std::string text = File::Write<ModeRemindersSaveData>(data);
    const auto read = ReadBack<ModeRemindersSaveData>(text);
    EXPECT_EQ(Hash(*read), Hash(data));
    // Stops the test here on a wrong size, because the next lines index both groups.
    ASSERT_EQ(read->Reminders.size(), 2u);
    EXPECT_EQ(read->Reminders[1].ReminderModeType, ReminderModeType::Clans);
    EXPECT_EQ(read->Reminders[0].Reminders, data.Reminders[0].Reminders);
    EXPECT_EQ(Hash(*ReadBack<ModeRemindersSaveData>(DefaultFile("modeReminders"))), Hash(ModeRemindersSaveData()));
}

// The journal's reader takes a null element as a record with both flags off, as for every command.
TEST(ModeRemindersSection, ReadsANullRecordAsOneWithoutMarks) {
    // The mode is given as its number. The null comes first and a real record follows, so the test
    // also shows that reading goes on after the null and keeps its place in the list.
    const auto read = ReadBack<ModeRemindersSaveData>(
        R"({"Reminders": [{"ReminderModeType": 1, "Reminders": [null, {"IsShowBubble": true, "IsShowHand": false}]}]})");
    ASSERT_EQ(read->Reminders.size(), 1u);
    EXPECT_EQ(read->Reminders[0].Reminders,
              (std::vector<ModeReminderData>{ModeReminderData(), ModeReminderData(true, false)}));
}

}  // namespace
