// The batch runner over the bundled data: battle records of scenarios, recording step by
// step, validation passes and their comparisons, errors that fail one record, and batches
// of battles at once giving the same hashes as one after another.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RegressionKit.h"
#include "base/Exceptions.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/input/BattleInfoJsonSettings.h"

namespace Battle {
namespace {

using FixMath::F64;
using Meta::Modes::BattleInfo;
using Meta::Modes::BattleMode;
using TestKit::OwnContainer;
using TestKit::ReplayShared;
using TestKit::Runner;
using TestKit::TestInfo;
using TestKit::TestUnit;

// Steps a short recording runs: enough to get the armies moving.
constexpr int32_t kShortSteps = 12;

// Records battles of bundled scenarios, replays them and checks what each TestInfo says about the
// outcome. RunBattleTest and RunTests go from a scenario to a recording and its validation passes,
// while ValidateSingleTests and ValidateAllTests start from requests that hold a battle's text, a
// step count and a final hash. A replay that differs marks its record as failed; an exception is
// also written to the output stream, which is why so many tests compare that stream. Tests that
// need extra scenarios put them into an OwnContainer, so the shared registry keeps its built-in
// list.
BattleConfigsContainer& Shared() { return ReplayShared::Instance().Container; }

// Opened in binary mode so that the bytes arrive unchanged. A file that cannot be opened gives an
// empty string and no error at this point.
std::string ReadText(const std::string& file) {
    std::ifstream in(std::string(EMBER_SOURCE_DIR "/data/battles/") + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Auto tests never end by themselves; the campaign sample's war is over after some hundred steps.
TestInfo CampaignRecord() {
    using Utils::JsonConverters::BattleInfoJsonSettings;
    TestInfo record;
    record.Key = "campaign_valley";
    record.BattleInfo = BattleInfoJsonSettings::Serializer().Deserialize<BattleInfo>(ReadText("campaign_valley.json"));
    record.UserInput = BattleInfoJsonSettings::Serializer().Deserialize<CommandsSystem::Queue>(
        ReadText("campaign_valley.commands.json"));
    return record;
}

std::shared_ptr<BattleAutoTestDataBoss> BossScenario(std::vector<BattleAutoTestUnitData> units) {
    auto scenario = std::make_shared<BattleAutoTestDataBoss>();
    scenario->Units = std::move(units);
    return scenario;
}

TEST(BattleAutoTestsBatchRunnerTest, BattleInfoOfPlainAndBossScenarios) {
    auto& configs = *ReplayShared::Instance().Configs;
    BattleInfo plain;
    plain.BattleToken = "";
    plain.Mode = BattleMode::AutoTest;
    plain.LocationKey = "locationCampaignDefault";
    plain.AutoTestKey = "Duel.FootmenVsRaiders";
    // The whole struct is compared, so a field filled in beyond the four set above would fail the
    // test too.
    EXPECT_EQ(Runner::CreateBattleInfo("Duel.FootmenVsRaiders",
                                       *Shared().AutoTestsSharedDataRegistry->Get("Duel.FootmenVsRaiders"), configs),
              plain);

    // A player unit with a boss key comes first and is skipped.
    const auto boss = BossScenario({TestUnit("1", "ash_golem", CharacterGroup::Player, F64(-5)),
                                    TestUnit("2", "footman", CharacterGroup::Enemy, F64(5)),
                                    TestUnit("3", "ash_golem", CharacterGroup::Enemy, F64(8))});
    const BattleInfo info = Runner::CreateBattleInfo("Boss.Fixture", *boss, configs);
    EXPECT_EQ(info.Mode, BattleMode::AutoTestBoss);
    EXPECT_EQ(info.BossId, std::optional<std::string>("ash_golem"));
    EXPECT_EQ(info.LocationKey, std::optional<std::string>("location_ash_golem_lair"));
    EXPECT_EQ(info.BattleToken, std::optional<std::string>(""));
    EXPECT_EQ(info.AutoTestKey, std::optional<std::string>("Boss.Fixture"));

    // Both golems in the scenario above share one key, so its BossId cannot tell which of them was
    // found. Here only the player's golem is left, and the exception shows that it does not count.
    const auto bossless = BossScenario({TestUnit("1", "ash_golem", CharacterGroup::Player, F64(-5)),
                                        TestUnit("2", "footman", CharacterGroup::Enemy, F64(5))});
    EXPECT_THROW(Runner::CreateBattleInfo("Boss.NoBoss", *bossless, configs), Ember::ArgumentException);

    // In a whole run the bossless scenario ends the job before any battle starts.
    OwnContainer own;
    // Added to a container of this test's own, since a scenario that cannot run would end every
    // later run over the shared registry.
    own.Container.AutoTestsSharedDataRegistry->Set("Boss.NoBoss", bossless);
    std::ostringstream out;
    std::vector<float> progress;
    EXPECT_THROW(Runner::RunAllTests(ReplayShared::Instance().Configs, own.Container, TestKit::PatientJobs(),
                                     TestKit::SharedLogger(), {}, [&progress](float p) { progress.push_back(p); },
                                     out),
                 Ember::ArgumentException);
    // The error comes out as an exception only: no progress is reported and no failure reason is
    // written.
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(out.str(), "");
}

TEST(BattleAutoTestsBatchRunnerTest, AWarThatEndsRecordsOneHashPerStepAndEachPassRunsAsMany) {
    TestKit::ProbeJournal journal;
    TestInfo record = CampaignRecord();
    std::ostringstream out;
    Runner::RunBattleTest(record, {}, TestKit::Compositions(Shared(), &journal), true, out);

    EXPECT_EQ(out.str(), "");
    ASSERT_TRUE(record.IsFinished);
    const int32_t k = record.MaxSteps;
    // Staying below the limit shows that the war ended by itself. A recording cut off at the limit
    // would hold one hash more than its steps, as the next test shows.
    ASSERT_GT(k, 1);
    ASSERT_LT(k, Runner::MAX_STEPS_COUNT);
    ASSERT_TRUE(record.StepHashes);
    EXPECT_EQ(record.StepHashes->size(), static_cast<size_t>(k));
    EXPECT_EQ(record.StepHashes->back(), record.LastStepHash);
    EXPECT_FALSE(record.Failed) << record.FailedReason;
    // A failure in the first pass gives 0 as well, so FailedPass has a meaning only when Failed is
    // set.
    EXPECT_EQ(record.FailedPass, 0);
    // The recording, then three passes on one composition.
    EXPECT_EQ(journal.StepsPerWar, (std::vector<int32_t>{k, k, k, k}));
}

// A recording stopped by the limit stores the final state once more: 12 steps give 13 hashes, of
// which the last two are equal, and 0 steps still give one. A cancelled recording runs one step
// and keeps one hash.
TEST(BattleAutoTestsBatchRunnerTest, RecordingsAtTheStepLimitCancelledOrOfNoStepReplayAsRecorded) {
    struct Case {
        const char* name;
        int32_t maxSteps;
        bool cancelled;
        int32_t steps;
        size_t hashes;
    };
    Ember::CancellationTokenSource cancelled;
    // Cancelled before the run starts, so the single step of that case does not depend on timing.
    cancelled.Cancel();
    for (const Case& c : {Case{"limit", kShortSteps, false, kShortSteps, kShortSteps + 1},
                          Case{"no step", 0, false, 0, 1}, Case{"cancelled", kShortSteps, true, 1, 1}}) {
        SCOPED_TRACE(c.name);
        TestKit::ProbeJournal journal;
        TestInfo record = TestKit::RecordOf(Shared(), "Duel.FootmenVsRaiders");
        std::ostringstream out;
        Runner::RunBattleTest(record, c.cancelled ? cancelled.Token() : Ember::CancellationToken(),
                              TestKit::Compositions(Shared(), &journal), true, out, c.maxSteps);
        EXPECT_FALSE(record.IsFinished);
        EXPECT_EQ(record.MaxSteps, c.steps);
        ASSERT_TRUE(record.StepHashes);
        ASSERT_EQ(record.StepHashes->size(), c.hashes);
        EXPECT_EQ(record.StepHashes->back(), record.LastStepHash);
        // Where there is only one hash, the unsigned index below would wrap around to a huge
        // number.
        if (c.hashes > 1) {
            EXPECT_EQ((*record.StepHashes)[c.hashes - 2], record.LastStepHash);
        }
        EXPECT_FALSE(record.Failed) << record.FailedReason;
        // A cancelled pass still runs its first step.
        const int32_t passSteps = c.cancelled ? 1 : c.steps;
        EXPECT_EQ(journal.StepsPerWar, (std::vector<int32_t>{c.steps, passSteps, passSteps, passSteps}));
    }
}

TEST(BattleAutoTestsBatchRunnerTest, AValidationPassFailsWhereTheRecordDiffers) {
    TestInfo recorded = TestKit::RecordOf(Shared(), "Duel.FootmenVsRaiders");
    std::ostringstream out;
    // Recorded once for all cases below, which then call the validation themselves on altered
    // copies.
    Runner::RunBattleTest(recorded, {}, TestKit::Compositions(Shared()), false, out, kShortSteps);
    ASSERT_FALSE(recorded.Failed) << recorded.FailedReason;
    // Steps are counted from 1, so entry 4 belongs to step 5. The true value is kept because
    // FailedHash reports what the replay computed, not what the record claims.
    const int32_t trueHash = (*recorded.StepHashes)[4];

    struct Case {
        const char* name;
        std::function<void(TestInfo&)> change;
        bool failed;
        int32_t failedStep;
        int32_t failedHash;
    };
    const std::vector<Case> cases = {
        {"as recorded", [](TestInfo&) {}, false, 0, 0},
        {"step 5 altered", [](TestInfo& r) { (*r.StepHashes)[4] ^= 1; }, true, 5, trueHash},
        // The winner counts only for a finished war.
        {"unfinished with the other winner", [](TestInfo& r) { r.IsPlayerWin = !r.IsPlayerWin; }, false, 0, 0},
        {"final hash altered", [](TestInfo& r) { r.LastStepHash ^= 1; }, true, kShortSteps, recorded.LastStepHash},
        {"claimed finished", [](TestInfo& r) { r.IsFinished = true; }, true, kShortSteps, recorded.LastStepHash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case alters a copy of its own, so a change does not carry over into the next case.
        TestInfo record = recorded;
        c.change(record);
        Runner::ValidateTestInfo(record, Runner::PASS_COUNT, {}, TestKit::Compositions(Shared()), out);
        EXPECT_EQ(record.Failed, c.failed) << record.FailedReason;
        EXPECT_EQ(record.FailedPass, 0);
        // If the steps agree but the end does not, the failure is put at the last step, 12, with
        // the hash the replay ended on. This holds for an altered final hash and for a wrongly
        // claimed end of the war.
        EXPECT_EQ(record.FailedStep, c.failedStep);
        EXPECT_EQ(record.FailedHash, c.failedHash);
        // A difference is an ordinary result: the call returns normally and only the record tells
        // of it.
        EXPECT_FALSE(record.FailedException);
        EXPECT_EQ(record.FailedReason.empty(), !c.failed);
    }

    // Fewer hashes than steps compared is an index error of that pass.
    TestInfo shortened = recorded;
    // Three hashes cover steps 1 to 3 of the 12, so step 4 asks for entry 3, which no longer
    // exists.
    shortened.StepHashes->resize(3);
    EXPECT_THROW(Runner::ValidateTestInfo(shortened, 1, {}, TestKit::Compositions(Shared()), out),
                 Ember::IndexOutOfRangeException);
    // The record is filled in before the exception leaves the call, so the caller still learns the
    // pass and the reason.
    EXPECT_TRUE(shortened.Failed);
    EXPECT_TRUE(shortened.FailedException);
    EXPECT_EQ(shortened.FailedPass, 0);
    // The same stream served the recording and all the cases above, so this equality also shows
    // that none of them wrote to it.
    EXPECT_EQ(out.str(), shortened.FailedReason + "\n");
}

// The first pass still agrees with the recording. The second runs on the composition the first has
// already used, so what was left behind there shows at its very first step.
TEST(BattleAutoTestsBatchRunnerTest, AStateThatSurvivesFinishAndInitializeFailsTheSecondPass) {
    TestKit::ProbeJournal journal;
    TestInfo record = TestKit::RecordOf(Shared(), "Duel.FootmenVsRaiders");
    std::ostringstream out;
    Runner::RunBattleTest(record, {}, TestKit::Compositions(Shared(), &journal, true), true, out, kShortSteps);
    EXPECT_TRUE(record.Failed);
    // Passes are counted from 0, so this is the second one.
    EXPECT_EQ(record.FailedPass, 1);
    EXPECT_EQ(record.FailedStep, 1);
    EXPECT_FALSE(record.FailedException);
    // The failing pass is left running, and no third pass follows.
    EXPECT_EQ(journal.StepsPerWar, (std::vector<int32_t>{kShortSteps, kShortSteps, 0}));
}

TEST(BattleAutoTestsBatchRunnerTest, AnUnknownScenarioFailsItsOwnRecordOnly) {
    std::vector<TestInfo> records;
    for (const char* key : {"Duel.FootmenVsRaiders", "No.Such.Test", "Duel.ArchersVsWolves"}) {
        // The reference is good only until the next emplace_back, which may move the records, so
        // each one is filled within its own round.
        TestInfo& record = records.emplace_back();
        record.Key = key;
        record.BattleInfo.Mode = BattleMode::AutoTest;
        record.BattleInfo.LocationKey = "locationCampaignDefault";
        record.BattleInfo.AutoTestKey = key;
    }
    std::ostringstream out;
    // All three records may run at once, so the failing one has neighbours in progress that it
    // must not disturb.
    Runner::RunTests(ReplayShared::Instance().Configs, Shared(), TestKit::PatientJobs(), TestKit::SharedLogger(), {},
                     nullptr, records, out, {3, kShortSteps});
    EXPECT_TRUE(records[1].Failed);
    EXPECT_TRUE(records[1].FailedException);
    // Pass numbers start at 0; -1 marks a record that failed before any pass began.
    EXPECT_EQ(records[1].FailedPass, -1);
    EXPECT_NE(records[1].FailedReason.find("No.Such.Test"), std::string::npos) << records[1].FailedReason;
    // Exactly one reason and one line break, so the two sound records wrote nothing.
    EXPECT_EQ(out.str(), records[1].FailedReason + "\n");
    for (size_t i : {0U, 2U}) {
        EXPECT_FALSE(records[i].Failed) << records[i].Key << ": " << records[i].FailedReason;
        EXPECT_EQ(records[i].MaxSteps, kShortSteps);
    }

    // One pass on the calling thread, named "", rethrown after it was recorded.
    BattleAutoTestsContainer::RequestInfo request;
    // The raw literal stops right after the opening quote of the key's value; the key, its closing
    // quote and the brace are appended.
    request.BattleInfo = R"({"BattleToken":"","Mode":9,"LocationKey":"locationCampaignDefault","AutoTestKey":")" +
                         records[0].Key + "\"}";
    request.UserInput = "{}";
    request.MaxSteps = records[0].MaxSteps;
    // A request carries only the hash of the last step, so the replay is compared at its end and
    // its StepHashes stay unset.
    request.BattlefieldHash = records[0].LastStepHash;
    std::ostringstream single;
    const TestInfo replayed = Runner::ValidateSingleTests(request, ReplayShared::Instance().Configs, Shared(),
                                                          TestKit::PatientJobs(), TestKit::SharedLogger(), single);
    EXPECT_EQ(replayed.Key, "");
    EXPECT_FALSE(replayed.Failed) << replayed.FailedReason;
    EXPECT_FALSE(replayed.StepHashes);

    request.BattleInfo = R"({"Mode":9,"LocationKey":"locationCampaignDefault","AutoTestKey":"No.Such.Test"})";
    EXPECT_ANY_THROW(Runner::ValidateSingleTests(request, ReplayShared::Instance().Configs, Shared(),
                                                 TestKit::PatientJobs(), TestKit::SharedLogger(), single));
    // The caller gets the exception, but the reason was written to the stream before it was thrown
    // on.
    EXPECT_NE(single.str().find("No.Such.Test"), std::string::npos) << single.str();
}

TEST(BattleAutoTestsBatchRunnerTest, RecordedCasesReplayOnceEachNamedByTheirIndex) {
    TestInfo recorded = TestKit::RecordOf(Shared(), "Duel.ArchersVsWolves");
    std::ostringstream out;
    Runner::RunBattleTest(recorded, {}, TestKit::Compositions(Shared()), false, out, kShortSteps);
    ASSERT_FALSE(recorded.Failed) << recorded.FailedReason;
    BattleAutoTestsContainer::RequestInfo sound;
    // The recorded battle goes through its text form here, so the sound cases agree only if
    // nothing that matters to the battle is lost in writing and reading it.
    sound.BattleInfo = Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Serialize(recorded.BattleInfo);
    sound.UserInput = "{}";
    sound.MaxSteps = recorded.MaxSteps;
    sound.BattlefieldHash = recorded.LastStepHash;
    BattleAutoTestsContainer::RequestInfo altered = sound;
    // Flipping one bit gives a value that surely differs from the true hash, whatever that is.
    altered.BattlefieldHash ^= 1;

    // The sound case is listed twice and replayed twice.
    const std::vector<TestInfo> records =
        Runner::ValidateAllTests(ReplayShared::Instance().Configs, Shared(), TestKit::PatientJobs(),
                                 TestKit::SharedLogger(), {}, nullptr, {sound, altered, sound}, out, 3);
    ASSERT_EQ(records.size(), 3U);
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        // A request has no key of its own, so its place in the list is its name, which also keeps
        // the two equal cases apart.
        EXPECT_EQ(records[i].Key, std::to_string(i));
        EXPECT_FALSE(records[i].StepHashes);
        EXPECT_EQ(records[i].Failed, i == 1) << records[i].FailedReason;
    }
    // The record keeps the hash it was asked to match, and the one the replay really reached goes
    // into FailedHash.
    EXPECT_EQ(records[1].LastStepHash, altered.BattlefieldHash);
    // Without hashes for the single steps, a difference can show only at the end, after step 12.
    EXPECT_EQ(records[1].FailedStep, kShortSteps);
    EXPECT_EQ(records[1].FailedHash, recorded.LastStepHash);
    // The altered case failed by comparison and not by an exception, so nothing is written.
    EXPECT_EQ(out.str(), "");
}

// A sample record in the compact form, its key untouched: a leading U+FEFF, spaces and a
// hyphen reach the registry as written.
TEST(BattleAutoTestsBatchRunnerTest, ASampleBecomesACaseAsItStandsWhateverItsKeyHolds) {
    // The literal is split after the third byte because a hex escape takes every hex digit that
    // follows, and the D of "Duel" would be read as part of it.
    const std::string key = "\xEF\xBB\xBF" "Duel - copy 1 ";
    // The odd key gets the content of a bundled duel, so the battle itself is an ordinary one and
    // only the key is put to the test.
    OwnContainer own(std::map<std::string, std::string>{{key, "Duel.FootmenVsRaiders"}});
    TestInfo recorded = TestKit::RecordOf(own.Container, key);
    std::ostringstream out;
    Runner::RunBattleTest(recorded, {}, TestKit::Compositions(own.Container), false, out, kShortSteps);
    ASSERT_FALSE(recorded.Failed) << recorded.FailedReason;

    const std::string text = R"({"BattleToken":"","Mode":"AutoTest","Seed":0,"BattleStartTime":0,"IsVip":false,)"
                             R"("LocationKey":"locationCampaignDefault","PlayerLevel":0,"PlayerSquad":null,)"
                             R"("LibraryFloorKey":null,"CampaignLevel":0,"MissionsLevelKey":null,"BossId":null,)"
                             R"("ArenaEnemySquad":null,"PlayerArmyPower":0,"AutoTestKey":")" +
                             key + R"("})";
    const BattleAutoTestsContainer::RequestInfo info = BattleAutoTestsContainer::CreateRequestInfo(
        {"fixture", text, std::nullopt}, {false, true, recorded.MaxSteps, recorded.LastStepHash});
    // The text is carried over byte for byte, not parsed and written again, which could change the
    // key or the form of the fields.
    EXPECT_EQ(info.BattleInfo, text);
    // The sample has no commands, and their absence becomes an empty JSON object; given commands
    // are kept as they are, as the last check of this group shows.
    EXPECT_EQ(info.UserInput, "{}");
    EXPECT_EQ(info.MaxSteps, kShortSteps);
    EXPECT_FALSE(info.IsFinished);
    // Taken from the sample's results as given. The war did not finish, so the winner plays no
    // part in the replay's comparison.
    EXPECT_TRUE(info.IsPlayerWin);
    EXPECT_EQ(info.BattlefieldHash, recorded.LastStepHash);
    EXPECT_EQ(BattleAutoTestsContainer::CreateRequestInfo({"fixture", text, "{\"3\": []}"}, {}).UserInput,
              "{\"3\": []}");

