// The revenge list over scripted history answers: pairing and order, each row's look, the two
// row sizes, the empty look, reloads on a history change and failed loads.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ArenaPopupsFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/UIPopupVengeance.h"
#include "client/ui/modes/arena/UIPopupVengeanceConfirmation.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "support/Golden.h"

namespace ArenaPopupTests {
namespace {

using Client::Arena::UIPopupVengeance;
using Client::Arena::UIPopupVengeanceContent;
using Client::Arena::UIPopupVengeanceElement;
using Client::Arena::UISetupPopupVengeance;
using Client::Net::PvpArenaHistoryBattle;
using Client::Net::RevengeStatus;

// Every battle's end time is counted back from this one fixed moment, so the "ago" texts come out
// the same on each run.
constexpr int32_t Now = static_cast<int32_t>(FeatureTesting::ServerNow);

// One history battle: its id, seconds since it ended, the player's side and result, its match
// token, the battle it avenged, its revenge status and the player's points change.
struct B {
    // The defaults describe a lost defence with a token and the status "Available", the kind the
    // player can avenge. That is why {"def", 100} alone gives a row with the revenge button, and
    // why a case spells out just the arguments that move it away from this.
    B(std::string id_, int32_t endAgo_, bool attacker_ = false, bool victory_ = false, std::string token_ = "m",
      std::string revenged_ = "", std::string status_ = "Available", int32_t change_ = 0)
        : id(std::move(id_)),
          endAgo(endAgo_),
          attacker(attacker_),
          victory(victory_),
          token(std::move(token_)),
          revenged(std::move(revenged_)),
          status(std::move(status_)),
          change(change_) {}
    std::string id;
    int32_t endAgo;
    bool attacker;
    bool victory;
    std::string token;
    std::string revenged;
    std::string status;
    int32_t change;
};

// The server's form of a battle. Strings go in unescaped, so ids and tokens must hold no quotes or
// backslashes. Power, points and avatar are the same for all battles, and the nickname comes from
// the id: "def" is shown as "N-def".
std::string Json(const B& b) {
    return R"({"BattleId":")" + b.id + R"(","MatchToken":")" + b.token + R"(","BattleEndAt":)" +
           std::to_string(Now - b.endAgo) + R"(,"Power":12000,"Points":1300,"Nickname":"N-)" + b.id +
           R"(","Avatar":"avatar_footman","UserPointsChange":)" + std::to_string(b.change) + R"(,"IsVictory":)" +
           (b.victory ? "true" : "false") + R"(,"RevengedBattleId":")" + b.revenged + R"(","RevengeStatus":")" +
           b.status + R"(","IsAttacker":)" + (b.attacker ? "true" : "false") + "}";
}

std::string History(const std::vector<B>& battles) {
    std::string list;
    // The comma goes before every entry except the first, so no battles at all still gives a valid
    // empty array.
    for (size_t i = 0; i < battles.size(); ++i) list += (i ? "," : "") + Json(battles[i]);
    return R"({"GetArenaHistoryResult":{"Battles":[)" + list + "]}}";
}

// The same battle as a ready record, for calling BuildRows without a server answer. Power,
// nickname and points change are left unset, because the pairing test looks at ids alone.
PvpArenaHistoryBattle Battle(const B& b) {
    PvpArenaHistoryBattle battle;
    battle.BattleId = b.id;
    battle.MatchToken = b.token;
    battle.BattleEndAt = Now - b.endAgo;
    battle.IsAttacker = b.attacker;
    battle.IsVictory = b.victory;
    battle.RevengedBattleId = b.revenged;
    // Any text other than the first two names becomes RequestedClanHelp, so a misspelt status in a
    // case would pass for that one without an error.
    battle.RevengeStatus = b.status == "Available"           ? RevengeStatus::Available
                           : b.status == "SelfRevenge"       ? RevengeStatus::SelfRevenge
                                                             : RevengeStatus::RequestedClanHelp;
    return battle;
}

// Each row as "battle+revenge", "-" for a missing side.
std::vector<std::string> Keys(const std::vector<UIPopupVengeanceContent>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        // A paired row reads "def+rev". A row with a lone battle reads "def+-", and one with a
        // lone revenge "-+rev".
        out.push_back((row.Battle ? row.Battle->BattleId.value_or("") : "-") + "+" +
                      (row.Revenge ? row.Revenge->BattleId.value_or("") : "-"));
    }
    return out;
}

