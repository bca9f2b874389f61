/*
 * Prepares a test battle for panels that are built in code. Set-up swaps the preferences for a
 * file in the temporary directory, and tear-down puts the former ones back. A test makes the panel
 * node, adds its panel while the node is inactive, and then activates it. The buttons the panel
 * creates are afterwards read and clicked by their captions through the shared button parent.
 */
#include "TestBattlePanelFixture.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <sstream>

#include "DevMenuFixture.h"
#include "battle/setup/CellManager.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButtons.h"
#include "client/util/F64Convert.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/Assets.h"

namespace DevTools::Tests {

void TestBattlePanelFixture::SetUp() {
    TestBattleFixture::SetUp();
    DevMenuFixture::RegisterMenuTypes();
    // The former preferences are kept so that TearDown can put them back and no switch leaks into
    // another test.
    preferences_ = std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json");
    previousPreferences_ = Platform::Preferences::Install(preferences_);
}

void TestBattlePanelFixture::TearDown() {
    // The node goes before the base tears down the engine it lives in; its button parent goes with
    // it.
    if (node_ != nullptr) Engine().Destroy(*node_);
    Platform::Preferences::Install(previousPreferences_);
    TestBattleFixture::TearDown();
}

boost::json::object TestBattlePanelFixture::BundledRows(const std::string& table) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/configs/common/" + table + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Parsed anew on each call, so a test may change its copy freely. A missing file gives empty
    // text, which makes the parse throw.
    return boost::json::parse(text.str()).as_object();
}

Platform::SceneNode& TestBattlePanelFixture::NewPanelNode(const std::string& name) {
    node_ = &Engine().CreateNode(name);
    // Inactive until the test has handed over the panel's parts, so the panel does not start
    // without them.
    Engine().SetActive(*node_, false);
    buttons_ = &Engine().CreateNode("Buttons");
    Engine().SetParent(*buttons_, node_);
    return *node_;
}

std::shared_ptr<const Platform::NodeTemplate> TestBattlePanelFixture::ButtonTemplate() {
    return std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/TestBattleButton"));
}

Platform::Vector3 TestBattlePanelFixture::Cell(Battle::CharacterGroup group, int32_t index) const {
    auto cells = Client::ServiceLocator::Instance().GetInstance<Gameplay::Army::CellManager>();
    return Client::F64Convert::ToEngine(cells->GetCellCenterPosition(group, index));
}

std::vector<std::string> TestBattlePanelFixture::Captions() {
    // Destroyed buttons leave at the end of a frame, so one frame runs before they are read.
    RunFrames(1);
    std::vector<std::string> captions;
    for (const auto& child : buttons_->Children()) {
        if (child->ActiveSelf()) captions.push_back(child->GetComponent<Client::UIButtonText>()->GetContent());
    }
    return captions;
}

void TestBattlePanelFixture::Press(const std::string& caption) {
    for (const auto& child : buttons_->Children()) {
        auto button = child->GetComponent<Client::UIButtonText>();
        // The first shown button with the caption is clicked and the search ends; falling out of
        // the loop means there was none.
        if (child->ActiveSelf() && button->GetContent() == caption) return button->PerformNormalClick();
    }
    ADD_FAILURE() << caption;
}

}  // namespace DevTools::Tests
