// The camera under windows: a window that does not allow the camera turns it off on the
// battle screen; a touch that starts on the selected UI element does not drag.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "client/battle/camera/CameraFixture.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Resource.h"
#include "platform/ui/RectTransform.h"

namespace Client::Tests {

// Carries no data; the window base needs a set-up type, and these tests care only about whether
// the window allows the camera.
class CameraWindowSetup final : public AbstractUISetup {
public:
    std::string_view TypeName() const override { return "CameraWindowSetup"; }
};

}  // namespace Client::Tests

// The macro is used at global scope with the full name, so the namespace is closed for it and
// opened again.
EMBER_TYPE_NAME(Client::Tests::CameraWindowSetup, "Client.Tests.CameraWindowSetup")

namespace Client::Tests {

// The answer is fixed by the template argument. The two windows below are classes of their own
// rather than aliases, so that each can have its own type name.
template <bool AllowsCamera>
class CameraWindow : public UIWindowBase<CameraWindowSetup> {
public:
    bool IsCameraEnabled() const override { return AllowsCamera; }

protected:
    // There is nothing to fill in, so the content is accepted as it is.
    bool SetContent(CameraWindowSetup&) override { return true; }
};

class UIWindowCoversCamera final : public CameraWindow<false> {};
class UIWindowShowsCamera final : public CameraWindow<true> {};

}  // namespace Client::Tests

EMBER_TYPE_NAME(Client::Tests::UIWindowCoversCamera, "Client.Tests.UIWindowCoversCamera")
EMBER_TYPE_NAME(Client::Tests::UIWindowShowsCamera, "Client.Tests.UIWindowShowsCamera")

namespace Client::Tests {
namespace {

// Makes a one-component template, named after the short type name in the same way as the resource
// paths in the test's SetUp.
template <class T>
std::shared_ptr<const Platform::NodeTemplate> WindowTemplate() {
    auto node = std::make_shared<Platform::NodeTemplate>();
    node->Name = std::string(Ember::ShortTypeName<T>());
    // A factory rather than a finished component, so each call makes a new window. The cast gives
    // the lambda the base pointer as its return type.
    node->Components.emplace_back(
        [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<T>()); });
    return node;
}

class CameraWindowsTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Engine().AddResource("UI/UIWindowCoversCamera", WindowTemplate<UIWindowCoversCamera>());
        Engine().AddResource("UI/UIWindowShowsCamera", WindowTemplate<UIWindowShowsCamera>());
    }
    template <class T>
    void Open() {
        UIManager::Instance()->ActivateWindow<T>(std::make_shared<CameraWindowSetup>(),
                                                 ActivationSettings(false));
    }
};

TEST_F(CameraWindowsTest, AWindowThatCoversTheFieldTurnsTheCameraOffUntilItCloses) {
    auto& controller = LoadRig();
    SwitchScreen(ScreenIdentifier::Game);
    EXPECT_TRUE(controller.IsCameraOn());
    Open<UIWindowShowsCamera>();
    EXPECT_TRUE(controller.IsCameraOn());
    Open<UIWindowCoversCamera>();
    // One window that refuses the camera is enough, although the one opened before it allows it.
    EXPECT_FALSE(controller.IsCameraOn());
    UIManager::Instance()->CloseAllActiveWindows();
    // The check waits one frame after the close before it expects the camera back.
    RunFrames(1);
    EXPECT_TRUE(controller.IsCameraOn());

    // On the lobby screen the windows do not matter.
    SwitchScreen(ScreenIdentifier::Menu);
    Open<UIWindowShowsCamera>();
    // Off even with a window open that allows the camera: the screen decides first.
    EXPECT_FALSE(controller.IsCameraOn());
}

}  // namespace
}  // namespace Client::Tests

namespace Client::Tests {
namespace {

using Kind = Platform::InputEvent::Kind;

class SelectedElementDragTest : public CameraWindowsTest {
protected:
    // A battle at its target, and a selected 200 x 200 element around (540, 900).
    void SetUp() override {
        CameraWindowsTest::SetUp();
        LoadRig();
        SwitchScreen(ScreenIdentifier::Game);
        controller_->SetCameraTargets(Key("Campaign"));
        SwitchState(GameState::Battle);
        FinishMove();
        // A wide area, so a missing drag cannot be blamed on the bounds.
        controller_->CameraMovement()->SetBounds(Platform::Rect{-500, -500, 1000, 1000});
        element_ = &Engine().CreateNode("Selected");
        auto rect = std::make_shared<Platform::RectTransform>();
        rect->SetSizeDelta({200, 200});
        Engine().AddComponent(*element_, rect);
        element_->GetTransform().SetPosition(Platform::Vector3{540, 900, 0});
        auto view = std::make_shared<UIBase>();
        Engine().AddComponent(*element_, view);
        // Makes the view the selected element. Its rectangle spans x 440 to 640 and y 800 to 1000.
        UIManager::Instance()->SetInput(view.get());
    }
    // Plays one whole touch, a frame per event. The first move of 60 pixels passes the drag
    // threshold and the second, to 160, moves the view. The start is read anew on each call, so
    // calls can follow one another from wherever the last one ended.
    bool Drags(float x, float y) {
        const auto start = Pivot().Position();
        for (auto [kind, dy] : {std::pair{Kind::TouchDown, 0.0f}, std::pair{Kind::TouchMove, 60.0f},
                                std::pair{Kind::TouchMove, 160.0f}, std::pair{Kind::TouchUp, 160.0f}}) {
            Touch(kind, 0, x, y + dy);
            RunFrames(1);
        }
        const bool moved = Platform::Vector3::Distance(start, Pivot().Position()) > 1e-3f;
        // The result is taken before this wait. Without the wait a slide could run on into the
        // next call and count as a drag there.
        RunFrames(120);  // let any slide end
        return moved;
    }
    Platform::SceneNode* element_ = nullptr;
};

TEST_F(SelectedElementDragTest, ATouchOnTheShownSelectedElementDoesNotDrag) {
    // The touch starts inside the element but ends at y = 900 + 160 = 1060, outside it; where it
    // started is what counts. The next one runs from 300 to 460 and never meets the element.
    EXPECT_FALSE(Drags(540, 900));
    EXPECT_TRUE(Drags(540, 300));
    // Hidden, it holds no touch, not even one on its old place.
    Engine().SetActive(*element_, false);
    EXPECT_TRUE(Drags(540, 300));
    // The same touch that was held at first now drags, though the element is still the selected
    // one and has not moved.
    EXPECT_TRUE(Drags(540, 900));
}

}  // namespace
}  // namespace Client::Tests
