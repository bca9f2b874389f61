// The profile's avatar grid and nickname field over the device's meta and the profile client:
// which tiles are found, the scroll and its edge gradients, the hints of locked tiles, and the
// nickname the profile client accepts or refuses.

#include "client/ui/clans/profile/UIPopupChangeAvatar.h"
#include "client/ui/clans/profile/UIPopupEditNickname.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "ClientMetaFixture.h"
#include "UiTestViews.h"
#include "client/config/Globals.h"
#include "client/core/ServiceLocator.h"
#include "client/features/player/ProfileManagerClient.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/economy/AvatarConfig.h"
#include "meta/army/ProfileManager.h"
#include "meta/army/SquadsManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace ProfileTesting {
namespace {

using namespace Client;

// count avatars: the first a troop's, the second a hero's, the rest free.
std::string Avatars(int count) {
    // The JSON is put together by hand: one object keyed by avatar key, each row repeating its key
    // inside. A count of 0 would give the empty table "{}".
    std::string table = "{";
    for (int i = 0; i < count; ++i) {
        const std::string key = "pic_" + std::to_string(10 + i);
        // i = 0 gives pic_10 for twin_archer, i = 1 gives pic_11 for ember_knight, and from pic_12
        // on the required unit is empty. The tests below rely on these positions when they pick
        // locked and free tiles.
        const std::string unit = i == 0 ? "twin_archer" : i == 1 ? "ember_knight" : "";
        // The comma goes before each row but the first, so the table never ends in one.
        table += (i > 0 ? "," : "") + std::string("\"") + key + R"(":{"Key":")" + key +
                 R"(","ResourceId":"icon_ironWarden_melee","ResourceBundleId":"","RequiredUnitId":")" + unit + "\"}";
    }
    return table + "}";
}

// The avatar count differs by test and has to be in the config before the base set-up runs, so
// each test starts by calling SetUpWith itself.
class ProfileEditPopupsTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUpWith(int avatars) {
        config_.SetTable("avatar", Avatars(avatars));
        ClientMetaFixture::SetUp();
        // Code that asks the global locator now finds what is registered in meta_. The parent is a
        // raw pointer, so TearDown clears it before the base fixture is torn down.
        ServiceLocator::Instance().SetParent(meta_.get());
        meta_->Register<IAvatarCollection>(std::make_shared<UiTests::TableAvatars>(*config_.Manager()));
        UiTests::RegisterTestViews();
        RegisterFrameworkComponentTypes();
        RegisterClanScreenTypes();
        UiTests::MakeCoreCanvas(Engine());
        // The globals name themselves the text source when first made: made here, then replaced.
        Globals::Instance();
        Localization::SetProcessSource(&texts_);
        // The starting profile the tests compare with: a refused nickname must come back as
        // "Wanderer", and pic_12, the first free avatar, is the tile selected on opening.
        Get<Meta::Managers::ProfileManager>().SetNicknameValue("Wanderer");
        Get<Meta::Managers::ProfileManager>().SetAvatarIdValue("pic_12");
        ProfileManagerClient::Instance().Initialize(Locator());
        // The journal is marked only once the set-up has settled, so commands counted from
        // journal_ belong to the test's own actions.
        Settle();
        journal_ = JournalSize();
    }
    // Left empty because GoogleTest calls it without a count. TearDown still runs in full, so a
    // test must not skip SetUpWith.
    void SetUp() override {}
    // The popups are closed and given two frames to go while their services can still be located;
    // only then is the parent unhooked and the base torn down.
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
        ServiceLocator::Instance().SetParent(nullptr);
        ClientMetaFixture::TearDown();
    }
    // T is the popup and S its setup, made with defaults. The result is null if the popup isn't
    // there after two frames, so callers assert on it first.
    template <class T, class S>
    std::shared_ptr<T> Open() {
        UIManager::Instance()->ActivatePopup<T>(std::make_shared<S>());
        RunFrames(2);
        return UIManager::Instance()->FindPopup<T>();
    }
    // Walks down one path segment at a time through direct children, inactive ones too. For
    // "Target/Scroll" the first slash is at 6, so "Target" is taken, then start = 7 takes
    // "Scroll", and start = 14 ends the loop. A missing segment throws, which fails the test with
    // the path in the message.
    static Platform::SceneNode& Child(Platform::SceneNode& node, const std::string& path) {
        Platform::SceneNode* at = &node;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            Platform::SceneNode* next = nullptr;
            // There is no break, so among children of the same name the last one wins.
            for (const auto& child : at->Children()) {
                if (child->Name() == path.substr(start, end - start)) next = child.get();
            }
            if (next == nullptr) throw std::runtime_error("no " + path);
            at = next;
            start = end + 1;
        }
        return *at;
    }
    // Collects the non-empty texts of visible labels that have UIHintGradient somewhere in their
    // path, so other labels of the popup can't be taken for a hint.
    std::vector<std::string> Hints() {
        std::vector<std::string> out;
        for (auto* node : Platform::UiDump::VisibleNodes()) {
            auto label = node->GetComponent<Platform::Label>();
            if (!label || label->Text().empty()) continue;
            if (Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos) out.push_back(label->Text());
        }
        return out;
    }

    size_t journal_ = 0;
    // Built from the base fixture's config_, which is already constructed when this member is
    // initialised.
    ClanTesting::FixtureTexts texts_{config_.Manager()};
};