    const std::vector<TestInfo> records =
        Runner::ValidateAllTests(ReplayShared::Instance().Configs, own.Container, TestKit::PatientJobs(),
                                 TestKit::SharedLogger(), {}, nullptr, {info}, out, 1);
    ASSERT_EQ(records.size(), 1U);
    EXPECT_FALSE(records[0].Failed) << records[0].FailedReason;
    // The mark, the hyphen and the trailing space have come through the JSON reading and the
    // registry lookup unchanged.
    EXPECT_EQ(records[0].BattleInfo.AutoTestKey, key);
    EXPECT_EQ(records[0].BattleInfo.BattleToken, std::optional<std::string>(""));
    EXPECT_EQ(records[0].BattleInfo.Mode, BattleMode::AutoTest);
    // The nulls and zeros spelled out in the text must read back as the same values that a record
    // made from the registry has.
    EXPECT_EQ(records[0].BattleInfo, recorded.BattleInfo);
    EXPECT_EQ(out.str(), "");
}

// Four records name the same scenario, so a lookup done by each battle would show as several reads
// or as reads on worker threads.
TEST(BattleAutoTestsBatchRunnerTest, AScenarioOutsideTheKeyTableIsReadOnTheCallingThreadOnly) {
    OwnContainer own(std::map<std::string, std::string>{{"Extra.Duel", "Duel.FootmenVsRaiders"}});
    std::vector<TestInfo> records;
    for (int i = 0; i < 4; ++i) {
        TestInfo& record = records.emplace_back();
        record.BattleInfo.Mode = BattleMode::AutoTest;
        record.BattleInfo.LocationKey = "locationCampaignDefault";
        record.BattleInfo.AutoTestKey = "Extra.Duel";
    }
    std::ostringstream out;
    // Up to four battles at once, so all the records can be in progress together and want the
    // scenario at the same time.
    Runner::RunTests(ReplayShared::Instance().Configs, own.Container, TestKit::PatientJobs(), TestKit::SharedLogger(),
                     {}, nullptr, records, out, {4, kShortSteps});
    for (const TestInfo& record : records) {
        EXPECT_FALSE(record.Failed) << record.FailedReason;
    }
    // The list has one entry, which checks two things: the scenario was read just once for all
    // four records, and it was this thread that read it.
    EXPECT_EQ(own.Provider->AskedOn("Extra.Duel"), (std::vector<std::thread::id>{std::this_thread::get_id()}));
}

