// The lobby's mode reminders over the whole meta: the first start, unlocks on and off screen,
// the hand shown once, clicks that switch every mark off, visits, restarts, short saved lists,
// the group checker, the disabler and the bubble's own animation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "base/Exceptions.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceLocator.h"
#include "client/features/reminders/ModeReminderTypes.h"
#include "client/features/reminders/ModesRemindersManagerClient.h"
#include "client/features/reminders/UIModeReminder.h"
#include "client/features/reminders/UIModeRemindersGroupChecker.h"
#include "client/features/reminders/UINewModeBubble.h"
#include "client/ui/framework/UIComponentBase.h"
#include "config/economy/ContentConfig.h"
#include "meta/progression/ContentManager.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "records/progression/ModeRemindersSaveData.h"
#include "records/progression/ProgressionCommands.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Meta::CommandProcessor::Commands::Content::ContentManagerVisitCommand;
using Meta::CommandProcessor::Commands::ModeReminders::SaveModesRemindersCommand;
using Meta::Progression::ModeReminderData;
using Meta::Progression::ReminderModeType;
using List = std::vector<ModeReminderData>;
using testing::ElementsAre;

// Runs the lobby's reminder parts on the fixture's engine and meta and checks them from two sides:
// the marks on the scene nodes and the save commands in the journal. A typical test starts the
// lobby, unlocks content, calls MarkStart and then acts, so that Saves returns just what that
// action wrote. A mode's list has one entry per button, each a bubble flag followed by a hand
// flag; Off is an entry with both cleared. The service locator is a process-wide singleton, so the
// meta is attached before the lobby loads and detached after it is gone.
constexpr ModeReminderData Off() { return {}; }

class ModeRemindersTest : public FeatureTesting::ClientMetaFixture {
protected:
    // The base builds meta_, so it runs before the locator is pointed at it. The reminder types
    // are registered before a template is instantiated, and start_ is taken last to keep the
    // records of the setup out of Saves.
    void SetUp() override {
        ClientMetaFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        RegisterModeReminderTypes();
        start_ = JournalSize();
    }
    // Reverses SetUp: the lobby's components go while the locator still reaches the meta, and the
    // singleton drops its raw pointer before the base tears the meta down. CloseLobby does nothing
    // if the test closed the lobby itself or never opened one.
    void TearDown() override {
        CloseLobby();
        ServiceLocator::Instance().SetParent(nullptr);
        ClientMetaFixture::TearDown();
    }

