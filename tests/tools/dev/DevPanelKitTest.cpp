// What the developer panels share: switches, numbers, names, and the one road to the player's
// state, which the client command processor closes without the handshake's grant.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SquadCardMeta.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceLocator.h"
#include "meta/progression/LevelService.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/JournalExceptions.h"
#include "platform/DevicePreferences.h"
#include "records/cheats/CheatCommands.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "support/HeadlessEngineFixture.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools::Tests {
namespace {

using Meta::CommandProcessor::Commands::Cheats::CheatsSetLevelCommand;
namespace Cheats = Meta::CommandProcessor::Commands::Cheats;

// Gives each test its own preferences file in the temporary folder, so a switch that was not
// written is really absent. The previous preferences are kept and put back, because the installed
// ones are shared by the process.
class DevPanelKitTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        preferences_ = std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json");
        previous_ = Platform::Preferences::Install(preferences_);
    }
    void TearDown() override {
        // Restored before the base teardown, so later code in the process does not keep using this
        // test's file.
        Platform::Preferences::Install(previous_);
        HeadlessEngineFixture::TearDown();
    }
    std::shared_ptr<Platform::IPreferences> preferences_;
    std::shared_ptr<Platform::IPreferences> previous_;
};

TEST_F(DevPanelKitTest, SwitchesAreStoredAsOneAndZeroUnderPanelUnderscoreSwitch) {
    EXPECT_EQ(DevPanelKit::SwitchKey("UICheatsTestBattle", "HP"), "UICheatsTestBattle_HP");
    EXPECT_FALSE(DevPanelKit::ReadSwitch("UICheatsTestBattle", "HP"));  // absent is off
    DevPanelKit::WriteSwitch("UICheatsTestBattle", "HP", true);
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_HP"), "1");
    EXPECT_TRUE(DevPanelKit::ReadSwitch("UICheatsTestBattle", "HP"));
    // Switching off stores "0" and does not remove the key. Reading gives false for both an absent
    // key and "0", so only the stored string tells the two apart.
    DevPanelKit::WriteSwitch("UICheatsTestBattle", "HP", false);
    EXPECT_EQ(preferences_->GetString("UICheatsTestBattle_HP"), "0");
    EXPECT_FALSE(DevPanelKit::ReadSwitch("UICheatsTestBattle", "HP"));
}

// Covers both forms of the parser: ParseDecimal throws, and the Try forms return false and leave
// the output alone. Only a sign and digits count as a decimal; spaces, fractions and hexadecimal
// are refused.
TEST(DevPanelKitNumbers, DecimalsParseStrictly) {
    EXPECT_EQ(DevPanelKit::ParseDecimal("12"), 12);
    EXPECT_EQ(DevPanelKit::ParseDecimal("-7"), -7);
    EXPECT_EQ(DevPanelKit::ParseDecimal("+3"), 3);
    // The smallest int32 is a case of its own, since its magnitude 2147483648 does not fit a
    // positive int32. Collecting the digits as a positive int32 and negating at the end would lose
    // it.
    EXPECT_EQ(DevPanelKit::ParseDecimal("-2147483648"), INT32_MIN);
    for (const char* bad : {"12x", "", "1 2", " 5", "-", "1.5", "0x10"}) {
        EXPECT_THROW(DevPanelKit::ParseDecimal(bad), Ember::FormatException) << bad;
    }
    // One above the largest int32, 2147483647. The text is well formed, so the error is an
    // overflow and not a format error, and callers can tell the two apart.
    EXPECT_THROW(DevPanelKit::ParseDecimal("2147483648"), Ember::OverflowException);
    int32_t parsed = 0;
    EXPECT_TRUE(DevPanelKit::TryParseDecimal("-12", parsed));
    EXPECT_EQ(parsed, -12);
    EXPECT_FALSE(DevPanelKit::TryParseDecimal("12x", parsed));
    EXPECT_FALSE(DevPanelKit::TryParseDecimal("2147483648", parsed));
    // Still the -12 of the last success: neither the malformed text nor the overflowing one wrote
    // to the output.
    EXPECT_EQ(parsed, -12);

    float value = 0.0f;
    EXPECT_TRUE(DevPanelKit::TryParseNumber("250", value));
    // Exact comparison is fine here because 250, -5 and 2.5 have exact float values.
    EXPECT_EQ(value, 250.0f);
    EXPECT_TRUE(DevPanelKit::TryParseNumber("-5", value));
    EXPECT_EQ(value, -5.0f);
    EXPECT_TRUE(DevPanelKit::TryParseNumber("2.5", value));
    EXPECT_EQ(value, 2.5f);
    // "nan" is in the list because the C library's float parsing accepts it, while a panel's
    // number field must not.
    for (const char* bad : {"abc", "", "1 2", "nan", "5x"}) {
        // The value is set again in each round, so a write by one bad text cannot hide behind the
        // next.
        value = 42.0f;
        EXPECT_FALSE(DevPanelKit::TryParseNumber(bad, value)) << bad;
        EXPECT_EQ(value, 42.0f);
    }
}

