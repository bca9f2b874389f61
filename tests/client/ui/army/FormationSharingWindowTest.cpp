// The formation sharing window over our template: its two modes, the description input, the
// army power, the labels and the eye, the chat post with its outcomes, closing, and a chat
// formation opened in view mode.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "FormationFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/battle/camera/CameraRegistration.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ZoomService.h"
#include "platform/render/Screen.h"
#include "client/ui/army/UIWindowFormationSharing.h"
#include "client/ui/framework/UIArmyCell.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "math/JsonSerializer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace ArmyTests {
namespace {

using Client::Localization;
using Client::UIWindowFormationSharing;

// A formation text; one that is not JSON at all is kept as a .txt, out of the data check's way.
std::string Fixture(const std::string& name) {
    // EMBER_SOURCE_DIR is joined to the next literal at compile time, so the macro has to be a
    // string literal and not a variable.
    const std::string stem = EMBER_SOURCE_DIR "/data/tests/formations/" + name;
    std::ifstream file(stem + ".json");
    // The second open reuses the same stream. A successful open clears the fail state the first
    // attempt left, so the read below works for either extension.
    if (!file) file.open(stem + ".txt");
    // This check doesn't stop the helper: with neither file present the test is marked failed and
    // an empty string is returned, so a parse error may follow as a second symptom.
    EXPECT_TRUE(file.is_open()) << stem;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each call reads and parses the file again, so a test may edit the returned formation without
// touching what another call gets.
Meta::Modes::PvpFormationSquad Formation(const std::string& name) {
    return JsonConverters::JsonSerializer({}).Deserialize<Meta::Modes::PvpFormationSquad>(Fixture(name));
}

// The helpers share no window pointer. Each one asks the UI manager again through Window(), so
// they follow whichever sharing window is open at the time and must not be used when none is.
class FormationSharingWindowTest : public FormationFixture {
protected:
    // Activates the window with the given setup, runs two frames and looks it up again. The
    // returned reference is not owning: it is good until the window is closed and the frames after
    // that have run, so tests stop using it there.
    UIWindowFormationSharing& Open(std::shared_ptr<Client::UISetupWindowFormationSharing> setup) {
        try {
            Client::UIManager::Instance()->ActivateWindow<UIWindowFormationSharing>(std::move(setup),
                                                                                  Client::ActivationSettings(false));
        } catch (const Ember::AggregateException& error) {
            // An aggregate's own text says little about the cause, so the inner errors are
            // appended and rethrown as one plain exception that the test runner can print.
            std::string text = error.what();
            for (const auto& inner : error.InnerExceptions()) text += ": " + Seen(inner);
            throw std::runtime_error(text);
        }
        RunFrames(2);
        auto window = Window();
        // Throws because the helper returns a reference: gtest's fatal assertions need a function
        // that returns void.
        if (!window) throw std::runtime_error("the sharing window did not open");
        return *window;
    }
    // A setup made from a formation and one name opens share mode; the form with a third argument,
    // the description, opens view mode. The defaults give the formation that most tests compare
    // against.
    UIWindowFormationSharing& OpenShare(const std::string& fixture = "valid", const std::string& name = "Spear") {
        return Open(std::make_shared<Client::UISetupWindowFormationSharing>(Formation(fixture), name));
    }
    std::shared_ptr<UIWindowFormationSharing> Window() {
        return Client::UIManager::Instance()->FindWindow<UIWindowFormationSharing>();
    }
    // Window() is dereferenced unchecked, so this is for use while the window is open.
    Platform::SceneNode& At(const std::string& path) { return UiTests::NodeAt(*Window()->Node(), path); }
    Client::UIInputFieldRestricted& Input() {
        return *At("ShareMode/Input").GetComponent<Client::UIInputFieldRestricted>();
    }
    // Text goes in through the platform field, as keyboard input would, and not by setting a
    // value. That way the character limit, the counter and the share button's lock all react. The
    // field is activated first so that it is the one taking input.
    void Type(const std::string& text) {
        auto field = At("ShareMode/Input").GetComponent<Platform::InputField>();
        field->ActivateInputField();
        field->OnTextInput(text);
    }
};

TEST_F(FormationSharingWindowTest, ShareModeShowsTheSlotsNameAndViewModeWhoSharedIt) {
    auto& share = OpenShare();
    EXPECT_TRUE(Shown(*share.Node(), "ShareMode"));
    EXPECT_FALSE(Shown(*share.Node(), "ViewMode"));
    EXPECT_EQ(Text(*share.Node(), "Header"), "Spear");
    // No battle mode was set in this test, so the window falls back to Campaign.
    EXPECT_EQ(share.PrevBattleMode(), Meta::Modes::BattleMode::Campaign);
    EXPECT_EQ(screens_->Screen, Client::ScreenIdentifier::Empty);
    // The share window is closed and given its frames before the view window opens, because the
    // helpers find a window by type and could otherwise return the old one.
    share.Close();
    RunFrames(2);

    auto& view = Open(std::make_shared<Client::UISetupWindowFormationSharing>(Formation("valid"), "Mira", "Hold the left"));
    EXPECT_FALSE(Shown(*view.Node(), "ShareMode"));
    EXPECT_TRUE(Shown(*view.Node(), "ViewMode"));
    // The second argument of Get is the text used when the key has no translation. The header is
    // built with the same key and the sharer's name, so the check holds in either case.
    EXPECT_EQ(Text(*view.Node(), "Header"),
              Ember::Format(Localization::Get("caption_shared_by_format", "[shared by {0}]"), "Mira"));
    EXPECT_EQ(Text(*view.Node(), "ViewMode/Description"), "Hold the left");
}

// Opening must release the battle's resources once and then pick a location by the current mode.
// None has no location of its own and becomes Campaign, while HonorHunt and Arena are kept as they
// are.
TEST_F(FormationSharingWindowTest, ShowingFreesTheBattleAndTakesTheCurrentModesLocation) {
    struct Case {
        Meta::Modes::BattleMode current, shown;
    };
    using Meta::Modes::BattleMode;
    for (const auto& c : std::vector<Case>{{BattleMode::None, BattleMode::Campaign},
                                           {BattleMode::HonorHunt, BattleMode::HonorHunt},
                                           {BattleMode::Arena, BattleMode::Arena}}) {
        std::vector<std::string> calls;
        // The fake service writes into a vector that lives for one pass of the loop, so the
        // pointer is put back to null before the pass ends. Left set, it would dangle as soon as
        // the vector is gone.
        battle_->Calls = &calls;
        // The mode is set before opening because the window reads it while it is being shown.
        battle_->Mode = c.current;
        auto& window = OpenShare();
        // Compared before Close, so the list holds what opening did: a single release and no other
        // recorded call.
        EXPECT_EQ(calls, std::vector<std::string>{"FreeResources"});
        EXPECT_EQ(window.PrevBattleMode(), c.shown);
        window.Close();
        RunFrames(2);
        battle_->Calls = nullptr;
    }
}

TEST_F(FormationSharingWindowTest, TheCameraLooksAtTheInventoryWithTheAspectsFieldOfViewUntilClosed) {
    // The types are registered before the rig template is loaded and the settings are created,
    // since both are built from them.
    Client::RegisterSettingsAssetTypes();
    Client::RegisterCameraTypes();
    Client::RegisterLocationTypes();
    meta_->Register<Client::ICameraSettings>(Client::CameraSettings::Create());
    meta_->Register<Client::ZoomService>(std::make_shared<Client::ZoomService>());
    auto rig = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Battle/CameraRig"));
    // Stops here if the resource is missing or is not a node template, because the next line
    // dereferences it.
    ASSERT_NE(rig, nullptr);
    auto& rigNode = Engine().Instantiate(*rig);
    // The rig gets one frame to start before its controller is fetched through Instance().
    RunFrames(1);
    auto camera = Client::MainCameraController::Instance();
    // 40 lies below the window's lower bound of 50, so it can't be a value the window computed.
    // Finding it again after closing proves that it was restored.
    camera->SetFov(40.0f);
    auto& window = OpenShare();
    // The expected angle is computed from the actual screen size, so the test doesn't depend on
    // the resolution it runs at.
    EXPECT_FLOAT_EQ(camera->Fov(), UIWindowFormationSharing::FieldOfView(Platform::Screen::Width(), Platform::Screen::Height(),
                                                                         50.0f, 0.5625f, 50.0f, 70.0f));
    ASSERT_NE(camera->CurrentSettings(), nullptr);
    Client::UISetupWindowFormationSharing other(Formation("valid"), "Other");
    // Refreshing with another formation while the window is open must not record the window's own
    // angle as the one to return to. If it did, the check for 40 after closing would fail.
    window.RefreshContent(other);
    window.Close();
    RunFrames(2);
    EXPECT_FLOAT_EQ(camera->Fov(), 40.0f);
    // The rig is removed and one frame is run, so that its camera controller doesn't stay behind
    // for later tests.
    Engine().Destroy(rigNode);
    RunFrames(1);
}

// The limit and the counter work in characters, not bytes, and the share button stays locked while
// the description is empty.
TEST_F(FormationSharingWindowTest, TheDescriptionTakesAHundredAndFiftyCharactersAndIsNeededToShare) {
    OpenShare();
    EXPECT_EQ(Input().CharacterLimit(), 150);
    EXPECT_EQ(Text(*Window()->Node(), "ShareMode/Count"), "0/150");
    auto share = At("ShareMode/Share").GetComponent<Client::UIButton>();
    EXPECT_FALSE(share->ReceiveClicks());
    // A click on the locked button must explain itself with a hint and send nothing to the clan
    // chat.
    share->PerformLockedClick();
    EXPECT_EQ(HintText(), Localization::Get("caption_formation_share_empty"));
    // The empty check comes first because back() on an empty list is undefined.
    EXPECT_TRUE(ClanRequests().empty() || ClanRequests().back().find("ClanChatFormation") == std::string::npos);

    // 149 letters plus one accented letter of two bytes make 150 characters in 151 bytes. A limit
    // counted in bytes would cut the last letter or show 151.
    Type(std::string(149, 'a') + "\xC3\xA9");
    EXPECT_EQ(Text(*Window()->Node(), "ShareMode/Count"), "150/150");
    // The field is full, so the extra letter is dropped and both the text and the counter stay as
    // they were.
    Type("b");
    EXPECT_EQ(Input().Text(), std::string(149, 'a') + "\xC3\xA9");
    EXPECT_EQ(Text(*Window()->Node(), "ShareMode/Count"), "150/150");
    EXPECT_TRUE(share->ReceiveClicks());
}

// A squad whose level has no row just adds nothing, but a hero whose level has no row leaves the
// window with no power at all.
TEST_F(FormationSharingWindowTest, PowerIsThePlainSumOfTheLevelRowsAndMissingRowsAreLeftOut) {
    // ember_knight 1 (300), footman 2 (500), archer 1.
    auto& window = OpenShare();
    ASSERT_TRUE(window.ShownPower().has_value());
    const int32_t full = *window.ShownPower();
    // The hero's 300 and the footman's 500 make 800, so a total above that shows that the archer
    // is counted too.
    EXPECT_GT(full, 800);
    EXPECT_EQ(Text(*window.Node(), "Power/Caption"), Client::NumFormatExtensions::ToStringLeadingSpaces(full));

    auto noRow = Formation("valid");
    // No row exists for level 99. The first squad is the footman, so exactly its 500 goes missing
    // and the rest of the sum stays.
    noRow.Squads[0].Level = 99;
    Client::UISetupWindowFormationSharing missingSquad(noRow, "x");
    window.RefreshContent(missingSquad);
    ASSERT_TRUE(window.ShownPower().has_value());
    EXPECT_EQ(*window.ShownPower(), full - 500);

    auto noHeroRow = Formation("valid");
    noHeroRow.Hero->Level = 99;
    Client::UISetupWindowFormationSharing missingHero(noHeroRow, "x");
    window.RefreshContent(missingHero);
    // An empty optional, not zero and not the squads' sum: without the hero's row there is no
    // figure to show.
    EXPECT_FALSE(window.ShownPower().has_value());
}

TEST_F(FormationSharingWindowTest, SquadsGetLabelsAMissingTroopIsTheDefaultOneAndTheEyeHidesThem) {
    auto formation = Formation("valid");
    // The name is changed before the window opens, so the replacement takes place during the first
    // build of the squads.
    formation.Squads[0].Name = "no_such_troop";
    auto& window = Open(std::make_shared<Client::UISetupWindowFormationSharing>(formation, "Spear"));
    // A fatal check, because the lines below index both units.
    ASSERT_EQ(window.Units().size(), 2u);
    const auto* troops = Get<Model::Configs::IConfigManager>().TroopsTable();
    Model::Configs::TroopsConfig* footman = nullptr;
    Model::Configs::TroopsConfig* archer = nullptr;
    ASSERT_TRUE(troops->TryGetValue("footman", footman) && troops->TryGetValue("archer", archer));
    // Checked for null on its own first; otherwise the comparison below would also pass if both
    // references were null.
    EXPECT_NE(window.Units()[0].Template, nullptr);
    // The unknown troop is shown with the footman's template, which makes the footman the default
    // troop. The second squad keeps its own template, so the replacement stays with the one squad.
    EXPECT_EQ(window.Units()[0].Template, footman->PlayerTemplateRef());
    EXPECT_EQ(window.Units()[1].Template, archer->PlayerTemplateRef());
    ASSERT_NE(window.Units()[0].UnitUI, nullptr);
    EXPECT_TRUE(window.Units()[0].UnitUI->Node()->ActiveSelf());
    // The replacement is also reported as a console error. The search stops at "Replaced with " so
    // that the test doesn't depend on what the message says after it.
    const auto errors = ConsoleErrors();
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) {
                               return line.find("Not found: no_such_troop. Replaced with ") != std::string::npos;
                           }),
              errors.end());

    auto eye = At("Eye").GetComponent<Client::UIToggle>();
    // On means that the labels are shown, and that is the state the window opens in.
    EXPECT_TRUE(eye->IsOn());
    eye->PointerClicked();
    // The label's node is switched off while the unit itself stays in the list.
    EXPECT_FALSE(window.Units()[0].UnitUI->Node()->ActiveSelf());
    // The hint has two lines: the general caption and, below it, the line for the state just
    // chosen.
    EXPECT_EQ(HintText(), Localization::Get("caption_inventory_eye") + "\n" + Localization::Get("caption_inventory_eye_hide"));

    // Another slot replaces squads, labels and power without a second location switch.
    Client::UISetupWindowFormationSharing other(Formation("valid"), "Other");
    other.Formation.Squads.pop_back();
    window.RefreshContent(other);
    EXPECT_EQ(window.Units().size(), 1u);
    // The count is still the one from opening, so a refresh rebuilds the squads without switching
    // the location again.
    EXPECT_EQ(window.LocationSwitches(), 1);
    // The header keeps the name the window was opened with, although the new setup carries
    // "Other".
    EXPECT_EQ(Text(*window.Node(), "Header"), "Spear");
}

