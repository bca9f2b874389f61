#pragma once
// The test battle panels wired in code over a test battle: a panel node with a button parent,
// the stored switches in a temporary file, the formation cells, and the bundled table rows
// for tests that change a few of them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

#include "TestBattleFixture.h"
#include "platform/math/Vector3.h"

namespace Platform {
class IPreferences;
class NodeTemplate;
class SceneNode;
}  // namespace Platform

namespace DevTools::Tests {

class TestBattlePanelFixture : public Client::Tests::TestBattleFixture {
public:
    static boost::json::object BundledRows(const std::string& table);

protected:
    void SetUp() override;
    void TearDown() override;

    // An inactive node for the panel with a "Buttons" child; destroyed at tear-down.
    Platform::SceneNode& NewPanelNode(const std::string& name);
    std::shared_ptr<const Platform::NodeTemplate> ButtonTemplate();
    Platform::Vector3 Cell(Battle::CharacterGroup group, int32_t index) const;
    // The captions of the shown buttons under "Buttons", after the frame's destructions.
    std::vector<std::string> Captions();
    void Press(const std::string& caption);

    std::shared_ptr<Platform::IPreferences> preferences_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    Platform::SceneNode* node_ = nullptr;
    Platform::SceneNode* buttons_ = nullptr;
};

}  // namespace DevTools::Tests