// BuildRows is called directly here, with no popup, server or frames, so a failure points at the
// pairing or the sorting and not at loading or drawing.
TEST(UIPopupVengeanceRowsTest, PairsConsumeBattlesAndAvengeableRowsComeFirst) {
    struct Case {
        const char* name;
        std::vector<B> battles;
        std::vector<std::string> rows;
    };
    // In the first case "def" ended 50 s ago and still comes before "att" at 10 s, because it can
    // be avenged; the other two follow newest first. In the second, the pair stands where its
    // revenge belongs: "rev" at 10 s is ahead of "x" at 30 s, although "def" itself is 50 s old.
    // In the last, "self" is the oldest at 30 s yet leads, so the status SelfRevenge with a token
    // still counts as avengeable.
    const std::vector<Case> cases{
        {"a lost defence with a token sorts before newer rows",
         {{"att", 10, true}, {"def", 50}, {"old", 90, true}},
         {"def+-", "att+-", "old+-"}},
        {"a revenge pairs with the battle it avenged",
         {{"rev", 10, true, true, "m", "def"}, {"def", 50, false, false, "", "", "SelfRevenge"}, {"x", 30, true}},
         {"def+rev", "x+-"}},
        {"an orphan revenge stays with a token and goes without",
         {{"keep", 10, true, true, "m", "gone1"}, {"drop", 20, true, true, "", "gone2"}},
         {"-+keep"}},
        {"equal times keep their order",
         {{"a", 40, true}, {"b", 40, true}, {"c", 40, true}},
         {"a+-", "b+-", "c+-"}},
        {"asked clan help or no token is not avengeable",
         {{"help", 10, false, false, "m", "", "RequestedClanHelp"}, {"spent", 20, false, false, ""}, {"self", 30, false, false, "m", "", "SelfRevenge"}},
         {"self+-", "help+-", "spent+-"}},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since all cases share the one expectation below.
        SCOPED_TRACE(c.name);
        std::vector<PvpArenaHistoryBattle> battles;
        for (const auto& b : c.battles) battles.push_back(Battle(b));
        EXPECT_EQ(Keys(UIPopupVengeance::BuildRows(battles)), c.rows);
    }
}

class UIPopupVengeanceTest : public ArenaPopupsFixture {
protected:
    // The history answer must be scripted before this call, because the popup loads while it
    // opens. Six frames let the request go out and the rows appear. A popup that is missing
    // throws, as gtest's ASSERT macros cannot be used in a function that returns a value.
    UIPopupVengeance& Open() {
        Client::UIManager::Instance()->ActivatePopup<UIPopupVengeance>(std::make_shared<UISetupPopupVengeance>(Player()));
        RunFrames(6);
        auto* popup = Popup();
        if (popup == nullptr) throw std::runtime_error("the revenge popup did not open");
        return *popup;
    }
    // Looked up afresh on every call, so it gives null once the popup has closed. The raw pointer
    // does not keep the popup alive.
    UIPopupVengeance* Popup() { return Client::UIManager::Instance()->FindPopup<UIPopupVengeance>().get(); }
    // The row element that shows the battle (or the revenge) of that id.
    Platform::SceneNode& RowOf(const std::string& id) {
        for (int i = 0; i < 6; ++i) {
            auto& node = UiTests::NodeAt(*Popup()->Node(), "Content/List/Viewport/Content/Row" + std::to_string(i));
            auto element = node.GetComponent<UIPopupVengeanceElement>();
            const auto& row = element->Row();
            // The battle goes before the revenge, so a pair is found under the id of the battle
            // that was avenged: "lost" finds the row "lost+rev" and "rev" does not. An orphan
            // revenge has no battle and is found under its own id.
            const auto& shown = row.Battle ? row.Battle : row.Revenge;
            // A row that is switched off is passed over even if its element holds a matching
            // battle, so a test reads what the player can see.
            if (node.ActiveInHierarchy() && shown && shown->BattleId == id) return node;
        }
        throw std::runtime_error("no row shows " + id);
    }
    // Sends the change event by hand, without touching any cached battle, and then leaves six
    // frames for the reload it causes.
    void Changed() {
        Client::EventPvpVengeanceChanged event;
        Client::ServiceBus::Instance().PublishObject(event);
        RunFrames(6);
    }
};

