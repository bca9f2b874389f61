// The formation sharing window on the client side of the harness: opened over the battle client's
// view factories before the battle is set up and closed again, it leaves the battle to hash
// every step as headless.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "battle/navigation/LocationWrap.h"
#include "client/battle/views/UnitView.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/ui/army/UIPopupFormations.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "client/ui/army/UIWindowFormationSharing.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "math/JsonSerializer.h"

namespace Client::Tests {
namespace {

Meta::Modes::PvpFormationSquad SharedFormation() {
    std::ifstream file(EMBER_SOURCE_DIR "/data/tests/formations/valid.json");
    std::stringstream text;
    text << file.rdbuf();
    return JsonConverters::JsonSerializer({}).Deserialize<Meta::Modes::PvpFormationSquad>(text.str());
}

class FormationSharingHashTest : public HashTestFixture {
protected:
    void SetUp() override {
        HashTestFixture::SetUp();
        RegisterFrameworkComponentTypes();
        RegisterSharedControlTypes();
        RegisterFormationTypes();
    }
};

TEST_F(FormationSharingHashTest, ASetUpAfterTheWindowClosedHashesAsHeadless) {
    size_t shownViews = 0;
    bool closed = false;
    const HashRun run = BattleHashHarness::Play(
        "campaign_valley", {0.02}, 4, 6000, nullptr, [&](Meta::Core::ServiceLocation::IServiceLocator& locator) {
            // The location switch of the window's battle mode loads its document, as the device's
            // location manager does.
            locator.GetInstance<Battle::LocationWrap>()->LoadLocationData(std::string("location_ember_valley"));
            try {
                UIManager::Instance()->ActivateWindow<UIWindowFormationSharing>(
                    std::make_shared<UISetupWindowFormationSharing>(SharedFormation(), "Spear"),
                    ActivationSettings(false));
            } catch (const Ember::AggregateException& error) {
                std::string text = error.what();
                for (const auto& inner : error.InnerExceptions()) text += ": " + Ember::ExceptionText(inner);
                FAIL() << text;
            }
            auto window = UIManager::Instance()->FindWindow<UIWindowFormationSharing>();
            ASSERT_NE(window, nullptr);
            auto& configs = *locator.GetInstance<Model::Configs::IConfigManager>();
            const auto patterns = TroopSquadCellPatternStorage::Instance();
            const auto& squads = window->Content()->Formation.Squads;
            ASSERT_EQ(window->Units().size(), squads.size());
            for (size_t i = 0; i < squads.size(); ++i) {
                // One view for each place of the squad's cell pattern, from its troop's template.
                const auto& unit = window->Units()[i];
                EXPECT_EQ(unit.UnitViews.size(), patterns->GetLocalUnitPositions(squads[i], configs).size()) << i;
                EXPECT_EQ(unit.Template, configs.TroopsTable()->Item(squads[i].Name)->PlayerTemplateRef()) << i;
                shownViews += unit.UnitViews.size();
            }
            // The hero in the skin the formation names.
            ASSERT_TRUE(window->Hero().has_value());
            EXPECT_EQ(window->Hero()->UnitViews.size(), 1u);
            EXPECT_EQ(window->Hero()->Template, configs.HeroSkinTable()->Item("ember_knight_default")->BattleTemplateRef());
            window->Close();
            closed = UIManager::Instance()->FindWindow<UIWindowFormationSharing>() == nullptr;
        });
    EXPECT_GT(shownViews, 0u);
    EXPECT_TRUE(closed);
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Client::Tests
