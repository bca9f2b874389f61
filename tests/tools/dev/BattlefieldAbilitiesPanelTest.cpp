// The battlefield abilities panel of the developer menu: the offered keys, the selection and
// its label, and the restart, which makes the states and then stops with "TODO".

#include "tools/dev/BattlefieldAbilitiesPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "TestBattleFixture.h"
#include "base/Exceptions.h"
#include "battle/setup/BattlefieldAbilityStateFactory.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "config/IConfigManager.h"
#include "config/battle/IBattleFieldAbility.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace DevTools::Tests {
namespace {

// Instantiates the menu over a test battle and shows one panel of it. The panel fills its list
// when it is shown, so a test that changes the ability table has to hide and show it again.
class BattlefieldAbilitiesPanelTest : public Client::Tests::TestBattleFixture {
protected:
    void SetUp() override {
        TestBattleFixture::SetUp();
        DevMenuFixture::RegisterMenuTypes();
        auth_->SetFlags(8);
        auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
        menu_ = &Engine().Instantiate(*layout);
        Show();
    }
    // The menu is destroyed while the battle fixture beneath it is still up, since its panel works
    // with that fixture's services.
    void TearDown() override {
        Engine().Destroy(*menu_);
        TestBattleFixture::TearDown();
    }
    // Looks at the panel's direct children only; an empty name means the panel itself. A missing
    // child is recorded as a failure and the panel is returned, because a reference cannot be
    // null.
    Platform::SceneNode& At(const std::string& name) {
        Platform::SceneNode* node = Panels();
        if (name.empty()) return *node;
        for (const auto& child : node->Children()) {
            if (child->Name() == name) return *child;
        }
        ADD_FAILURE() << name;
        return *node;
    }
    // Goes down three levels: any child of the menu, its child "Panels", then
    // "BattlefieldAbilities". If nothing matches, the menu's root stands in as the result.
    Platform::SceneNode* Panels() {
        for (const auto& content : menu_->Children()) {
            for (const auto& group : content->Children()) {
                if (group->Name() != "Panels") continue;
                for (const auto& panel : group->Children()) {
                    if (panel->Name() == "BattlefieldAbilities") return panel.get();
                }
            }
        }
        return menu_;
    }
    void Show() { Engine().SetActive(At(""), true); }
    void Hide() { Engine().SetActive(At(""), false); }
    std::shared_ptr<Platform::Dropdown> List() { return At("Abilities").GetComponent<Platform::Dropdown>(); }
    std::string Label() { return At("Selected").GetComponent<Platform::Label>()->Text(); }
    void Click(const std::string& name) { At(name).GetComponent<Client::UIButton>()->PerformNormalClick(); }
    // Goes the way a user does: picks the key's position in the dropdown, then clicks Add. The
    // assertion leaves only this helper when the key is not offered; the calling test goes on with
    // a failure recorded.
    void Add(const std::string& key) {
        const auto& options = List()->Options();
        const auto found = std::find(options.begin(), options.end(), key);
        ASSERT_NE(found, options.end()) << key;
        List()->SetValue(static_cast<int32_t>(found - options.begin()));
        Click("Add");
    }
    UICheatsBattlefieldAbilities& Panel() { return *At("").GetComponent<UICheatsBattlefieldAbilities>(); }

    Platform::SceneNode* menu_ = nullptr;
};

// Every kind of our tables has a factory today; the check still ties the list to CanCreate.
TEST_F(BattlefieldAbilitiesPanelTest, OffersOnlyRowsTheBattleCanMakeStatesOfSortedByKey) {
    auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto factory = Client::ServiceLocator::Instance().GetInstance<Battle::BattlefieldAbilityStateFactory>();
    const auto& options = List()->Options();
    ASSERT_GE(options.size(), 2u);
    EXPECT_TRUE(std::is_sorted(options.begin(), options.end()));
    // Checked in both directions for each row: a key offered without a factory fails, and so does
    // a key that has a factory but is not offered.
    for (auto&& [key, ability] : *configs->BattleFieldAbilityTable()) {
        const bool offered = std::find(options.begin(), options.end(), key) != options.end();
        EXPECT_EQ(offered, factory->CanCreate(ability)) << key;
    }
}

TEST_F(BattlefieldAbilitiesPanelTest, TheSelectionKeepsTheOrderOfAddingEachKeyOnce) {
    const std::string a = List()->Options()[0];
    const std::string b = List()->Options()[1];
    EXPECT_EQ(Label(), "");
    // The later key goes in first, so a selection that sorted itself would show. Adding b, a, b
    // must give "b, a": the second b neither repeats nor moves the first.
    Add(b);
    Add(a);
    Add(b);
    EXPECT_EQ(Label(), b + ", " + a);
    EXPECT_EQ(Panel().SelectedAbilities(), (std::vector<std::string>{b, a}));

    // The restart makes one state per key in that order, then stops.
    try {
        Panel().OnRestartCurrentLevelClick();
        FAIL() << "no error";
    } catch (const Ember::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "TODO");
    }
    // The states are stored on the panel before the exception is thrown, so they can still be read
    // after it is caught.
    ASSERT_EQ(Panel().LastStates().size(), 2u);
    for (const auto& state : Panel().LastStates()) EXPECT_TRUE(state);

    Click("Clear");
    EXPECT_EQ(Label(), "");
    // Something must be selected before hiding, or the empty selection after showing would prove
    // nothing.
    Add(a);
    Hide();
    Show();
    EXPECT_TRUE(Panel().SelectedAbilities().empty()) << "each showing starts empty";
    EXPECT_EQ(Label(), "");
    Add(a);
    EXPECT_EQ(Label(), a) << "the buttons are wired once per showing";
    Click("Close");
    EXPECT_FALSE(At("").ActiveSelf());
}

// A battlefield ability row of a kind the battle has no state for.
class UnbuiltKindRow final : public Model::Configs::IBattleFieldAbility {
public:
    std::vector<int32_t> GetBattlefieldAbilityValues() const override { return {}; }
};

TEST_F(BattlefieldAbilitiesPanelTest, ARowOfAKindWithoutAStateFactoryIsNotOffered) {
    auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto factory = Client::ServiceLocator::Instance().GetInstance<Battle::BattlefieldAbilityStateFactory>();
    UnbuiltKindRow row;
    // Checks the precondition before the shared table is touched, so a failure here leaves no
    // extra row behind.
    ASSERT_FALSE(factory->CanCreate(&row));
    // Sorted first, so a list that ignored the kind would show it at the top.
    configs->BattleFieldAbilityTable()->Add("0_unbuilt_kind", &row);
    // The list was filled during SetUp, before the row existed. Only a new showing reads the table
    // again.
    Hide();
    Show();
    // This is a copy of the options, so the checks below do not depend on the list. The table
    // holds the address of a local variable, so the row has to be removed before this function
    // ends.
    const auto options = List()->Options();
    configs->BattleFieldAbilityTable()->Remove("0_unbuilt_kind");
    EXPECT_EQ(std::find(options.begin(), options.end(), "0_unbuilt_kind"), options.end());
    EXPECT_FALSE(options.empty()) << "the rows of the built kinds stay";
}

}  // namespace
}  // namespace DevTools::Tests