// Fixes the rounding of displayed numbers. A formatter that rounds ties to even would print 2.5 as
// "2" and 0.125 as "0.12"; here both go away from zero, to "3" and "0.13".
TEST(DevPanelKitNumbers, FixedDecimalsRoundExactTiesAwayFromZero) {
    struct Case {
        double value;
        int32_t decimals;
        const char* text;
    };
    // Only values that are exact in binary can be real ties, such as 0.125, 1.25 and 99.5. The
    // other rows cover a carry into a new digit (99.5 to "100"), a small negative that must not
    // print as "-0.00", and padding with zeros (12.0 to "12.0").
    const Case cases[]{
        {0.125, 2, "0.13"}, {2.5, 0, "3"},    {-2.5, 0, "-3"},  {0.5, 0, "1"},     {1.25, 1, "1.3"},
        {9.995, 2, "9.99"},  // 9.995 is stored a little below the tie
        {99.5, 0, "100"},   {0.0, 2, "0.00"}, {-0.001, 2, "0.00"}, {12.0, 1, "12.0"}, {1234.5678, 2, "1234.57"},
        {10.0, 0, "10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DevPanelKit::FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
    // The shared composite format pads the "d" forms with zeros.
    EXPECT_EQ(Ember::Format("{0:d2}.{1:d3}", 5, 7), "05.007");
    // The digit count is a minimum width: 123 keeps its three digits under "d2".
    EXPECT_EQ(Ember::Format("{0:d2}", 123), "123");
}

// A plain name can be used as a single file name. Dots and spaces inside it are fine, but the
// empty name, "." and ".." are refused.
TEST(DevPanelKitNames, OnlyPlainNamesPass) {
    for (const char* good : {"user", "Dump_L5 01.02.03", "a.b"}) EXPECT_TRUE(DevPanelKit::IsPlainName(good)) << good;
    // Both kinds of slash are refused whatever the platform, which rules out nested, absolute and
    // network paths. The last entry is two backslashes followed by "server" once the escapes are
    // read.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "/etc", "\\\\server"}) {
        EXPECT_FALSE(DevPanelKit::IsPlainName(bad)) << bad;
    }
}

// The device's meta with the client command processor and its journal, as the card tests
// build it; the handshake flags decide whether cheat commands pass.
class DeviceMeta {
public:
    explicit DeviceMeta(int32_t flags) : meta_(Meta::Army::SquadData(41, "footman", 1, -1)) {
        // The flags go into the service that this meta's own locator holds, so they have to be set
        // after the meta is built and before the first command is sent.
        meta_.Locator().GetInstance<Client::AuthFlagsService>()->SetFlags(flags);
    }

    // Counts journaled commands. Together with StateHash it shows whether a command left a trace.
    size_t JournalLength() const { return meta_.JournalNames().size(); }
    // One number over the full player state, so a test can notice a change without knowing which
    // part a command touches.
    int32_t StateHash() {
        return meta_.Locator().GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    int32_t Level() { return meta_.Locator().GetInstance<Meta::Managers::LevelService>()->CurrentLevel(); }

private:
    UiTests::SquadCardMeta meta_;
};

// Every panel action that changes the player's state, with the cheat command it sends. The menu
// itself changes none; the first row is the level command the gate is shown with, and each
// panel adds its own rows here.
struct StateChange {
    // Used only to name the row when a check fails.
    const char* action;
    // Has to match, letter for letter, the name that the refusal message puts in brackets. It is
    // mostly the class name with its "Command" ending, but CheatAddBattlePassExperience has no
    // such ending.
    const char* command;
    // Sending is deferred: building the table runs nothing, and the test can take its measurements
    // before it calls this.
    std::function<void()> send;
};

// The rows are only sent without the grant, so their arguments need to build a command but need
// not make sense to apply. A new row takes a label, the command's name as the message shows it,
// and a lambda without captures.
std::vector<StateChange> StateChanges() {
    return {
        {"set level 5", "CheatsSetLevelCommand", [] { DevPanelKit::SendCheat(CheatsSetLevelCommand(5)); }},
        {"hero shard", "CheatHeroesAddCardCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatHeroesAddCardCommand("ember_knight", 1)); }},
        {"hero level", "CheatHeroesSetLevelCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatHeroesSetLevelCommand("ember_knight", 2, false)); }},
        {"hero talent", "CheatHeroTalentSetLevelCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatHeroTalentSetLevelCommand("talent", 0)); }},
        {"new squad", "CheatSquadAddNewCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatSquadAddNewCommand("footman", 1, -1, false)); }},
        {"race points as troops", "CheatRaceAddPointsAsTroopsCommand",
         [] {
             DevPanelKit::SendCheat(Cheats::Race::CheatRaceAddPointsAsTroopsCommand(
                 "footman_1", 5, Meta::Progression::TroopsAcquireSource::Cheats));
         }},
        {"race points", "CheatRaceAddPointsCommand",
         [] { DevPanelKit::SendCheat(Cheats::Race::CheatRaceAddPointsCommand("race", 5)); }},
        {"race expiry", "CheatRaceSetExpirationTimeCommand",
         [] { DevPanelKit::SendCheat(Cheats::Race::CheatRaceSetExpirationTimeCommand("race", -1)); }},
        {"library floor", "CheatLibrarySetCurrentFloorCommand",
         [] { DevPanelKit::SendCheat(Cheats::Library::CheatLibrarySetCurrentFloorCommand(3)); }},
        {"head-hunt counter", "CheatHeadHuntAddCounterCommand",
         [] {
             DevPanelKit::SendCheat(
                 Cheats::HeadHunt::CheatHeadHuntAddCounterCommand(Meta::Modes::MissionsDifficultyMode::Hard, 100));
         }},
        {"bramble siege location", "CheatBrambleSiegeCompleteLocationCommand",
         [] {
             DevPanelKit::SendCheat(
                 Cheats::BrambleSiege::CheatBrambleSiegeCompleteLocationCommand(std::string("bs_chapter_1_level_1")));
         }},
        {"rewind time", "CheatRewindTimeCommand", [] { DevPanelKit::SendCheat(Cheats::CheatRewindTimeCommand(7200)); }},
        {"add currency", "CheatsAddCurrencyCommand",
         [] {
             DevPanelKit::SendCheat(
                 Cheats::CheatsAddCurrencyCommand("gold", 1000, Meta::Economy::CurrencyChangeInfo::Cheats()));
         }},
        {"expedition level", "CheatsExpeditionsSetGlobalLevelCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatsExpeditionsSetGlobalLevelCommand(1)); }},
        {"expedition faction", "CheatsExpeditionsSetFactionProgressCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatsExpeditionsSetFactionProgressCommand("ember", 3)); }},
        {"expedition new set", "CheatsExpeditionsInitializeNewCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatsExpeditionsInitializeNewCommand()); }},
        {"expedition finish", "CheatsExpeditionsFinishAllCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatsExpeditionsFinishAllCommand()); }},
        {"expedition duplicate", "CheatsExpeditionsDuplicateActiveCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatsExpeditionsDuplicateActiveCommand()); }},
        {"offer reward", "CheatsOfferTakeRewardCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatsOfferTakeRewardCommand(std::string("offer"))); }},
        {"roulette spins", "CheatsRouletteResetSpinsCountCommand",
         [] { DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteResetSpinsCountCommand(4)); }},
        {"roulette rewards", "CheatsRouletteResetClaimedRewardsCommand",
         [] { DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteResetClaimedRewardsCommand()); }},
        {"roulette free spin", "CheatsRouletteResetFreeSpinCommand",
         [] { DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteResetFreeSpinCommand()); }},
        {"roulette roll", "CheatsRouletteOverrideRollCommand",
         [] { DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteOverrideRollCommand(4)); }},
        {"quest progress", "CheatSetQuestProgressCommand",
         [] { DevPanelKit::SendCheat(Cheats::Quests::CheatSetQuestProgressCommand(std::string("quest"), 5)); }},
        {"all quests", "CheatCompleteAllQuestsCommand",
         [] { DevPanelKit::SendCheat(Cheats::Quests::CheatCompleteAllQuestsCommand()); }},
        {"bonus", "CheatsExecuteBonusCommand",
         [] { DevPanelKit::SendCheat(Cheats::CheatsExecuteBonusCommand(std::string("starter_pack"))); }},
        {"battle pass experience", "CheatAddBattlePassExperience",
         [] { DevPanelKit::SendCheat(Cheats::CheatAddBattlePassExperience(std::string("season_pass"), 10)); }},
    };
}

TEST_F(DevPanelKitTest, WithoutTheGrantEveryStateChangeIsRefusedAndChangesNothing) {
    // 0 is a user without flags. 4 shows that having some flag is not enough, since the grant used
    // below is 8.
    for (const int32_t flags : {0, 4}) {
        DeviceMeta meta(flags);
        for (const auto& row : StateChanges()) {
            // Journal length and hash are taken again for each row, so a difference is blamed on
            // the row that caused it.
            const size_t journal = meta.JournalLength();
            const int32_t hash = meta.StateHash();
            try {
                row.send();
                // Reached only when the send returned normally. It records a failure without
                // leaving the loop, so the remaining rows are still tried.
                ADD_FAILURE() << row.action << " was not refused";
            } catch (const Meta::Exceptions::Journal::CheatsAreNotAllowedException& refused) {
                // The whole message is compared. For the first row it reads "Cheat command
                // [CheatsSetLevelCommand] is not allowed for user.", which also proves that the
                // row sent the command it claims to send.
                EXPECT_EQ(std::string(refused.what()),
                          std::string("Cheat command [") + row.command + "] is not allowed for user.");
            }
            // The two checks complement each other: this one catches a command that was journaled
            // though refused, the hash catches one that changed the state without an entry.
            EXPECT_EQ(meta.JournalLength(), journal) << row.action;
            EXPECT_EQ(meta.StateHash(), hash) << row.action;
        }
    }
}

// The counterpart of the refusal test: it shows that the flag opens the gate, so the refusals
// above are not simply a processor that rejects everything.
TEST_F(DevPanelKitTest, WithTheGrantACheatIsJournaledAndApplied) {
    DeviceMeta meta(8);
    const size_t journal = meta.JournalLength();
    DevPanelKit::SendCheat(CheatsSetLevelCommand(5));
    // Exactly one entry is expected, so a command journaled twice would fail here even though the
    // level would still be 5.
    EXPECT_EQ(meta.JournalLength(), journal + 1);
    EXPECT_EQ(meta.Level(), 5);
}

}  // namespace
}  // namespace DevTools::Tests
