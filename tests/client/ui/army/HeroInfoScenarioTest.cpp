// The program's client run of the hero window: the window of hero B opened over the lobby,
// levelled up by a tap, stepped to the next found hero and switched into its skins. The dump
// shows the skin list of that hero with its header and level; the journal holds the commands.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HeroScreensFixture.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroesManager.h"
#include "platform/Component.h"
#include "platform/HeadlessEngine.h"

namespace ArmyTests {
namespace {

// Opens the window of a hero once the run's meta answers for it; until the heroes page can
// open it the test stands in for that tap.
class OpenHeroWindow final : public Platform::Component {
public:
    explicit OpenHeroWindow(std::string heroKey) : Component(Platform::ComponentUpdates::Update), heroKey_(std::move(heroKey)) {}

protected:
    void Update() override {
        if (opened_) return;
        auto heroes = Client::ServiceLocator::Instance().GetInstance<Meta::Managers::HeroesManager>();
        auto ui = Client::UIManager::Instance();
        if (!heroes || !ui || !ui->CoreCanvas()) return;
        const auto* hero = heroes->GetHeroConfig(heroKey_);
        if (hero == nullptr) return;
        opened_ = true;
        ui->ActivateWindow<Client::UIWindowHeroInfo>(
            std::make_shared<Client::UISetupWindowHeroInfo>(hero, nullptr, Client::UIWindowHeroInfoMode::Default),
            Client::ActivationSettings(false));
    }

private:
    std::string heroKey_;
    bool opened_ = false;
};

std::vector<std::string> Lines(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

using HeroInfoScenarioTest = HeroScreensFixture;

TEST_F(HeroInfoScenarioTest, LevelsHeroBStepsToTheNextHeroAndOpensItsSkins) {
    // The state of data/scenarios/hero_info/.
    Find("ember_knight");
    Find("ash_mage", 2, 30);
    Find("tide_caller");
    for (const char* key : {"ember_knight", "ash_mage", "tide_caller"}) Heroes().SetHeroNewView(key);
    GiveGold(100000);

    const size_t journal = JournalSize();
    const auto run = RunLobbyScenario("hero_info", 200, [](Platform::HeadlessEngine& engine, Platform::SceneNode&) {
        auto& opener = engine.CreateNode("OpenHeroWindow");
        engine.AddComponent(opener, std::make_shared<OpenHeroWindow>("ash_mage"));
    });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"HeroesUpgradeLevelCommand"}) << run.Out;
    EXPECT_EQ(Heroes().GetLevel("ash_mage"), 3);

    const std::string& dumped = run.Dump;
    // The next found hero's skins: the list is shown and the hero information is not.
    EXPECT_FALSE(Lines(dumped, "UIWindowHeroInfo(Clone)/SkinList/ModeInfo").empty()) << dumped;
    EXPECT_TRUE(Lines(dumped, "UIWindowHeroInfo(Clone)/Info/Health").empty()) << dumped;
    EXPECT_EQ(Lines(dumped, "HeroSkinElement(Clone) [").size(), 3u) << dumped;
    const auto level = Lines(dumped, "UIWindowHeroInfo(Clone)/Header/LevelBg/Level [Label]");
    ASSERT_EQ(level.size(), 1u) << dumped;
    EXPECT_NE(level[0].find("text=1 "), std::string::npos) << level[0];
    const auto name = Lines(dumped, "UIWindowHeroInfo(Clone)/Header/Name [Label]");
    ASSERT_EQ(name.size(), 1u) << dumped;
    EXPECT_NE(name[0].find(Hero("tide_caller").NameRef()->Value()), std::string::npos) << name[0];
}

}  // namespace
}  // namespace ArmyTests