// Runs the whole share path once per answer: type, click, wait for the reply, close, return to the
// inventory. The closing calls must be the same in all four cases, and the failing ones add a
// hint.
TEST_F(FormationSharingWindowTest, SharingPostsTheFormationAndClosesWhateverTheAnswer) {
    struct Case {
        std::string label, answer, hint;
    };
    // The clan answer comes first in each non-empty reply, because the post needs the clan's id.
    // The last case leaves it out and must end in the internal error hint.
    const std::string clan = R"({"ClanMyClanResponse":{"ClanId":"c7"}})";
    const std::vector<Case> cases{
        {"posted", clan + R"(,{"ClanChatFormationMessageResponse":{}})", ""},
        {"cooldown", clan + R"(,{"ClanChatFormationMessageErrorResponse":{"Code":30,"RetryAt":1}})",
         Localization::Get("caption_chat_cooldown")},
        {"another code", clan + R"(,{"ClanChatFormationMessageErrorResponse":{"Code":1,"RetryAt":1}})",
         Localization::Get("caption_internal_error")},
        {"no clan answer", "", Localization::Get("caption_internal_error")},
    };
    for (const auto& c : cases) {
        AnswerClan(c.answer);
        ForgetClan();
        // Cleared before opening, so the expected list covers the calls of both opening and
        // closing.
        screens_->Calls.clear();
        OpenShare();
        Type("Hold the left");
        At("ShareMode/Share").GetComponent<Client::UIButton>()->PerformNormalClick();
        // The reply arrives over several frames, so the loop waits for the window to go away. It
        // gives up after 100 frames, and a window that never closes then fails the next check
        // instead of hanging the run.
        for (int i = 0; i < 100 && Window(); ++i) RunFrames(1);
        EXPECT_EQ(Window(), nullptr) << c.label;
        // An empty hint marks the case where the hint text is not compared.
        if (!c.hint.empty()) {
            EXPECT_EQ(HintText(), c.hint) << c.label;
        }
        EXPECT_EQ(screens_->Calls, (std::vector<std::string>{"screen 5", "restore", "inventory"})) << c.label;
    }
    const auto requests = ClanRequests();
    // Requests pile up over all the cases, and find_if returns the earliest post, which belongs to
    // the first case.
    const auto post = std::find_if(requests.begin(), requests.end(), [](const std::string& request) {
        return request.find("ClanChatFormation") != std::string::npos;
    });
    ASSERT_NE(post, requests.end());
    // The formation travels as one string holding its own JSON, not as a nested object. The
    // request is compared as text, so the order of the keys matters as well.
    const auto json = Formation("valid").SerializedString();
    EXPECT_EQ(*post, boost::json::serialize(boost::json::value{
                         {"ClanChatFormation", {{"ClanId", "c7"}, {"Description", "Hold the left"}, {"Formation", json}}}}));
}