    Platform::SceneNode& Open(const std::string& path) {
        auto resource = Engine().LoadResource(path);
        // This pointer refers into the loaded resource, so the local that holds the resource has
        // to live until Instantiate returns.
        const auto* original = dynamic_cast<const Platform::NodeTemplate*>(resource.get());
        EXPECT_NE(original, nullptr) << path;
        return Engine().Instantiate(*original);
    }
    ModesRemindersManagerClient& StartLobby() {
        // Kept as a handle, not a reference, so that CloseLobby can ask later whether the node
        // still exists.
        lobby_ = Open("UI/ModeReminders/LobbyModeReminders").Handle();
        auto manager = lobby_.Get()->GetComponent<ModesRemindersManagerClient>();
        manager->Initialize();
        return *manager;
    }
    void CloseLobby() {
        if (auto* node = lobby_.Get()) {
            Engine().Destroy(*node);
            // Ending the frame here means that a caller's next unlock or second lobby comes after
            // the frame of the destruction.
            Engine().EndFrame();
        }
    }
    // Walks one path segment per turn, matching direct children only. For
    // "TerritoryPage/ExpeditionsButton/HandAnchor" the slash at 13 ends the first name and the
    // search goes on from 14; the last name has no slash and ends the loop. A missing child, or a
    // null start node, gives null.
    static Platform::SceneNode* Find(Platform::SceneNode* node, const std::string& path) {
        size_t at = 0;
        while (node != nullptr && at <= path.size()) {
            const size_t slash = path.find('/', at);
            const std::string name = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
            Platform::SceneNode* next = nullptr;
            for (const auto& child : node->Children()) {
                // The loop does not stop at a match, so among children of the same name the last
                // one wins.
                if (child->Name() == name) next = child.get();
            }
            node = next;
            if (slash == std::string::npos) break;
            at = slash + 1;
        }
        return node;
    }
    // Searches the open lobby unless a root is given; the group checker's test passes its own root
    // because its group is not part of the lobby.
    UIModeReminder& Button(const std::string& path, Platform::SceneNode* root = nullptr) {
        auto* node = Find(root != nullptr ? root : lobby_.Get(), path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<UIModeReminder>();
    }
    void Show(const std::string& page, bool visible) {
        Engine().SetActive(*Find(lobby_.Get(), page), visible);
        // The hand appears and its flag is saved in the course of a frame, so one is run before
        // the caller looks at the result.
        RunFrames(1);
    }
    void Unlock(const std::string& key) {
        Get<Meta::Managers::ContentManager>().Unlock(*config_->ContentTable()->Item(key));
        // The unlock's events wait in the buffered publisher. Flushing delivers them here, so the
        // marks and saves they cause are in place when this returns.
        Get<BufferedBusPublisher>().Flush();
    }
    // Returns the raw text of the reminder saves from start_ on, in journal order. Other commands
    // in that range, such as visits, are passed over.
    std::vector<std::string> Saves() const {
        std::vector<std::string> out;
        const auto records = journal_->GetJournal();
        for (size_t i = start_; i < records.size(); ++i) {
            if (records[i]->CommandType == "SaveModesRemindersCommand") out.push_back(records[i]->CommandData);
        }
        return out;
    }
    // Builds the expected text with the same command type and JSON writer, so a comparison with
    // Saves covers the mode, the length of the list and the order of its entries.
    static std::string Saved(ReminderModeType mode, const List& list) {
        return Meta::Records::Json::Write(SaveModesRemindersCommand(mode, list));
    }
    // Reads the saved state itself, not the journal. Null means that the mode was never saved,
    // which is different from an empty list; the pointer refers into the save section and is meant
    // for use at once.
    const List* Group(ReminderModeType mode) {
        for (const auto& group : Section<Meta::Managers::SaveData::ModeReminders::ModeRemindersSaveData>().Reminders) {
            if (group.ReminderModeType == mode) return &group.Reminders;
        }
        return nullptr;
    }
    void MarkStart() { start_ = JournalSize(); }

    Platform::NodeHandle lobby_;
    // Index of the first journal record that Saves looks at.
    size_t start_ = 0;
};

// The unlocks come before the lobby starts, so the manager meets both modes as already open and
// has no event to react to.
TEST_F(ModeRemindersTest, AtFirstStartUnlockedModesAreSavedWithEveryMarkOff) {
    Unlock("arena_access");
    Unlock("clans");
    StartLobby();
    // Each mode is activated and at once deactivated: the activation's defaults are saved
    // first, then the one save with every mark off.
    EXPECT_THAT(Saves(), ElementsAre(Saved(ReminderModeType::ARENA, {{true, false}, {true, false}}),
                                     Saved(ReminderModeType::ARENA, {Off(), Off()}),
                                     Saved(ReminderModeType::Clans, {{true, false}, {true, false}}),
                                     Saved(ReminderModeType::Clans, {Off(), Off()})));
    EXPECT_EQ(*Group(ReminderModeType::ARENA), (List{Off(), Off()}));
    EXPECT_EQ(*Group(ReminderModeType::Clans), (List{Off(), Off()}));
    for (const char* path : {"MainPage/ArenaButton", "MainPage/ClansButton", "MainPage/ModesButton"}) {
        EXPECT_FALSE(Button(path).HasBubble()) << path;
        EXPECT_FALSE(Button(path).HasHand()) << path;
    }
    // A mode that is still locked gets no group at all, not a group of cleared entries.
    EXPECT_EQ(Group(ReminderModeType::Expeditions), nullptr);
}

TEST_F(ModeRemindersTest, AModeUnlockedWhileItsPageIsHiddenShowsItsHandOnceAtTheNextShowing) {
    StartLobby();
    MarkStart();
    Unlock("expeditions");
    // The first entry is the button's, with bubble and hand; the second is the banner's, with a
    // hand only. Both hand flags stay set because the page is hidden.
    EXPECT_THAT(Saves(), ElementsAre(Saved(ReminderModeType::Expeditions, {{true, true}, {false, true}})));
    auto& button = Button("TerritoryPage/ExpeditionsButton");
    auto& banner = Button("TerritoryPage/ExpeditionsBanner");
    EXPECT_TRUE(button.HasBubble());
    EXPECT_FALSE(banner.HasBubble());
    EXPECT_FALSE(button.HasHand());

    MarkStart();
    Show("TerritoryPage", true);
    EXPECT_TRUE(button.HasHand());
    EXPECT_TRUE(banner.HasHand());
    const auto* anchor = Find(lobby_.Get(), "TerritoryPage/ExpeditionsButton/HandAnchor");
    ASSERT_EQ(anchor->Children().size(), 1U);
    EXPECT_EQ(anchor->Children()[0]->Name(), "UIModeReminderHand(Clone)");
    // Each button clears its own hand flag when its hand appears, which makes two saves: first
    // {true, true} becomes {true, false}, then {false, true} becomes {false, false}.
    EXPECT_THAT(Saves(), ElementsAre(Saved(ReminderModeType::Expeditions, {{true, false}, {false, true}}),
                                     Saved(ReminderModeType::Expeditions, {{true, false}, {false, false}})));

    MarkStart();
    Show("TerritoryPage", false);
    Show("TerritoryPage", true);
    // Show has already run a frame; one more would expose a hand that arrives late.
    RunFrames(1);
    EXPECT_FALSE(button.HasHand());
    EXPECT_FALSE(banner.HasHand());
    EXPECT_TRUE(button.HasBubble());
    EXPECT_TRUE(Saves().empty());
}

TEST_F(ModeRemindersTest, AModeUnlockedWhileItsButtonIsOnScreenGetsABubbleButNoHand) {
    StartLobby();
    MarkStart();
    Unlock("arena_access");
    // MainPage is visible at the unlock, so the hand flags are saved as off from the start. Hiding
    // and showing the page afterwards therefore has no hand to bring.
    EXPECT_THAT(Saves(), ElementsAre(Saved(ReminderModeType::ARENA, {{true, false}, {true, false}})));
    EXPECT_TRUE(Button("MainPage/ArenaButton").HasBubble());
    Show("MainPage", false);
    Show("MainPage", true);
    EXPECT_FALSE(Button("MainPage/ArenaButton").HasHand());
}

TEST_F(ModeRemindersTest, AHideAllClickSwitchesOffEveryUnlockedModeOfTheButtonOnce) {
    StartLobby();
    Unlock("arena_access");
    Unlock("clans");
    MarkStart();
    auto modes = Find(lobby_.Get(), "MainPage/ModesButton")->GetComponent<UIComponentBase>();
    modes->OnClick.Raise();
    // ModesButton stands for both modes, so one click writes one save per mode, and each save
    // clears the whole list, including the entry of the mode's own button.
    EXPECT_THAT(Saves(), ElementsAre(Saved(ReminderModeType::ARENA, {Off(), Off()}),
                                     Saved(ReminderModeType::Clans, {Off(), Off()})));
    for (const char* path : {"MainPage/ArenaButton", "MainPage/ClansButton", "MainPage/ModesButton"}) {
        EXPECT_FALSE(Button(path).HasBubble()) << path;
    }
    MarkStart();
    modes->OnClick.Raise();
    EXPECT_TRUE(Saves().empty()) << "the handlers are gone";
}

TEST_F(ModeRemindersTest, AClickClearsOnlyItsOwnBubble) {
    StartLobby();
    Unlock("arena_access");
    MarkStart();
    Find(lobby_.Get(), "MainPage/ArenaButton")->GetComponent<UIComponentBase>()->OnClick.Raise();
    // ArenaButton owns entry 0 and ModesButton entry 1. Just entry 0 loses its bubble flag, so
    // ModesButton keeps its bubble.
    EXPECT_THAT(Saves(), ElementsAre(Saved(ReminderModeType::ARENA, {{false, false}, {true, false}})));
    EXPECT_FALSE(Button("MainPage/ArenaButton").HasBubble());
    EXPECT_TRUE(Button("MainPage/ModesButton").HasBubble());
}

TEST_F(ModeRemindersTest, AVisitHidesTheMarksForThisRunOnly) {
    StartLobby();
    Unlock("expeditions");
    // Showing the page makes the hand appear and saves its flag as off; MarkStart comes later, so
    // those saves are not counted below.
    Show("TerritoryPage", true);
    auto& button = Button("TerritoryPage/ExpeditionsButton");
    ASSERT_TRUE(button.HasBubble());
    ASSERT_TRUE(button.HasHand());
    MarkStart();
    Send(ContentManagerVisitCommand(std::string("expeditions")));
    EXPECT_FALSE(button.HasBubble());
    EXPECT_FALSE(button.HasHand());
    EXPECT_FALSE(Button("TerritoryPage/ExpeditionsBanner").HasHand());
    // The visit is the sole record: the marks go from the screen while the saved flags stay as
    // they were.
    EXPECT_THAT(JournalNames(start_), ElementsAre("ContentManagerVisitCommand"));

    // A restart: the saved bubble flag brings the bubble back until a click.
    CloseLobby();
    StartLobby();
    EXPECT_TRUE(Button("TerritoryPage/ExpeditionsButton").HasBubble());
    Show("TerritoryPage", true);
    // The hand's flag was already saved as off at its first showing, so the restart brings back
    // the bubble alone.
    EXPECT_FALSE(Button("TerritoryPage/ExpeditionsButton").HasHand());
    Find(lobby_.Get(), "TerritoryPage/ExpeditionsButton")->GetComponent<UIComponentBase>()->OnClick.Raise();
    EXPECT_FALSE(Button("TerritoryPage/ExpeditionsButton").HasBubble());
    ASSERT_NE(Group(ReminderModeType::Expeditions), nullptr);
    EXPECT_EQ(*Group(ReminderModeType::Expeditions), (List{Off(), Off()}));
}

TEST_F(ModeRemindersTest, ShortSavedListsTakeTheEditorDefaultsAndEqualOnesSaveNothing) {
    Send(SaveModesRemindersCommand(ReminderModeType::Expeditions, {Off()}));
    Send(SaveModesRemindersCommand(ReminderModeType::ARENA, {{false, false}, {true, false}}));
    MarkStart();
    StartLobby();
    // Expeditions has two buttons but one saved entry: entry 0 is kept as saved and entry 1 is
    // filled with the default {false, true}. The ARENA list already has two entries, so it causes
    // no save.
    EXPECT_THAT(Saves(), ElementsAre(Saved(ReminderModeType::Expeditions, {Off(), {false, true}})));
    EXPECT_FALSE(Button("TerritoryPage/ExpeditionsButton").HasBubble());
    EXPECT_TRUE(Button("MainPage/ModesButton").HasBubble()) << "saved groups are shown whether unlocked or not";
}

TEST_F(ModeRemindersTest, TheDisablerDeactivatesItsModesInOrder) {
    StartLobby();
    Unlock("clans");
    Unlock("arena_access");
    MarkStart();
    Find(lobby_.Get(), "MainPage/DisableButton")->GetComponent<UIComponentBase>()->OnClick.Raise();
    // Clans was unlocked first, yet ARENA is saved first: the order is the disabler's own and not
    // that of the unlocks.
    EXPECT_THAT(Saves(), ElementsAre(Saved(ReminderModeType::ARENA, {Off(), Off()}),
                                     Saved(ReminderModeType::Clans, {Off(), Off()})));
}

TEST_F(ModeRemindersTest, ContentWithoutAModeOrAModeWithoutButtonsIsIgnored) {
    StartLobby();
    MarkStart();
    Unlock("roulette");  // no mode
    Unlock("library");   // a mode this lobby has no buttons for
    EXPECT_TRUE(Saves().empty());
    EXPECT_EQ(Group(ReminderModeType::Library), nullptr);
}

TEST_F(ModeRemindersTest, TheManagerStopsListeningWhenItsObjectIsDestroyed) {
    StartLobby();
    // Destroys the lobby through the engine, the path on which the manager gets its destroy hook.
    CloseLobby();
    MarkStart();
    Unlock("expeditions");
    EXPECT_TRUE(Saves().empty());
}

TEST_F(ModeRemindersTest, AManagerFreedWithoutItsDestroyHookStopsListeningToo) {
    // This manager is never attached to a node, so the reset runs its destructor alone. A
    // subscription left behind would call into freed memory at the unlock below.
    auto manager = std::make_shared<ModesRemindersManagerClient>();
    manager->Initialize();
    manager.reset();
    MarkStart();
    Unlock("expeditions");
    EXPECT_TRUE(Saves().empty());
}

// A shown button listens for visits; freed without its hide hook it must stop.
class ListeningReminder : public UIModeReminder {
public:
    using UIModeReminder::Subscribe;
};

TEST_F(ModeRemindersTest, AShownButtonFreedWithoutItsHideHookStopsListening) {
    auto reminder = std::make_shared<ListeningReminder>();
    reminder->Subscribe();
    reminder.reset();
    MarkStart();
    // Publishes a visit when the reminder is already freed; the journal must hold this command and
    // nothing that a leftover handler added.
    Send(ContentManagerVisitCommand(std::string("expeditions")));
    EXPECT_THAT(JournalNames(start_), ElementsAre("ContentManagerVisitCommand"));
}

TEST_F(ModeRemindersTest, AFailingStartReachesTheCaller) {
    // Stored in lobby_ so that TearDown destroys the node even though its start fails.
    lobby_ = Open("UI/ModeReminders/LobbyModeReminders").Handle();
    // A locator with no services: the first lookup the start needs has to fail, and the exception
    // must not be swallowed.
    Meta::Core::ServiceLocation::ServiceLocatorCore empty;
    EXPECT_THROW(lobby_.Get()->GetComponent<ModesRemindersManagerClient>()->Initialize(empty), Ember::Exception);
}

TEST_F(ModeRemindersTest, TheGroupCheckerKeepsTheHandOfTheMostRecentlyFirstSavedMode) {
    for (auto mode : {ReminderModeType::HEAD_HUNT, ReminderModeType::GLORY_ROAD, ReminderModeType::Expeditions,
                      ReminderModeType::Boss, ReminderModeType::BrambleSiege, ReminderModeType::TempleFuse}) {
        // An empty list is enough to give a mode its place in the order. Expeditions comes third
        // and TempleFuse last; Library is never saved.
        Send(SaveModesRemindersCommand(mode, {}));
    }
    auto& group = Open("UI/ModeReminders/ModeRemindersGroup");
    const ModeReminderData withHand(false, true);
    for (const char* name : {"Expeditions", "FuseA", "FuseB", "Library"}) {
        // All four buttons ask for a hand before the group becomes active, so the checker has to
        // choose among them in its first frame, and one hand is left.
        Button(name, &group).Setup(nullptr, nullptr, &withHand);
    }
    Engine().SetActive(group, true);
    RunFrames(1);
    EXPECT_FALSE(Button("Expeditions", &group).HasHand());
    EXPECT_TRUE(Button("FuseA", &group).HasHand());
    EXPECT_FALSE(Button("FuseB", &group).HasHand());
    EXPECT_FALSE(Button("Library", &group).HasHand());
    // The group is not held in lobby_, so TearDown would not remove it.
    Engine().Destroy(group);
}

class NewModeBubbleTest : public ModeRemindersTest {
protected:
    // Every call makes a new bubble, so the cases of a test do not share animation state.
    UINewModeBubble& Bubble() {
        auto& node = Open("UI/ModeReminders/UINewModeBubble");
        return *node.GetComponent<UINewModeBubble>();
    }
    // The offset moves the first child and not the bubble's own node, so the child's local
    // position is what is read.
    static Platform::Vector3 Inner(UINewModeBubble& bubble) {
        return bubble.Node()->Children()[0]->GetTransform().LocalPosition();
    }
};

TEST_F(NewModeBubbleTest, TheOffsetPlacesTheInnerBubble) {
    struct Case {
        UINewModeBubble::Offset offset;
        Platform::Vector3 inner;
    };
    for (const Case& c : {Case{UINewModeBubble::Offset::RightSide, {-100, 250, 0}},
                          Case{UINewModeBubble::Offset::LeftSide, {100, 250, 0}},
                          Case{UINewModeBubble::Offset::None, {0, 250, 0}}}) {
        auto& bubble = Bubble();
        bubble.Show(c.offset);
        EXPECT_EQ(Inner(bubble).x, c.inner.x);
        EXPECT_EQ(Inner(bubble).y, c.inner.y);
        EXPECT_EQ(Inner(bubble).z, c.inner.z);
    }
    try {
        // 7 is no named offset; Show must reject it, and the exception has to carry the
        // parameter's name and the number as text.
        Bubble().Show(static_cast<UINewModeBubble::Offset>(7));
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "offset");
        EXPECT_EQ(e.ActualValue(), "7");
    }
}

