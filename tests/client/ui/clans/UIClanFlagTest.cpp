// The clan flag: the rows its two server ids name, the style error first when both are
// missing, and what drawing tints and loads.

#include "client/ui/clans/UIClanFlag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "ClanIconsFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "config/IConfigManager.h"
#include "platform/Resource.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/Graphic.h"

namespace ClanTesting {
namespace {

// Draws the clan flag template under a test canvas and checks both what SetContent rejects and
// what it puts on the nodes. SetUp starts the shared clan fixture first, because the service
// locator is parented to its container and the icon installer takes it too, then registers the
// component types and makes the flag. The tests call SetContent on that one flag and read the
// result back from its child nodes through Part. TearDown destroys the flag, puts back the bundles
// and clears the locator's parent before the fixture itself is torn down.
class UIClanFlagTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        ServiceLocator().SetParent(meta_.get());
        // Keeps the bundles that were installed before, so that TearDown can put them in place
        // again for the tests that follow.
        previousBundles_ = InstallClanIcons(*meta_, config_.Manager());
        Client::RegisterSharedControlTypes();
        Client::RegisterFrameworkComponentTypes();
        Client::RegisterClanScreenTypes();
        auto& core = UiTests::MakeCoreCanvas(Engine());
        const auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Clans/UIClanFlag"));
        flag_ = Engine().Instantiate(*tmpl, core.Node()).GetComponent<Client::UIClanFlag>();
        RunFrames(1);
    }
    void TearDown() override {
        // The flag goes while its icons and services are still in place, and a frame runs before
        // either is taken away.
        Engine().Destroy(*flag_->Node());
        flag_.reset();
        RunFrames(1);
        Platform::AssetBundles::Install(previousBundles_);
        ServiceLocator().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    static Meta::Core::ServiceLocation::ServiceLocatorCore& ServiceLocator() { return Client::ServiceLocator::Instance(); }
    // Looks at direct children only and throws with the name when none matches.
    Platform::SceneNode& Part(const std::string& name) {
        for (const auto& child : flag_->Node()->Children()) {
            if (child->Name() == name) return *child;
        }
        throw std::runtime_error("no " + name);
    }

    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    std::shared_ptr<Client::UIClanFlag> flag_;
};

TEST_F(UIClanFlagTest, IdsWithoutARowRaiseTheStyleErrorFirst) {
    struct Case {
        int32_t StyleId;
        int32_t IconId;
        std::string Message;
    };
    // The first row has both ids wrong and must still name the style. The second has a wrong style
    // alone, the third a wrong icon beside a style that exists.
    const std::vector<Case> cases{
        {9, 4, "Style 9 is not found"},
        {9, 1, "Style 9 is not found"},
        {2, 4, "Icon 4 is not found"},
        // Row positions are not ids: the first colour row has server id 1.
        {0, 1, "Style 0 is not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        try {
            flag_->SetContent(c.StyleId, c.IconId);
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

TEST_F(UIClanFlagTest, DrawingTintsTheBackgroundLoadsTheSymbolAndColoursTheOutline) {
    // Style 2 is the first of two rows with that id (azure), icon 3 the crown.
    flag_->SetContent(2, 3);
    const auto background = Part("Background").GetComponent<Platform::Image>()->GetColor();
    // Colours are compared as fractions of 255: a red of 40 must arrive as about 0.157.
    EXPECT_FLOAT_EQ(background.r, 40.0f / 255.0f);
    EXPECT_FLOAT_EQ(background.g, 90.0f / 255.0f);
    EXPECT_FLOAT_EQ(background.b, 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(background.a, 1.0f);
    const auto sprite = Part("Symbol").GetComponent<Platform::Image>()->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name, "clansymbolcrown");
    // The outline sits on the same node as the tinted image but has its own colour, with a red of
    // 230 against the fill's 40.
    const auto outline = Part("Background").GetComponent<Client::UIRadialOutline>()->GetColor();
    EXPECT_FLOAT_EQ(outline.r, 230.0f / 255.0f);
    EXPECT_FLOAT_EQ(outline.b, 240.0f / 255.0f);
}

}  // namespace
}  // namespace ClanTesting