TEST_F(FormationSharingWindowTest, ClosingViewModeGoesBackToTheScreenBefore) {
    // Set before opening because the window notes the current screen at that moment as the one to
    // return to.
    screens_->Screen = Client::ScreenIdentifier::Menu;
    auto& view = Open(std::make_shared<Client::UISetupWindowFormationSharing>(Formation("valid"), "Mira", "d"));
    EXPECT_EQ(view.PrevScreen(), Client::ScreenIdentifier::Menu);
    // Cleared after opening, so what remains is the work of Close: a single switch back, without
    // the inventory calls of share mode.
    screens_->Calls.clear();
    view.Close();
    RunFrames(2);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(screens_->Calls, std::vector<std::string>{"screen 0"});
}

// Text that can't be parsed and text that parses but breaks a rule are treated alike: the call
// returns false, a hint is shown and no window opens.
TEST_F(FormationSharingWindowTest, AChatFormationOpensInViewModeOnlyWhenItReads) {
    for (const std::string name : {"hero_null", "troop_unknown", "malformed", "hero_point_outside"}) {
        EXPECT_FALSE(Client::OpenSharedFormation(Fixture(name), "Mira", "d")) << name;
        EXPECT_EQ(HintText(), Localization::Get("description_error_formation_missing_units")) << name;
        EXPECT_EQ(Window(), nullptr) << name;
    }
    EXPECT_TRUE(Client::OpenSharedFormation(Fixture("valid"), "Mira", "Hold the left"));
    // A true result means that the window was requested, not that it is already there. Up to 10
    // frames are allowed for it to appear.
    for (int i = 0; i < 10 && !Window(); ++i) RunFrames(1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->Content()->Mode, Client::FormationSharingMode::View);
    EXPECT_EQ(Window()->Content()->FormationSharedBy, "Mira");
}

// The reference angle is multiplied by 0.5625 over the screen's width-to-height ratio and then
// kept between 50 and 70. For 1080x2160 the ratio is 0.5, so 50 * 0.5625 / 0.5 = 56.25. 720x1280
// has exactly the reference ratio and gives 50. 1000x3000 would give 84.375 and is cut to 70.
TEST(FormationSharingFieldOfView, TheAspectScalesTheReferenceWithinTheBounds) {
    struct Case {
        int32_t width, height;
        float fov;
    };
    for (const auto& c : std::vector<Case>{{1080, 2160, 56.25f}, {720, 1280, 50.0f}, {1000, 3000, 70.0f}})
        EXPECT_FLOAT_EQ(UIWindowFormationSharing::FieldOfView(c.width, c.height, 50.0f, 0.5625f, 50.0f, 70.0f), c.fov)
            << c.width << "x" << c.height;
}

}  // namespace
}  // namespace ArmyTests
