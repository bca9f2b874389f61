// The program's client run over a list holding one squad card, tapped by the input script: the
// dump shows the card with its level and rarity star, and the tap journalled the squad's move
// to the first free battlefield cell.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ClientRunJob.h"
#include "SquadCardMeta.h"
#include "UiTestViews.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISquadInfo.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Layout.h"

namespace UiTests {
namespace {

namespace fs = std::filesystem;

// The card is built inside the run itself: setUp fills the scene, the input script taps the card,
// and the checks then read two results, the journal held by the meta and the UI dump on disk.
TEST(SquadCardScenarioTest, ATapOnTheCardPlacesTheSquadAndTheDumpShowsTheCard) {
    // Install hands back the instance that was in place before; both are kept and put back after
    // the run, in reverse order, for the tests that follow.
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    const auto previousDrag = Client::SquadDragSlot::Install(std::make_shared<Client::RecordingSquadDrag>());
    Client::UIHelper::Reset();
    // The process id in the name keeps test processes running side by side from writing over each
    // other's dump.
    const fs::path dump =
        fs::temp_directory_path() / ("ember-squad-card-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = 20;
    options.Input = EMBER_SOURCE_DIR "/tests/client/ui/framework/squad_card_tap.jsonl";
    options.DumpUi = dump;
    // Declared outside setUp and filled inside it, since the journal and the squads are read after
    // RunClientJob has returned.
    std::unique_ptr<SquadCardMeta> meta;
    const Meta::Army::SquadData squad(41, "footman", 3, -1);
    // A failed ASSERT in here returns from the lambda alone, not from the test.
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        meta = std::make_unique<SquadCardMeta>(squad);
        Client::RegisterFrameworkComponentTypes();
        Platform::ResourceTypes::Register<Client::InfinityScrollRect>();
        Platform::ResourceTypes::Register<Platform::LayoutElement>();
        Platform::SceneNode* canvas = nullptr;
        for (auto* root : engine.SceneRoots()) {
            if (root->Name() == "Canvas")
                canvas = root;
        }
        ASSERT_NE(canvas, nullptr);
        MakeCoreCanvas(engine, canvas);
        const auto resource = engine.LoadResource("UI/Parts/UISquadCardList");
        // The cast gives null both for a missing resource and for one of another kind, so one
        // check covers the two.
        const auto* list = dynamic_cast<const Platform::NodeTemplate*>(resource.get());
        ASSERT_NE(list, nullptr);
        auto& node = engine.Instantiate(*list, canvas);
        // The first child of the first child is the card: Content, then Card, as the dump paths
        // below spell it.
        node.Children()[0]->Children()[0]->GetComponent<Client::UISquadInfo>()->SetContent(squad, false);
    };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Ember::RunClientJob(options, out, err, setUp), 0) << err.str();
    // Both are read before the reset, which destroys the meta they come from.
    const auto journal = meta->JournalNames();
    const auto placed = meta->Squads().FindInBattlefield(41);
    meta.reset();
    Client::UIHelper::Reset();
    Client::SquadDragSlot::Install(previousDrag);
    Client::UIManager::Install(previous);

    // The dump is read whole and removed before the checks, so a failed one leaves no file behind.
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(dump);
    const std::string all = text.str();
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "SquadAddToFirstFreeCellFromInventoryCommand");
    EXPECT_EQ(placed->Level, 3);
    EXPECT_NE(all.find("UISquadCardList"), std::string::npos) << all;
    // The space after the 3 ends the value, so a level of 30 would not match. The label starts at
    // 350 and is 80 wide, so it ends at 430, where the star of the next check begins.
    EXPECT_NE(all.find("/Content/Card/DefaultContent/Level [Label] rect=350,990,80,40 text=3 "),
              std::string::npos)
        << "the level label\n"
        << all;
    EXPECT_NE(all.find("/Card/DefaultStar/Star [Image] rect=430,980,40,40 sprite=Star_common"),
              std::string::npos)
        << "the rarity star\n"
        << all;
    EXPECT_NE(all.find("/Card/DefaultContent/Rarity [Image] rect=340,980,220,280 sprite=Pixel"),
              std::string::npos)
        << "the rarity gradient over the pixel sprite\n"
        << all;
    EXPECT_EQ(all.find("DragContent"), std::string::npos) << "the drag look stays hidden\n" << all;
}

}  // namespace
}  // namespace UiTests