TEST_F(ProfileEditPopupsTest, NineTilesNeedNoScrollAndShowNoGradients) {
    SetUpWith(9);
    auto popup = Open<UIPopupChangeAvatar, UISetupPopupChangeAvatar>();
    ASSERT_NE(popup, nullptr);
    auto& scroll = Child(*popup->Node(), "Target/Scroll");
    EXPECT_FALSE(scroll.GetComponent<CustomScrollRect>()->Enabled());
    EXPECT_FALSE(Child(scroll, "Top").ActiveSelf());
    EXPECT_FALSE(Child(scroll, "Bottom").ActiveSelf());
    // The selection comes from the profile's avatar set in SetUpWith; nothing has been clicked
    // yet.
    ASSERT_NE(popup->SelectedAvatar(), nullptr);
    EXPECT_EQ(popup->SelectedAvatar()->AvatarConfig()->Key(), "pic_12");
    EXPECT_TRUE(popup->Tile("pic_12")->IsSelectedShown());
    EXPECT_FALSE(popup->Tile("pic_13")->IsSelectedShown());
}

TEST_F(ProfileEditPopupsTest, TwelveTilesScrollWithGradientsThatFadeByPosition) {
    SetUpWith(12);
    auto popup = Open<UIPopupChangeAvatar, UISetupPopupChangeAvatar>();
    ASSERT_NE(popup, nullptr);
    auto& scrollNode = Child(*popup->Node(), "Target/Scroll");
    auto scroll = scrollNode.GetComponent<CustomScrollRect>();
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_TRUE(Child(scrollNode, "Top").ActiveSelf());
    EXPECT_TRUE(Child(scrollNode, "Bottom").ActiveSelf());
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    // The gradients get one more frame to take their alpha from the scroll position before it is
    // read.
    RunFrames(1);
    const auto alpha = [&](const char* name) { return Child(scrollNode, name).GetComponent<Platform::Image>()->GetColor().a; };
    EXPECT_FLOAT_EQ(alpha("Top"), 0.0f) << "nothing above at the top";
    EXPECT_FLOAT_EQ(alpha("Bottom"), 1.0f);
    // How far a normalised position lies from an edge depends on the content's height, so the
    // height is pinned before the fade is measured.
    ASSERT_FLOAT_EQ(Child(scrollNode, "Content").GetComponent<Platform::RectTransform>()->GetRect().height, 800.0f);
    // Position 1 is the top and 0 the bottom. At 0.05 the list is almost at its end, so the bottom
    // gradient is half faded while the top one is full.
    scroll->SetVerticalNormalizedPosition(0.05f);
    RunFrames(1);
    EXPECT_NEAR(alpha("Bottom"), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(alpha("Top"), 1.0f);
}

TEST_F(ProfileEditPopupsTest, LockedTilesExplainThemselvesAndFoundOnesSetTheAvatarEveryTime) {
    SetUpWith(12);
    auto popup = Open<UIPopupChangeAvatar, UISetupPopupChangeAvatar>();
    ASSERT_NE(popup, nullptr);
    auto troop = popup->Tile("pic_10");
    auto hero = popup->Tile("pic_11");
    // Both units must be missing from the player's army, or the clicks below would select instead
    // of showing a hint.
    ASSERT_FALSE(troop->IsFound());
    ASSERT_FALSE(hero->IsFound());
    // Reads the hints afresh on each call and wants the whole text to match.
    const auto shown = [this](const std::string& text) {
        const auto hints = Hints();
        return std::find(hints.begin(), hints.end(), text) != hints.end();
    };
    popup->OnAvatarClick(*troop);
    RunFrames(3);
    // The expected hint is formatted with this same name, so it would match even if the name were
    // just "avatar"; this check rules that out.
    EXPECT_NE(troop->LocalizedName(), "avatar");
    EXPECT_TRUE(shown(Ember::Format(Localization::Get("get_to_unlock_icon_troops"), troop->LocalizedName()))) << Hints().size();
    popup->OnAvatarClick(*hero);
    RunFrames(3);
    EXPECT_TRUE(shown(Localization::Get("get_to_unlock_icon")));
    EXPECT_TRUE(popup->Tile("pic_12")->IsSelectedShown()) << "a locked tile leaves the selection";
    EXPECT_EQ(JournalNames(journal_), std::vector<std::string>{});

    // The second click changes nothing in the profile, yet a second command is expected: a found
    // tile sends one on each click.
    popup->OnAvatarClick(*popup->Tile("pic_15"));
    popup->OnAvatarClick(*popup->Tile("pic_15"));
    Settle();
    EXPECT_FALSE(popup->Tile("pic_12")->IsSelectedShown());
    EXPECT_TRUE(popup->Tile("pic_15")->IsSelectedShown());
    EXPECT_EQ(Get<Meta::Managers::ProfileManager>().AvatarId(), "pic_15");
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(JournalNames(journal_), (std::vector<std::string>{"SetAvatarCommand", "SetAvatarCommand"}));
}

TEST_F(ProfileEditPopupsTest, TheNicknameFieldSavesATrimmedNameAndPutsTheOldOneBackOnARefusal) {
    SetUpWith(9);
    auto popup = Open<UIPopupEditNickname, UISetupPopupEditNickname>();
    ASSERT_NE(popup, nullptr);
    auto input = popup->Input();
    EXPECT_EQ(input->CharacterLimit(), 15);
    EXPECT_EQ(input->Text(), "Wanderer");
    auto field = Child(*popup->Node(), "Name").GetComponent<Platform::InputField>();
    // Three reasons to refuse: two characters are too few, sixteen letters exceed the limit of 15
    // even after the outer spaces are trimmed, and a line break inside the name survives trimming.
    for (const std::string& refused : {std::string("ab"), " " + std::string(16, 'q') + " ", std::string("Mi\nra")}) {
        SCOPED_TRACE(refused);
        // The field must first hold the refused text; otherwise finding "Wanderer" in it
        // afterwards would prove nothing.
        input->SetText(refused);
        popup->OnEndEditName(refused);
        EXPECT_EQ(input->Text(), "Wanderer");
        // Caret and anchor both at 0 mean the field is back at its start with nothing selected.
        EXPECT_EQ(field->CaretPosition(), 0);
        EXPECT_EQ(field->SelectionAnchor(), 0);
    }
    // Refusals are settled on the client: none of the three names reached the journal as a
    // command.
    EXPECT_TRUE(JournalNames(journal_).empty());
    input->SetText("  Mira  ");
    popup->OnEndEditName("  Mira  ");
    Settle();
    EXPECT_EQ(Get<Meta::Managers::ProfileManager>().Nickname(), "Mira");
    EXPECT_EQ(JournalNames(journal_), std::vector<std::string>{"SetNicknameCommand"});
    EXPECT_EQ(field->CaretPosition(), 0);
    EXPECT_EQ(field->SelectionAnchor(), 0);
}

}  // namespace
}  // namespace ProfileTesting