TEST_F(UIPopupVengeanceTest, EachRowShowsItsStatusesAndEitherTheButtonTheResultOrTheHelpNote) {
    // Five battles make four rows, because "rev" names "lost" as the battle it avenged and joins
    // its row.
    Answer(History({{"def", 100, false, false, "m", "", "Available", -7},
                    {"help", 200, false, false, "m", "", "RequestedClanHelp"},
                    {"att", 300, true, true, "m", "", "Available", 15},
                    {"rev", 50, true, true, "m", "lost"},
                    {"lost", 400, false, false, "", "", "SelfRevenge", 0}}));
    auto& popup = Open();
    EXPECT_EQ(popup.CurrentMode(), UIPopupVengeance::Mode::Content);
    // "def" leads because it can be avenged. The pair follows with the 50 s of its revenge, before
    // "help" at 200 s and "att" at 300 s; by the 400 s of "lost" it would be last.
    EXPECT_EQ(Keys(popup.Rows()), (std::vector<std::string>{"def+-", "lost+rev", "help+-", "att+-"}));

    auto& def = RowOf("def");
    EXPECT_TRUE(ActiveAt(def, "StatusDefence"));
    EXPECT_FALSE(ActiveAt(def, "StatusAttack"));
    EXPECT_TRUE(ActiveAt(def, "Revenge"));
    EXPECT_FALSE(ActiveAt(def, "Result"));
    EXPECT_FALSE(ActiveAt(def, "HelpRequested"));
    EXPECT_EQ(TextAt(def, "StatusDefence/Points"), "-7");
    EXPECT_EQ(TextAt(def, "StatusDefence/Time"), Client::TimeUtils::TimeToStrAgo(100));
    // The 12000 from Json, with a space between the thousands.
    EXPECT_EQ(TextAt(def, "Power"), "12 000");
    EXPECT_EQ(TextAt(def, "Name"), "N-def");

    // This is a lost defence with a token, like "def"; the status alone swaps the button for the
    // help note.
    auto& help = RowOf("help");
    EXPECT_FALSE(ActiveAt(help, "Revenge"));
    EXPECT_FALSE(ActiveAt(help, "Result"));
    EXPECT_TRUE(ActiveAt(help, "HelpRequested"));

    auto& att = RowOf("att");
    EXPECT_TRUE(ActiveAt(att, "StatusAttack"));
    EXPECT_FALSE(ActiveAt(att, "Revenge"));
    EXPECT_TRUE(ActiveAt(att, "Result"));
    // A won attack leaves nothing to avenge, so the result takes the button's place, in green.
    EXPECT_EQ(TextAt(att, "Result/Text"), Client::Localization::Get("ResultWindow_Title_Victory_Name"));
    EXPECT_EQ(UiTests::NodeAt(att, "Result").GetComponent<Platform::Image>()->GetColor(), (Platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(TextAt(att, "StatusAttack/Points"), "+15");
    EXPECT_EQ(UiTests::NodeAt(att, "StatusAttack/Points").GetComponent<Platform::Label>()->GetColor(),
              (Platform::Color{0, 1, 0, 1}));

    auto& pair = RowOf("lost");
    EXPECT_TRUE(ActiveAt(pair, "StatusDefence"));
    EXPECT_TRUE(ActiveAt(pair, "StatusRevenge"));
    EXPECT_FALSE(ActiveAt(pair, "Revenge"));
    // The pair holds a won revenge, yet its caption says that the revenge was done and not that
    // the battle was won.
    EXPECT_EQ(TextAt(pair, "Result/Text"), Client::Localization::Get("caption_revenge_performed"));
    // A change of zero carries no sign, unlike "+15" and "-7" above.
    EXPECT_EQ(TextAt(pair, "StatusDefence/Points"), "0");

    // Row 0 is the single "def". Row 1 is the pair, which needs 100 more in height for its second
    // status line.
    EXPECT_EQ(popup.GetElementSize(0), (Platform::Vector2{1000, 200}));
    EXPECT_EQ(popup.GetElementSize(1), (Platform::Vector2{1000, 300}));
}

TEST_F(UIPopupVengeanceTest, AnOrphanRevengeIsASingleRowWithOnlyItsRevengeStatus) {
    // No battle "gone" is in the answer, so the revenge stands alone. It keeps its row because it
    // has the token "m"; without one BuildRows would drop it.
    Answer(History({{"rev", 50, true, false, "m", "gone"}}));
    auto& popup = Open();
    ASSERT_EQ(Keys(popup.Rows()), (std::vector<std::string>{"-+rev"}));
    auto& row = RowOf("rev");
    EXPECT_TRUE(ActiveAt(row, "StatusRevenge"));
    EXPECT_FALSE(ActiveAt(row, "StatusAttack"));
    EXPECT_FALSE(ActiveAt(row, "Revenge"));
    // Neither the button nor the result is shown here, although the revenge was lost: the result
    // belongs to a row with a battle.
    EXPECT_FALSE(ActiveAt(row, "Result"));
    EXPECT_EQ(popup.GetElementSize(0), (Platform::Vector2{1000, 200}));
}

TEST_F(UIPopupVengeanceTest, AnEmptyHistoryShowsTheEmptyNode) {
    Answer(History({}));
    auto& popup = Open();
    EXPECT_EQ(popup.CurrentMode(), UIPopupVengeance::Mode::Empty);
    // The three nodes exclude one another, so the check also proves that the loading look was
    // taken down after the answer.
    EXPECT_TRUE(ActiveAt(*popup.Node(), "Empty"));
    EXPECT_FALSE(ActiveAt(*popup.Node(), "Content"));
    EXPECT_FALSE(ActiveAt(*popup.Node(), "Loading"));
}

TEST_F(UIPopupVengeanceTest, AHistoryChangeReloadsAndAFailedReloadKeepsTheList) {
    Answer(History({{"def", 100}}));
    auto& popup = Open();
    EXPECT_TRUE(ActiveAt(RowOf("def"), "Revenge"));
    // The server's push changes the cached battle and tells the popup.
    Client::Net::NetArenaBattleRevengeStatusChangedResponse change;
    change.BattleId = "def";
    change.RevengeStatus = static_cast<int32_t>(RevengeStatus::RequestedClanHelp);
    // The scripted answer still says "Available", so the help note seen below can come from
    // nothing but the changed cached battle. A fresh request would have brought the button back.
    vengeance_->OnRevengeStatusChanged(change);
    RunFrames(4);
    EXPECT_FALSE(ActiveAt(RowOf("def"), "Revenge"));
    EXPECT_TRUE(ActiveAt(RowOf("def"), "HelpRequested"));
    // Past the cache's life a reload asks the server, which fails now.
    RunFrames(1, 601.0);
    server_.Route("POST", "/mm", {.Status = 500, .Body = "down"});
    Changed();
    // A failed reload leaves both the mode and the rows as they were. A failed first load, which
    // has no rows to keep, ends in the empty look instead.
    EXPECT_EQ(popup.CurrentMode(), UIPopupVengeance::Mode::Content);
    EXPECT_EQ(Keys(popup.Rows()), (std::vector<std::string>{"def+-"}));
}

TEST_F(UIPopupVengeanceTest, ALoadUnderWayWhenThePopupIsFinishedChangesNothing) {
    Answer(History({{"def", 100}}));
    Open();
    // One long frame of 601 s takes the cache past its life, so the event below has to ask the
    // server and the load is really under way when the popup closes.
    RunFrames(1, 601.0);
    Answer(History({{"def", 100}, {"new", 10, true}}));
    Client::EventPvpVengeanceChanged event;
    Client::ServiceBus::Instance().PublishObject(event);
    // No frame runs between the event and this call. The answer therefore arrives during the six
    // frames below, when the popup it was meant for is already finished.
    Popup()->Close();
    RunFrames(6);
    EXPECT_EQ(Popup(), nullptr);
    // A late answer that still reached the closed popup would be likely to show up here as a
    // logged error.
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(UIPopupVengeanceTest, AFailedFirstLoadShowsItsTextAndTheEmptyLook) {
    server_.Route("POST", "/mm", {.Status = 500, .Body = "down"});
    auto& popup = Open();
    EXPECT_EQ(popup.CurrentMode(), UIPopupVengeance::Mode::Empty);
    // The failure must be told to the player as a hint, since the empty look by itself could also
    // mean that there were no battles.
    EXPECT_FALSE(Hints().empty());
}

TEST_F(UIPopupVengeanceTest, TheRevengeButtonOpensTheConfirmationForThatBattle) {
    Answer(History({{"def", 100}}));
    Open();
    // Set before the tap, so that the clan answer is ready by the time the confirmation opens.
    AnswerClan(R"({"ClanMyClanResponse":{"ClanId":"c7"}})");
    TapAt(RowOf("def"), "Revenge");
    RunFrames(4);
    auto confirmation = Client::UIManager::Instance()->FindPopup<Client::Arena::UIPopupVengeanceConfirmation>();
    ASSERT_NE(confirmation, nullptr);
    const auto* setup = dynamic_cast<const Client::Arena::UISetupPopupVengeanceConfirmation*>(confirmation->Setup().get());
    // The setup must carry the battle of the row that was tapped and the player handed to the
    // list.
    EXPECT_EQ(setup->ArenaHistoryBattle.BattleId, "def");
    EXPECT_EQ(setup->Player.Name, "Me");
}

TEST_F(UIPopupVengeanceTest, TheListMatchesItsCommittedDump) {
    // One avengeable row and one pair, so the dump covers both row heights, the button and the
    // result. The fixed clock keeps its time texts stable.
    Answer(History({{"def", 100, false, false, "m", "", "Available", -7},
                    {"rev", 50, true, true, "m", "lost"},
                    {"lost", 400, false, false, "", "", "SelfRevenge", 0}}));
    Open();
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/client/ui/modes/arena/vengeance_list.dump.txt",
                                     DumpOf("UIPopupVengeance("));
}

}  // namespace
}  // namespace ArenaPopupTests