// Every key's hashes, step by step, whatever the number of battles at once. The bundled
// scenarios are repeated to at least 16 records; the step limit keeps the sanitizer build quick.
TEST(BattleAutoTestsBatchRunnerTest, StepHashesAreTheSameOneAtATimeAndSixteenAtOnce) {
    constexpr int32_t kSteps = 40;
    const std::vector<std::string>& keys = AutoTestsSharedDataRegistry::BuiltInKeys();
    auto run = [&](int32_t concurrency) {
        std::vector<TestInfo> records;
        // With fewer than 16 keys the list wraps around: with 5 keys, for instance, record 7 gets
        // key 2. With more than 16, each key comes once.
        for (size_t i = 0; i < std::max<size_t>(16, keys.size()); ++i) {
            records.push_back(TestKit::RecordOf(Shared(), keys[i % keys.size()]));
        }
        std::ostringstream out;
        // Both runs go through the same call and differ only in how many battles may run at once.
        Runner::RunTests(ReplayShared::Instance().Configs, Shared(), TestKit::PatientJobs(), TestKit::SharedLogger(),
                         {}, nullptr, records, out, {concurrency, kSteps});
        EXPECT_EQ(out.str(), "");
        return records;
    };
    const std::vector<TestInfo> one = run(1);
    const std::vector<TestInfo> sixteen = run(16);
    for (size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE(one[i].Key);
        // Checked for both runs before the hashes are compared, since two records that failed in
        // the same way could also agree.
        EXPECT_FALSE(one[i].Failed) << one[i].FailedReason;
        EXPECT_FALSE(sixteen[i].Failed) << sixteen[i].FailedReason;
        EXPECT_EQ(sixteen[i].StepHashes, one[i].StepHashes);
        // A repeated key must give the hashes of its first record, so battles of one scenario
        // running side by side do not affect each other.
        EXPECT_EQ(one[i].StepHashes, one[i % keys.size()].StepHashes);
    }

    // The whole registry, in its order.
    std::ostringstream out;
    // Here the runner makes the records itself from the registry, with the same step limit, so its
    // hashes can be held against those above.
    const std::vector<TestInfo> all =
        Runner::RunAllTests(ReplayShared::Instance().Configs, Shared(), TestKit::PatientJobs(),
                            TestKit::SharedLogger(), {}, nullptr, out, {16, kSteps});
    // The loop relies on this: one holds at least as many records as there are keys, so each index
    // below stays in range.
    ASSERT_EQ(all.size(), keys.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].Key, keys[i]);
        EXPECT_FALSE(all[i].Failed) << all[i].FailedReason;
        // The first records of one follow the keys in order without wrapping, so entry i belongs
        // to key i in both lists.
        EXPECT_EQ(all[i].StepHashes, one[i].StepHashes) << keys[i];
    }
}

}  // namespace
}  // namespace Battle