TEST_F(NewModeBubbleTest, ItGrowsOnceAndShrinksAwayOnlyWhenShown) {
    auto& bubble = Bubble();
    bubble.Show(UINewModeBubble::Offset::None);
    EXPECT_EQ(bubble.Node()->GetTransform().LocalScale().x, 0.0f);
    RunFrames(10);
    // Some scale on the way up; the test needs it above zero, not at exactly one half.
    const float half = bubble.Node()->GetTransform().LocalScale().x;
    EXPECT_GT(half, 0.0f);
    bubble.Show(UINewModeBubble::Offset::None);
    EXPECT_EQ(bubble.Node()->GetTransform().LocalScale().x, half) << "a second show does not restart";
    // With the 10 frames before the second Show this makes 25, enough for full size. A restarted
    // animation would have had just 15.
    RunFrames(15);
    EXPECT_FLOAT_EQ(bubble.Node()->GetTransform().LocalScale().x, 1.0f);

    auto& hidden = Bubble();
    const Platform::NodeHandle hiddenNode = hidden.Node()->Handle();
    // This bubble was never shown, so the delayed destroy leaves it alone, even after 30 frames.
    hidden.DestroyWithDelay();
    RunFrames(30);
    EXPECT_TRUE(hiddenNode.IsAlive());

    // The reference to the bubble is useless once its node is destroyed, so the end is watched
    // through a handle.
    const Platform::NodeHandle shown = bubble.Node()->Handle();
    bubble.DestroyWithDelay();
    // Five frames in, the bubble is smaller than full size but still exists; it is removed when
    // the shrinking is over.
    RunFrames(5);
    EXPECT_TRUE(shown.IsAlive());
    EXPECT_LT(shown.Get()->GetTransform().LocalScale().x, 1.0f);
    RunFrames(25);
    EXPECT_FALSE(shown.IsAlive());
}

}  // namespace
}  // namespace Client
