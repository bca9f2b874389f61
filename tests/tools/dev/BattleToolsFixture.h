#pragma once
// The developer menu over a test battle on the device's meta, for the read-only battle tools:
// the menu's layout instantiated, its panels reached by path, units placed through the
// sandbox service, and the fixture's preferences file.

#include <memory>
#include <string>

#include <boost/json/value.hpp>

#include "TestBattleFixture.h"
#include "battle/world/CharacterGroup.h"

namespace Platform {
class IPreferences;
class NodeTemplate;
class SceneNode;
}  // namespace Platform

namespace Battle {
class Unit;
}

namespace DevTools::Tests {

class BattleToolsFixture : public Client::Tests::TestBattleFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The menu layout, made on first use.
    Platform::SceneNode& Menu();
    // Before first use: the menu made from the shipped layout with one member of one component
    // replaced ("Content/Panels/..." node path, component type, member name).
    void EditLayout(const std::string& nodePath, const std::string& type, const std::string& member,
                    const boost::json::value& value);
    // The node at a "/" path under the menu's panels.
    Platform::SceneNode& At(const std::string& path);
    void Show(const std::string& panel, bool shown = true);
    void Click(const std::string& path);
    // Destroys the menu and opens a fresh preferences store over the same file.
    void Restart();
    Battle::Unit* Place(const std::string& key, Battle::CharacterGroup group, float x, int32_t level = 1);

    std::shared_ptr<Platform::IPreferences> preferences_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    Platform::SceneNode* menu_ = nullptr;
    std::shared_ptr<const Platform::NodeTemplate> layout_;
};

}  // namespace DevTools::Tests
