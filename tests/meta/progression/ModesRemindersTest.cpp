// The lobby's mode reminders: groups keep the position of their first save, equality is by
// position and flags, and the records handed out are copies.

#include "meta/progression/ModesRemindersManager.h"

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "meta/progression/processors/SaveModesRemindersCommandProcessor.h"
#include "records/progression/ModeRemindersSaveData.h"
#include "records/progression/ProgressionCommands.h"

namespace {

using Meta::CommandProcessor::Commands::ModeReminders::SaveModesRemindersCommand;
using Meta::Managers::ModesRemindersManager;
using Meta::Managers::SaveData::ModeReminders::ModeRemindersSaveData;
using Meta::Progression::ModeReminderData;
using Meta::Progression::ReminderModeType;
using List = std::vector<ModeReminderData>;

// Manager() works on the same section that Data() returns, so the tests can compare what the
// manager reports with what is stored.
struct Reminders : ProgressionTesting::Progression {
    ModesRemindersManager& Manager() { return Get<ModesRemindersManager>(); }
    ModeRemindersSaveData& Data() { return Section<ModeRemindersSaveData>(); }
};

// A later save replaces the group's whole list in place: ARENA goes from two records to one and
// stays at index 0. An empty list still creates a group, so Clans takes index 1, while Library was
// never saved and gives -1.
TEST(ModesReminders, GroupsKeepThePositionOfTheirFirstSave) {
    Reminders w;
    w.Manager().SaveReminders(ReminderModeType::ARENA, {ModeReminderData(true, true), ModeReminderData(true, false)});
    ASSERT_EQ(w.Data().Reminders.size(), 1U);
    EXPECT_EQ(w.Manager().GetModeIndex(ReminderModeType::ARENA), 0);
    w.Manager().SaveReminders(ReminderModeType::Clans, {});
    EXPECT_EQ(w.Manager().GetModeIndex(ReminderModeType::Clans), 1);
    w.Manager().SaveReminders(ReminderModeType::ARENA, {ModeReminderData(false, false)});
    EXPECT_EQ(w.Manager().GetModeIndex(ReminderModeType::ARENA), 0);
    EXPECT_EQ(w.Manager().GetModeIndex(ReminderModeType::Library), -1);
    EXPECT_EQ(w.Data().Reminders[0].Reminders, List{ModeReminderData(false, false)});
    EXPECT_EQ(w.Data().Reminders.size(), 2U);
}

// A group that was never saved equals nothing, not even an empty list; once an empty list is
// saved, the same comparison holds.
TEST(ModesReminders, EqualityNeedsASavedGroupAndTheSameFlagsInOrder) {
    Reminders w;
    EXPECT_FALSE(w.Manager().IsRemindersEquals(ReminderModeType::ARENA, {}));
    w.Manager().SaveReminders(ReminderModeType::ARENA, {});
    EXPECT_TRUE(w.Manager().IsRemindersEquals(ReminderModeType::ARENA, {}));
    // The two records mirror each other, so swapping them keeps the same set of flags and only the
    // order can make the comparison fail.
    const List saved{ModeReminderData(true, false), ModeReminderData(false, true)};
    w.Manager().SaveReminders(ReminderModeType::ARENA, saved);
    EXPECT_TRUE(w.Manager().IsRemindersEquals(ReminderModeType::ARENA, saved));
    EXPECT_FALSE(w.Manager().IsRemindersEquals(ReminderModeType::ARENA, {saved[1], saved[0]}));
    EXPECT_FALSE(w.Manager().IsRemindersEquals(ReminderModeType::ARENA, {saved[0]}));
    EXPECT_FALSE(w.Manager().IsRemindersEquals(ReminderModeType::ARENA, {}));
}

// The command goes straight to its processor, which shares the fixture's locator and so writes the
// section read below. Boss is saved first and therefore comes first, and ARENA is listed although
// its list is empty.
TEST(ModesReminders, HandedOutRecordsAreCopiesAndTheCommandSaves) {
    Reminders w;
    Meta::CommandProcessor::Commands::ModeReminders::SaveModesRemindersCommandProcessor processor;
    processor.Initialize(w.locator);
    processor.Process(SaveModesRemindersCommand(ReminderModeType::Boss, {ModeReminderData(true, true)}));
    processor.Process(SaveModesRemindersCommand(ReminderModeType::ARENA, {}));
    auto copies = w.Manager().GetReminders();
    ASSERT_EQ(copies.size(), 2U);
    EXPECT_EQ(copies[0].first, ReminderModeType::Boss);
    EXPECT_EQ(copies[1].first, ReminderModeType::ARENA);
    // Changes a record inside the returned list. The section has to keep its own flag, which means
    // the inner lists are copied as well as the outer one.
    copies[0].second[0].IsShowHand = false;
    EXPECT_TRUE(w.Data().Reminders[0].Reminders[0].IsShowHand);
    EXPECT_TRUE(w.Manager().IsRemindersEquals(ReminderModeType::Boss, {ModeReminderData(true, true)}));
}

}  // namespace
