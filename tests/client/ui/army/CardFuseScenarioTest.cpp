// The program's client run over our lobby screens: the territory tab, the fuse tile, three
// common squads tapped into the slots, the fuse button, the buy button, and OK on the revealed
// card. The dump shows the window again with empty slots and a list without the fused squads.

#include <gtest/gtest.h>

#include <unistd.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ClientRunJob.h"
#include "TempleFuseFixture.h"
#include "client/ui/framework/BackButtonHandler.h"
#include "client/ui/framework/UIManager.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/HeadlessEngine.h"
#include "platform/render/RenderSettings.h"
#include "records/progression/ContentManagerSaveData.h"

namespace ArmyTests {
namespace {

namespace fs = std::filesystem;

// Stands in for the lobby root's frame loop, which hands the back key on once per frame.
class BackKeyPump final : public Platform::Component {
public:
    BackKeyPump() : Platform::Component(Platform::ComponentUpdates::Update) {}
    void Update() override { Client::BackButtonHandler().Update(); }
};

using CardFuseScenarioTest = TempleFuseFixture;

std::vector<std::string> DumpLines(const std::string& text, const std::string& under) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(under) != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

TEST_F(CardFuseScenarioTest, PicksFillsConfirmsAndDismissesTheNewCard) {
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("temple_fuse");
    Discover("raider");
    GiveGold(1000);
    Barracks(11, "footman", 1);
    Barracks(12, "archer", 1);
    Barracks(13, "twin_archer", 1);
    Barracks(14, "footman", 3);
    Field(15, "archer", 2, 3);
    Barracks(16, "raider", 1);

    DestroyLobby();
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    const fs::path dump =
        fs::temp_directory_path() / ("ember-card-fuse-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = 900;
    options.Trace = true;
    options.Input = EMBER_SOURCE_DIR "/data/scenarios/card_fuse.jsonl";
    options.DumpUi = dump;
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        ScreenTests::BuildLobbyInRun(engine);
        auto& pump = engine.CreateNode("BackKeyPump");
        engine.AddComponent(pump, std::make_shared<BackKeyPump>());
    };
    std::ostringstream out;
    std::ostringstream err;
    const int status = Ember::RunClientJob(options, out, err, setUp);
    Client::UIManager::Install(previous);
    ASSERT_EQ(status, 0) << err.str();

    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(dump);

    // The first row: footman, archer and twin archer, in the order tapped.
    std::vector<int32_t> fused;
    for (const auto& record : journal_->GetJournal()) {
        if (record->CommandType != "FuseSquadsCommand")
            continue;
        const auto data = boost::json::parse(record->CommandData);
        for (const auto& id : data.at("SquadIds").as_array())
            fused.push_back(static_cast<int32_t>(id.as_int64()));
    }
    EXPECT_EQ(fused, (std::vector<int32_t>{11, 12, 13})) << out.str();
    for (const int32_t id : fused) {
        for (const auto* list : {&Squads().InventorySquads(), &Squads().BattlefieldSquads()}) {
            for (const auto& squad : *list)
                EXPECT_NE(squad->Id, id);
        }
    }
    EXPECT_TRUE(Platform::RenderState::Current()->Temporaries().empty());

    const std::string dumped = text.str();
    ASSERT_FALSE(DumpLines(dumped, "UIWindowTempleFuse").empty()) << dumped;
    // Every slot shows its plus again, none a squad.
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "/Slots/Slot" + std::to_string(i) + "/";
        EXPECT_FALSE(DumpLines(dumped, slot + "Plus ").empty()) << slot;
        EXPECT_TRUE(DumpLines(dumped, slot + "Squad ").empty()) << slot;
    }
    // The list keeps the two common squads that were not fused: the barracks one, then the
    // battlefield one.
    std::vector<std::string> levels;
    for (const auto& line : DumpLines(dumped, "/Level [Label]")) {
        if (line.find("/Squads/Item") != std::string::npos)
            levels.push_back(line.substr(line.find("text=")));
    }
    ASSERT_EQ(levels.size(), 2U) << dumped;
    EXPECT_EQ(levels[0].substr(0, 6), "text=3");
    EXPECT_EQ(levels[1].substr(0, 6), "text=2");
}

}  // namespace
}  // namespace ArmyTests
