// The developer menu's battle inspector and test battle hit log on the client side of the
// harness: cards over the units, rows for the hits, and no step's hash moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HashTestFixture.h"
#include "client/core/AuthFlagsService.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"
#include "tools/dev/BattleInspector.h"
#include "tools/dev/DevSceneTools.h"
#include "tools/dev/TestBattleDamageLogs.h"

namespace Client::Tests {
namespace {

// Walks the slash-separated path one level at a time from the given node. "Content/Panels" looks
// up "Content" among the direct children, moves the start to 8, then looks up "Panels" under the
// node found. A segment with no match makes the result null and ends the walk. If siblings share a
// name, the last one wins, because the inner loop doesn't stop at a match.
Platform::SceneNode* Child(Platform::SceneNode& node, const std::string& path) {
    Platform::SceneNode* at = &node;
    size_t from = 0;
    while (at != nullptr && from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : at->Children()) {
            if (child->Name() == name) next = child.get();
        }
        at = next;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

class BattleToolsHashTest : public HashTestFixture {
protected:
    // The component types are registered here, ahead of the test body, which loads and
    // instantiates a layout that uses them.
    void SetUp() override {
        HashTestFixture::SetUp();
        Platform::RegisterPlatformUiComponentTypes();
        RegisterSharedControlTypes();
        RegisterFrameworkComponentTypes();
        DevTools::RegisterDevToolTypes();
        preferences_ = std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json");
        // Install hands back the preferences that were in place, kept so that TearDown can restore
        // them before the base fixture is torn down.
        previousPreferences_ = Platform::Preferences::Install(preferences_);
    }
    void TearDown() override {
        Platform::Preferences::Install(previousPreferences_);
        HashTestFixture::TearDown();
    }

    std::shared_ptr<Platform::IPreferences> preferences_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
};

TEST_F(BattleToolsHashTest, InspectorCardsAndTheHitLogLeaveEveryStepsHashAsItWas) {
    // The baseline is played before any tool node exists, so its hashes can't depend on them.
    const HashRun bare = BattleHashHarness::Play("campaign_valley", {0.02}, 16, 4000);
    ASSERT_TRUE(bare.ClientDone);

    // The two tools taken out of the menu's layout, shown on their own.
    auto flags = std::make_shared<AuthFlagsService>();
    flags->SetFlags(8);
    ServiceLocator::Instance().Register<AuthFlagsService>(flags);
    auto engine = Platform::Engine::Current();
    auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource("dev/DevkeysMenu"));
    Platform::SceneNode& menu = engine->Instantiate(*layout);
    engine->SetActive(menu, false);
    Platform::SceneNode* inspectorNode = Child(menu, "Content/Panels/BattleInfo");
    Platform::SceneNode* logNode = Child(menu, "Content/Panels/TestBattle/DamageLogs");
    ASSERT_NE(inspectorNode, nullptr);
    ASSERT_NE(logNode, nullptr);
    // Both nodes leave the menu, which has just been made inactive, so their own active state can
    // be switched without it.
    engine->SetParent(*inspectorNode, nullptr);
    engine->SetParent(*logNode, nullptr);

    size_t mostCards = 0;
    bool attacked = false;
    // The tools are switched on at frame 1, before that same frame's first refresh; further
    // refreshes follow at 51, 101 and so on.
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 16, 4000, [&](int32_t frame) {
        auto inspector = inspectorNode->GetComponent<DevTools::UICheatsBattleInfo>();
        if (frame == 1) {
            engine->SetActive(*inspectorNode, true);
            engine->SetActive(*logNode, true);
        }
        // Every unit gets a card now and then, as the filter button gives them.
        if (frame % 50 == 1) inspector->RefreshAllStats();
        mostCards = std::max(mostCards, inspector->Stats().size());
        // Stays true once set, so a single card with attack text in one frame is enough.
        for (const auto& [unit, card] : inspector->Stats()) attacked = attacked || !card->AttackText().empty();
    });
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    // Compared with the run without tools as well as with this run's own headless side.
    EXPECT_EQ(run.Client.StepHashes, bare.Client.StepHashes);
    EXPECT_GT(mostCards, 0u);
    EXPECT_TRUE(attacked) << "the cards heard the hits";
    const auto log = logNode->GetComponent<DevTools::UICheatsTestBattleDamageLogs>();
    // Must stop the test on failure, since back() below needs at least one row.
    ASSERT_FALSE(log->Rows().empty());
    EXPECT_LE(log->Rows().size(), 15u);
    // A last index above 15 among at most 15 rows shows that the numbering went on past the row
    // limit.
    EXPECT_GT(log->Rows().back()->Index(), 15) << "the log ran over its length";
    // Destroyed one by one, as the detached nodes no longer go with the menu.
    engine->Destroy(*inspectorNode);
    engine->Destroy(*logNode);
    engine->Destroy(menu);
}

}  // namespace
}  // namespace Client::Tests
