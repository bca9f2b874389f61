// The merge tutorial popup over the bundled unit templates: three copies of the troop view's
// animator drawn by the popup's follower into both of its images.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "../../battle/views/ViewsFixture.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/ui/army/UIInventoryPanel.h"
#include "client/ui/army/UIPopupMergeTutorial.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"

namespace Client::Tests {

// Builds the popup from its bundled template with a UI manager of its own. The node is held by
// handle and not by reference, because it can be destroyed while the fixture still exists.
class MergeTutorialPopupTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        // Install returns the manager that was in place. It must be kept, since TearDown puts it
        // back for whatever runs next.
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        // The component types have to be registered before the template is loaded, as the popup
        // component is fetched from the instance right after.
        RegisterSharedControlTypes();
        RegisterFrameworkComponentTypes();
        RegisterArmySetupTypes();
        const auto original =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/UIPopupMergeTutorial"));
        ASSERT_TRUE(original);
        popupNode_ = Engine().Instantiate(*original).Handle();
        popup_ = popupNode_.Get()->GetComponent<UIPopupMergeTutorial>();
        ASSERT_TRUE(popup_);
    }
    void TearDown() override {
        // The handle gives null when SetUp stopped before creating the node or the node is gone
        // already, so teardown works in both cases. The base fixture goes last, because the engine
        // is still needed for the frame below.
        if (auto* node = popupNode_.Get()) Engine().Destroy(*node);
        RunFrames(1);
        popup_.reset();
        UIManager::Install(previousUi_);
        ViewsFixture::TearDown();
    }

    // Looks among the popup's direct children only. A missing part throws its name, so the test
    // log says which one was not found.
    Platform::SceneNode& Part(const char* name) const {
        for (const auto& child : popupNode_.Get()->Children()) {
            if (child->Name() == name) return *child;
        }
        throw std::runtime_error(name);
    }
    ResourceObjectCameraFollower& Follower() const {
        return *Part("Follower").GetComponent<ResourceObjectCameraFollower>();
    }
    // Also finds views on inactive nodes: the tests below rely on it to count a view that has gone
    // back to its pool.
    static std::vector<std::shared_ptr<UnitView>> Views() {
        return Platform::FindComponentsOfType<UnitView>(*Platform::Engine::Current());
    }

    Platform::NodeHandle popupNode_;
    std::shared_ptr<UIPopupMergeTutorial> popup_;
    std::shared_ptr<UIManager> previousUi_;
};

TEST_F(MergeTutorialPopupTest, TheTutorialScriptFindsThePopupAndItsSetupByName) {
    const auto* popup = UIManager::FindOverlayClass("Client.UIPopupMergeTutorial");
    ASSERT_NE(popup, nullptr);
    // The class is looked up by its text name, so this ties the name to the type of the popup
    // actually built.
    EXPECT_TRUE(popup->IsA(*popup_));
    const auto setup = UIManager::FindSetupClass("Client.UISetupPopupMergeTutorial");
    ASSERT_NE(setup, nullptr);
    // The lookup returns a factory. The object it makes lives until the end of this statement,
    // long enough for the cast.
    EXPECT_NE(dynamic_cast<UISetupPopupMergeTutorial*>(setup().get()), nullptr);
}

TEST_F(MergeTutorialPopupTest, ShowsThreeAnimatorsOfTheInfantryViewSideBySideAndReturnsTheView) {
    ASSERT_TRUE(popup_->InitializeWith(std::make_shared<UISetupPopupMergeTutorial>()));
    auto& follower = Follower();
    auto* group = follower.GetSceneNode();
    ASSERT_NE(group, nullptr);

    // The view made for the copies is back in its pool: only its animator was copied.
    const auto views = Views();
    ASSERT_EQ(views.size(), 1U);
    EXPECT_FALSE(views[0]->Node()->ActiveInHierarchy());
    // The copies keep the animator's own height and depth, and just their x is replaced by the
    // column: -1, 0 and 1.
    const auto body = views[0]->Animator()->Node()->GetTransform().LocalPosition();
    ASSERT_EQ(group->Children().size(), 3U);
    const float columns[] = {-1.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < 3; ++i) {
        const auto& copy = *group->Children()[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(copy.GetComponent<UnitAnimator>());
        // A copied view would bring its unit logic along; the copies are for display and must
        // carry the animator alone.
        EXPECT_FALSE(copy.GetComponent<UnitView>());
        EXPECT_EQ(copy.GetTransform().LocalPosition(), (Platform::Vector3{columns[i], body.y, body.z}));
    }

    const auto params = group->GetComponent<ResourceObjectFollowerParams>();
    ASSERT_TRUE(params);
    Platform::Vector3 position, euler, scale;
    // Starts at -1 so that the 0 expected below proves GetParams wrote it.
    float angle = -1.0f;
    params->GetParams(position, euler, scale, angle);
    EXPECT_EQ(position, (Platform::Vector3{2000, 2000, 0}));
    EXPECT_EQ(euler, (Platform::Vector3{0, 44, 0}));
    EXPECT_EQ(scale, Platform::Vector3::One());
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(follower.LookAngle(), 0.0f);
    // The follower placed the models with them.
    EXPECT_EQ(group->Parent()->GetTransform().LocalPosition(), (Platform::Vector3{2000, 2000, 0}));

    // Checked first, because two images without a texture would otherwise compare equal to a
    // missing one.
    ASSERT_TRUE(follower.GetRenderTexture());
    for (const char* image : {"Models", "ModelsMerged"}) {
        EXPECT_EQ(Part(image).GetComponent<Platform::RawImage>()->GetRenderTexture(), follower.GetRenderTexture())
            << image;
    }
}

TEST_F(MergeTutorialPopupTest, ShowingAgainReleasesTheModelsShownBefore) {
    ASSERT_TRUE(popup_->InitializeWith(std::make_shared<UISetupPopupMergeTutorial>()));
    // A handle is taken because the models are destroyed by the second show; it can still be asked
    // whether they are alive, which a reference could not.
    const auto first = Follower().GetSceneNode()->Handle();
    ASSERT_TRUE(popup_->InitializeWith(std::make_shared<UISetupPopupMergeTutorial>()));
    RunFrames(1);
    EXPECT_FALSE(first.IsAlive());
    ASSERT_NE(Follower().GetSceneNode(), nullptr);
    EXPECT_EQ(Follower().GetSceneNode()->Children().size(), 3U);
    EXPECT_EQ(Views().size(), 1U) << "the pooled view is used again";
}

TEST_F(MergeTutorialPopupTest, ClosingFreesTheModelsAndTheTexture) {
    ASSERT_TRUE(popup_->InitializeWith(std::make_shared<UISetupPopupMergeTutorial>()));
    // Both handles are taken before the popup closes. Afterwards the follower no longer gives out
    // the texture, so its release could not be checked through it.
    const auto models = Follower().GetSceneNode()->Handle();
    const auto texture = Follower().GetRenderTexture();
    ASSERT_TRUE(texture);
    popup_->Final();
    RunFrames(1);
    EXPECT_FALSE(models.IsAlive());
    EXPECT_FALSE(texture.IsAlive());
    EXPECT_FALSE(Follower().GetRenderTexture());
}

}  // namespace Client::Tests
