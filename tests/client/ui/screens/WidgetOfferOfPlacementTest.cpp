// The placement offer widget: the template icon kept or replaced, the missing graphics with
// the placement's answers for the widget, and the tap.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreensFixture.h"
#include "base/Exceptions.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/screens/UIWidgetOfferOfPlacement.h"
#include "config/economy/IPlacementOffer.h"
#include "platform/ui/Label.h"

namespace ScreenTests {
namespace {

// A placement whose answers are all built from its key, and which counts its clicks, lets a test
// see exactly which calls the widget passes on. One test works on the icon holder alone and
// follows a single node through hiding, reuse and replacement. The other gives the widget a
// placement without any graphics and checks what remains after the error. The fixture makes the
// view from a template and starts with an empty widgets service.
class TestPlacement : public Model::Configs::IPlacementLobby {
public:
    explicit TestPlacement(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const override { return key_; }
    std::string AnalyticsKey() const override { return "offer_" + key_; }
    std::string AnalyticsType() const override { return "special"; }
    std::string AnalyticsInappId() const override { return "inapp_" + key_; }
    // No icon here and a null lobbyTemplate by default: together they make the case without
    // graphics.
    Model::Configs::ResourceBundleSpriteConfig* GetLobbyIcon() const override { return nullptr; }
    Model::Configs::ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return lobbyTemplate; }
    void ClickAction(Locator&) const override { ++clicks; }
    int64_t GetRemainingTime(Locator&) const override { return remaining; }
    bool IsShowReminder(Locator&) const override { return false; }

    Model::Configs::ResourceBundleTemplateConfig* lobbyTemplate = nullptr;
    int64_t remaining = -1;
    // Mutable because the interface declares ClickAction const, yet the count has to grow.
    mutable int clicks = 0;

private:
    std::string key_;
};

class WidgetOfferOfPlacementTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Left without models, so the test below can tell that a failed SetContent has added none.
        widgets_ = std::make_shared<Client::WidgetsService>();
        meta_->Register<Client::WidgetsService>(widgets_);
        const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            Engine().LoadResource("UI/Tests/WidgetOfferOfPlacement"));
        ASSERT_NE(tmpl, nullptr);
        view_ = &Engine().Instantiate(*tmpl, canvas_.Get());
        RunFrames(1);
        widget_ = view_->GetComponent<Client::UIWidgetOfferOfPlacement>();
    }
    // Looks at direct children and returns the first with the name. A missing name throws, so
    // callers can use the reference without a null check.
    Platform::SceneNode& Child(const std::string& name) {
        for (const auto& node : view_->Children()) {
            if (node->Name() == name) return *node;
        }
        throw std::runtime_error("no child " + name);
    }
    // Destroyed nodes can still be listed among the children, so they are skipped in the count.
    size_t LiveChildren(Platform::SceneNode& node) {
        size_t count = 0;
        for (const auto& child : node.Children()) count += child->IsDestroyed() ? 0 : 1;
        return count;
    }

    std::shared_ptr<Client::WidgetsService> widgets_;
    Platform::SceneNode* view_ = nullptr;
    std::shared_ptr<Client::UIWidgetOfferOfPlacement> widget_;
};

TEST_F(WidgetOfferOfPlacementTest, TemplateIconIsKeptForTheSameTemplateAndReplacedForAnother) {
    auto load = [&](const char* path) {
        return std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource(path));
    };
    const auto dot = load("UI/Tests/SpinnerDot");
    const auto badge = load("UI/Tests/Reminders");
    const auto hints = load("UI/Tests/Hints");
    ASSERT_TRUE(dot && badge && hints);
    auto& root = Child("Root");
    Client::WidgetIconInstance icon;
    // The address is kept to prove identity: hiding must only deactivate the node, and showing the
    // same template again must give back this very node and not a copy.
    Platform::SceneNode* kept = &icon.Show(dot, &root);
    icon.Hide();
    EXPECT_FALSE(kept->ActiveSelf());
    EXPECT_EQ(&icon.Show(dot, &root), kept);
    EXPECT_TRUE(kept->ActiveSelf());

    // Three changes leave one instance under the root.
    icon.Show(badge, &root);
    // From the first change on, the old node is due for destruction, so kept must not be read
    // again. The last Show goes back to the first template but has to make a fresh instance.
    icon.Show(hints, &root);
    icon.Show(dot, &root);
    RunFrames(1);  // destroyed nodes go at the end of the frame
    // The root has been given dot, badge, hints and dot again: four instances, of which three were
    // replaced and one is alive.
    EXPECT_EQ(LiveChildren(root), 1u);
    EXPECT_EQ(icon.Instance()->Parent(), &root);
}

TEST_F(WidgetOfferOfPlacementTest, NoGraphicsFailsButThePlacementAnswersForTheWidget) {
    TestPlacement bare("bare");
    // Caught by hand because the message matters as well as the type: it has to name the
    // placement's key.
    try {
        widget_->SetContent(&bare, {});
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "No lobby graphics found for bare");
    }
    EXPECT_TRUE(widgets_->Widgets().empty());
    // SetContent takes the placement before it fails on the graphics, so these getters still
    // answer from it: the sort value is the bare key, and the analytics name is "offer_" plus
    // "bare".
    EXPECT_EQ(widget_->GetSortValue(), "bare");
    EXPECT_EQ(widget_->GetAnalyticsName(), "offer_bare");
    EXPECT_EQ(widget_->GetAnalyticsType(), "special");
    EXPECT_EQ(widget_->GetAnalyticsInappId(), "inapp_bare");
    EXPECT_EQ(widget_->WidgetTypeName(), "UIWidgetOfferOfPlacement");

    // The tap works without graphics too and reaches the placement once, taking the count from 0
    // to 1.
    Child("Button").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_EQ(bare.clicks, 1);
}

}  // namespace
}  // namespace ScreenTests
