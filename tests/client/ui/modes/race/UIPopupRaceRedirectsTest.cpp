// The race redirects popup: up to three hints from the race config whose sources have
// acquisition settings, each closing the popup and every window before it navigates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuietCriteriaUIHelper.h"
#include "RaceScreensFixture.h"
#include "client/core/ServiceLocator.h"
#include "client/features/races/UISetupWindowRace.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/race/UIPopupRaceRedirects.h"
#include "client/ui/modes/race/UIWindowRace.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "platform/SceneNode.h"

namespace {

using namespace Client;
using namespace Client::Race;
using FeatureTesting::ServerNow;
using Meta::Managers::GoCriteriaType;

// Records each navigation with the popups and windows still open at that moment.
class RecordingNavigation final : public ScreenTests::QuietCriteriaUIHelper {
public:
    // Counts what is open at the moment of the call, which turns the order of closing and
    // navigating into text a test can compare. Had the popup still been open, the step would read
    // "with 1 popups".
    void Go(GoCriteriaType type) override {
        Steps.push_back("go " + std::to_string(static_cast<int>(type)) + " with " +
                        std::to_string(UIManager::Instance()->OpenedPopups().size()) + " popups, " +
                        std::to_string(UIManager::Instance()->OpenedWindows().size()) + " windows");
    }
    std::vector<std::string> Steps;
};

class UIPopupRaceRedirectsTest : public RaceScreenTests::RaceScreensFixture {
protected:
    // Returns the popup's node, or null if the popup did not open, so callers assert on it before
    // using it as a reference. The pointer is for use while the popup is open; after a tap that
    // closes it, tests ask the manager instead.
    Platform::SceneNode* Open(const std::string& raceId) {
        UIManager::Instance()->ActivatePopup<UIPopupRaceRedirects>(std::make_shared<UISetupPopupRaceRedirects>(raceId));
        // Activation is given a few frames to finish before the popup is looked up.
        Pump(4);
        auto popup = UIManager::Instance()->FindPopup<UIPopupRaceRedirects>();
        return popup ? popup->Node() : nullptr;
    }
};

TEST_F(UIPopupRaceRedirectsTest, HintsShowTheRaceConfigsSourcesThatHaveSettings) {
    // "race_temple": TempleFuse and CardChest have entries, Shop has none.
    Register("R1", "race_temple", ServerNow - 100);
    auto* root = Open("R1");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(ActiveAt(*root, "Hints/Hint1"));
    EXPECT_EQ(TextAt(*root, "Hints/Hint1/Caption"), "Fuse squads in the temple");
    EXPECT_TRUE(ActiveAt(*root, "Hints/Hint2"));
    // Two sources have settings, so the third slot has nothing to show and must be hidden, not
    // left empty.
    EXPECT_FALSE(ActiveAt(*root, "Hints/Hint3"));
}

TEST_F(UIPopupRaceRedirectsTest, GoClosesThePopupAndEveryWindowBeforeNavigating) {
    auto navigation = std::make_shared<RecordingNavigation>();
    // Registered before any screen opens, so the popup finds the recorder whenever it looks the
    // helper up.
    ServiceLocator::Instance().Register<Meta::Managers::ICriteriaUIHelper>(navigation);
    Register("R1", "race_temple", ServerNow - 100);
    UIManager::Instance()->ActivateWindow<UIWindowRace>(std::make_shared<Races::UISetupWindowRace>("R1", 0));
    Pump(4);
    // Makes sure a window really is open under the popup. Without this, the "0 windows" expected
    // at the end would also hold if the race window had never opened.
    ASSERT_NE(UIManager::Instance()->FindWindow<UIWindowRace>(), nullptr);
    auto* root = Open("R1");
    ASSERT_NE(root, nullptr);
    // A real tap at the button's centre, so the button has to be laid out and reachable as well as
    // wired to the action.
    TapAt(*root, "Hints/Hint2/Go");
    Pump(4);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupRaceRedirects>(), nullptr);
    EXPECT_EQ(UIManager::Instance()->FindWindow<UIWindowRace>(), nullptr);
    // The second hint of "race_temple" is the card chest's.
    EXPECT_EQ(navigation->Steps, (std::vector<std::string>{"go " +
                                                           std::to_string(static_cast<int>(GoCriteriaType::GoOpenChest)) +
                                                           " with 0 popups, 0 windows"}));
}

}  // namespace
