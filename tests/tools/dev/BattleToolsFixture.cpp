/*
 * Keeps one lazily made developer menu over a running test battle and lets tests reach its panels
 * by slash-separated path. Path lookups go through Menu(), so the first one instantiates the
 * layout, and an edited layout counts only if it was set before that. Teardown and restart destroy
 * the menu, null the pointer and run one frame, after which the next lookup builds a new menu. The
 * installed preferences store is process-wide state, so the earlier one is held for the whole test
 * and put back at the end.
 */
#include "BattleToolsFixture.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <sstream>

#include "DevMenuFixture.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/ui/framework/UIButton.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/Assets.h"
#include "platform/resources/TemplateReader.h"

namespace DevTools::Tests {

void BattleToolsFixture::SetUp() {
    TestBattleFixture::SetUp();
    DevMenuFixture::RegisterMenuTypes();
    preferences_ = std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json");
    previousPreferences_ = Platform::Preferences::Install(preferences_);
    auth_->SetFlags(8);
}

void BattleToolsFixture::TearDown() {
    // A test may never have touched the menu, so the pointer can still be null here. The menu goes
    // before the preferences are swapped back and before the base fixture tears down.
    if (menu_ != nullptr) Engine().Destroy(*menu_);
    menu_ = nullptr;
    RunFrames(1);
    Platform::Preferences::Install(previousPreferences_);
    TestBattleFixture::TearDown();
}

Platform::SceneNode& BattleToolsFixture::Menu() {
    if (menu_ == nullptr) {
        auto layout = layout_ ? layout_
                              : std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
        menu_ = &Engine().Instantiate(*layout);
    }
    return *menu_;
}

void BattleToolsFixture::EditLayout(const std::string& nodePath, const std::string& type, const std::string& member,
                                    const boost::json::value& value) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/templates/dev/DevkeysMenu.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    boost::json::object document = boost::json::parse(text.str()).as_object();
    boost::json::object* node = &document["root"].as_object();
    std::stringstream path(nodePath);
    // Each name steps one level down from the root by child name. A missing name returns from this
    // helper through ASSERT_NE, which leaves layout_ as it was.
    for (std::string name; std::getline(path, name, '/');) {
        boost::json::object* next = nullptr;
        for (auto& child : (*node)["children"].as_array()) {
            if (child.as_object().at("name").as_string() == name) next = &child.as_object();
        }
        ASSERT_NE(next, nullptr) << name;
        node = next;
    }
    for (auto& component : (*node)["components"].as_array()) {
        if (component.as_object().at("type").as_string() == type) component.as_object()["members"].as_object()[member] = value;
    }
    layout_ = Platform::ReadTemplate(document, "DevkeysMenu", "DevkeysMenu.json", Engine().Resources());
}

Platform::SceneNode& BattleToolsFixture::At(const std::string& path) {
    Platform::SceneNode* node = &Menu();
    std::string rest = "Content/Panels/" + path;
    // For "Replay/Load" the pieces are "Content", "Panels", "Replay" and "Load". The last has no
    // slash, so the rest becomes empty and ends the loop. An empty path stops at the Panels node.
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string name = rest.substr(0, slash);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : node->Children()) {
            if (child->Name() == name) next = child.get();
        }
        EXPECT_NE(next, nullptr) << name;
        if (next == nullptr) return *node;
        node = next;
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    }
    return *node;
}

void BattleToolsFixture::Show(const std::string& panel, bool shown) { Engine().SetActive(At(panel), shown); }

void BattleToolsFixture::Click(const std::string& path) { At(path).GetComponent<Client::UIButton>()->PerformNormalClick(); }

void BattleToolsFixture::Restart() {
    // previousPreferences_ is left alone, so teardown still restores the store from before the
    // test.
    if (menu_ != nullptr) Engine().Destroy(*menu_);
    menu_ = nullptr;
    RunFrames(1);
    const auto file = TempDir() / "preferences.json";
    preferences_ = std::make_shared<Platform::JsonFilePreferences>(file);
    Platform::Preferences::Install(preferences_);
}

Battle::Unit* BattleToolsFixture::Place(const std::string& key, Battle::CharacterGroup group, float x, int32_t level) {
    Select(key, level);
    return service_->Spawn(WorldPoint(group, x, 0.0f), group);
}

}  // namespace DevTools::Tests
