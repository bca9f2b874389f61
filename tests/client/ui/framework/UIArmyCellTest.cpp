/*
 * Checks the pooled army labels: what they show, how they follow a watched world point and how
 * they are reused. The fixture adds a root for them to the core canvas and installs a camera
 * source whose offset the tests can change. The pool then hands out labels under that root, and
 * small helpers read the level, star and mark back from the label's child nodes. The camera source
 * is shared beyond the fixture, so the previous one is put back at teardown.
 */
#include <gtest/gtest.h>

#include "UiFrameworkFixture.h"
#include "UiTestViews.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIArmyCell.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/RarityConfig.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace UiTests {

class UIArmyCellTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        Platform::ResourceTypes::Register<Client::UIArmyCell>();
        auto& engine = *Platform::Engine::Current();
        auto& cells = engine.CreateNode("ArmyCells");
        engine.SetParent(cells, Core().Node());
        // SetRoots takes the whole set, so the existing roots are passed back unchanged; the
        // fourth place is the one that ArmyCellsRoot returns.
        Core().SetRoots({Core().WindowsRoot(), Core().PopupRoot(), Core().HintRoot(), &cells,
                         Core().PopupBlackBackground()});
        camera_->Offset = {100.0f, 50.0f};
        previousCamera_ = Client::IMainCameraSource::Install(camera_);
    }
    void TearDown() override {
        Client::IMainCameraSource::Install(previousCamera_);
        UiFrameworkFixture::TearDown();
    }

    // Gives null when the key is not in the table, since the row is left at its initial value.
    const Model::Configs::RarityConfig* Rarity(const std::string& key) {
        Model::Configs::RarityConfig* row = nullptr;
        configs_->RarityTable()->TryGetValue(key, row);
        return row;
    }
    static std::string Level(Client::UIArmyCell& label) {
        return NodeAt(*label.Node(), "Level").GetComponent<Platform::Label>()->Text();
    }
    static bool Marked(Client::UIArmyCell& label) { return NodeAt(*label.Node(), "Mark").ActiveSelf(); }
    // A label without a sprite reads as an empty name, so a comparison fails cleanly instead of
    // crashing.
    static std::string Star(Client::UIArmyCell& label) {
        auto sprite = NodeAt(*label.Node(), "Star").GetComponent<Platform::Image>()->GetSprite();
        return sprite ? sprite->Name : std::string();
    }

    Model::Configs::Testing::FixtureConfigManager configs_{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<Client::SettableMainCameraSource> camera_ = std::make_shared<Client::SettableMainCameraSource>();
    std::shared_ptr<Client::IMainCameraSource> previousCamera_;
    Client::UIArmyCellManager cells_;
};

TEST_F(UIArmyCellTest, ALabelShowsTheLevelTheRaritysStarAndTheMarkOnlyWhenAsked) {
    auto label = cells_.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Node()->Parent(), Core().ArmyCellsRoot());
    label->SetContent(3, Rarity("rare"), false);
    EXPECT_EQ(Level(*label), "3");
    EXPECT_EQ(Star(*label), "Star_rare");
    EXPECT_FALSE(Marked(*label));
    // The same label is filled again, so level, star and mark all have to be replaced.
    label->SetContent(12, Rarity("common"), true);
    EXPECT_EQ(Level(*label), "12");
    EXPECT_EQ(Star(*label), "Star_common");
    EXPECT_TRUE(Marked(*label));
}

TEST_F(UIArmyCellTest, AWatchedLabelFollowsTheProjectionOfItsPointPlusTheOffset) {
    auto label = cells_.Get();
    const Platform::Vector3 before = label->Node()->GetTransform().Position();
    RunFrames(1);
    EXPECT_EQ(label->Node()->GetTransform().Position(), before) << "no watch position, no move";
    label->SetWatchPosition({3.0f, 0.0f, 6.0f});
    RunFrames(1);
    // The template's offset is one metre up; the camera stand-in adds (100, 50) to x and y.
    auto at = label->Node()->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 103.0f);
    EXPECT_FLOAT_EQ(at.y, 51.0f);
    // The watch position is not set again: the label projects it anew each frame, giving 3 + 10 =
    // 13 and 0 + 1 + 10 = 11.
    camera_->Offset = {10.0f, 10.0f};
    RunFrames(1);
    at = label->Node()->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 13.0f);
    EXPECT_FLOAT_EQ(at.y, 11.0f);
}

TEST_F(UIArmyCellTest, ThePoolLoadsTheTemplateOnceAndRecyclesReleasedLabels) {
    auto first = cells_.Get();
    auto second = cells_.Get();
    EXPECT_NE(first, second);
    cells_.Release(first);
    EXPECT_FALSE(first->Node()->ActiveSelf());
    // Releasing null has to add nothing to the pool; otherwise the next Get could return it
    // instead of the first label.
    cells_.Release(nullptr);
    auto again = cells_.Get();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->Node()->ActiveSelf());
    // Three calls to Get, two new labels and one recycled, share a single load of the template.
    EXPECT_EQ(cells_.TemplateLoads(), 1);
}

}  // namespace UiTests
