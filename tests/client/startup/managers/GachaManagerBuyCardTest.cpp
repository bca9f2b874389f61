// The card-bought scene: its canvases, the named timer that brings the main canvas back, the
// camera copy rendering into a screen-sized target, and the end marked by its event.

#include "client/startup/managers/GachaManagerBuyCard.h"

#include <gtest/gtest.h>

#include <memory>

#include "ManagersFixture.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/events/BusEvents.h"
#include "client/startup/managers/BannerChecks.h"
#include "client/startup/managers/CutsceneManager.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/shop/UICardBought.h"
#include "config/economy/CardChestConfig.h"
#include "platform/camera/Camera.h"
#include "platform/render/Audio.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Client::Tests {
namespace {

// Builds the card-bought scene out of bare nodes, one for each part, and wires them into the
// manager by hand, so no scene asset is needed. Tests start it either through the bus or by
// calling ShowCardBought.
class GachaManagerBuyCardTest : public ManagersFixture {
protected:
    void SetUp() override {
        ManagersFixture::SetUp();
        // The main camera hears the lobby; its copy must not.
        Engine().AddComponent(*controller_->mainCamera_.lock()->Node(), std::make_shared<Platform::AudioListener>());
        canvasMain_ = Add<Platform::Canvas>("CanvasMain");
        canvasBackground_ = Add<Platform::Canvas>("CanvasBackground");
        card_ = Add<UICardBought>("CardBought");
        image_ = Add<Platform::RawImage>("Background");
        scene_ = Add<GachaSceneDefinitionBuyCard>("BuyCardScene");
        auto& node = Engine().CreateNode("GachaManagerBuyCard");
        auto manager = std::make_shared<GachaManagerBuyCard>();
        // The references are filled in before AddComponent. The first test finds the scene and
        // both canvases hidden right after the set-up, with no frame run, so the manager has
        // already used them by then.
        manager->gachaSceneInstance_ = scene_;
        manager->canvasMain_ = canvasMain_;
        manager->canvasBackground_ = canvasBackground_;
        manager->uiCardBought_ = card_;
        manager->rawImageBackground_ = image_;
        // Chosen to fall between two frame counts of the first test: 21 frames after the drop the
        // main canvas is still hidden, after 31 it shows.
        manager->canvasActivationDelay_ = 0.5f;
        Engine().AddComponent(node, manager);
        // A plain pointer is enough: the node owns the component and lives until TearDown destroys
        // it.
        manager_ = manager.get();
        chest_.SetStars(3);
    }

    void TearDown() override {
        // Destroy takes full effect at the end of the frame, so EndFrame follows before the base
        // fixture is taken down. The manager thus goes while what the base set up is still there.
        Engine().Destroy(*manager_->Node());
        Engine().EndFrame();
        ManagersFixture::TearDown();
    }

    // Gives the component a node of its own, so showing or hiding one part does not touch the
    // others. The returned pointer shares ownership with the engine.
    template <class T>
    std::shared_ptr<T> Add(const std::string& name) {
        auto& node = Engine().CreateNode(name);
        auto component = std::make_shared<T>();
        Engine().AddComponent(node, component);
        return component;
    }

    // Looks at the node's own flag, not at its parents or at whether the canvas component is
    // enabled.
    static bool Shown(const std::shared_ptr<Platform::Canvas>& canvas) { return canvas->Node()->ActiveSelf(); }

    std::shared_ptr<Platform::Canvas> canvasMain_;
    std::shared_ptr<Platform::Canvas> canvasBackground_;
    std::shared_ptr<UICardBought> card_;
    std::shared_ptr<Platform::RawImage> image_;
    std::shared_ptr<GachaSceneDefinitionBuyCard> scene_;
    GachaManagerBuyCard* manager_ = nullptr;
    // Handed over by address, so it is a member and not a local of a test: it has to outlive the
    // scene that shows it.
    Model::Configs::CardChestConfig chest_;
};

TEST_F(GachaManagerBuyCardTest, CreatedHiddenAndTheDroppedCardShowsOverACopyOfTheCamera) {
    EXPECT_FALSE(manager_->IsVisible());
    EXPECT_FALSE(IsCardDrawVisible());
    EXPECT_FALSE(Shown(canvasMain_));
    EXPECT_FALSE(Shown(canvasBackground_));
    EXPECT_FALSE(scene_->Node()->ActiveSelf());

    Meta::Managers::EventCardChestDrop drop(&chest_, nullptr, 2.7f, 15);
    // Goes through the bus, so the manager's subscription is tested too; the other tests call
    // ShowCardBought directly.
    ServiceBus::Instance().Publish(drop);
    EXPECT_TRUE(manager_->IsVisible());
    // The progress banners count the bought card as a card draw.
    EXPECT_TRUE(IsCardDrawVisible());
    ASSERT_NE(manager_->Controller(), nullptr);
    EXPECT_EQ(manager_->Controller()->StarsCount(), 3);
    EXPECT_EQ(card_->StarsCount(), 3);
    // The bonus of 2.7 loses its fraction and shows as 2; rounding would have given 3. The 15
    // points arrive unchanged.
    EXPECT_EQ(card_->LuckyBonus(), 2);
    EXPECT_EQ(card_->LuckyPointsAdded(), 15);
    EXPECT_FALSE(scene_->Node()->ActiveSelf()) << "the card comes once its icon task ends";
    RunFrames(1);
    EXPECT_TRUE(scene_->Node()->ActiveSelf());
    EXPECT_TRUE(Shown(canvasBackground_));
    EXPECT_FALSE(Shown(canvasMain_)) << "hidden until the timer";
    // The usual cut-scene switch is on as well, so the lobby's canvas and camera are off while the
    // card shows.
    EXPECT_TRUE(CutsceneManager::Instance().IsCutscenePlayed());
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(CameraOn());

    auto* copy = manager_->DuplicatedCamera();
    ASSERT_NE(copy, nullptr);
    // The set-up gave the main camera a listener, so its absence here means that it was taken off
    // the copy.
    EXPECT_EQ(copy->GetComponent<Platform::AudioListener>(), nullptr);
    auto camera = copy->GetComponent<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    // The main camera is off at this point, so the copy has to be enabled for the background to be
    // drawn.
    EXPECT_TRUE(camera->Enabled());
    const auto target = manager_->RenderTexture();
    ASSERT_TRUE(target.IsAlive());
    EXPECT_EQ(target->Width(), 1080);
    EXPECT_EQ(target->Height(), 1920);
    EXPECT_EQ(target->Depth(), 32);
    // The camera draws into the very texture that the background image shows; two separate targets
    // of equal size would leave the image without a picture.
    EXPECT_EQ(camera->TargetTexture().Get(), target.Get());
    EXPECT_EQ(image_->GetRenderTexture().Get(), target.Get());

    // The main canvas comes back on the named timer.
    float remaining = 0.0f;
    // The result tells whether a timer with this id is running; the remaining time itself is not
    // compared.
    EXPECT_TRUE(CentralizedTimerService::Instance()->TryGetRemaining(GachaManagerBuyCard::CanvasTimerId, remaining));
    RunFrames(20);
    EXPECT_FALSE(Shown(canvasMain_));
    RunFrames(10);
    EXPECT_TRUE(Shown(canvasMain_));
    EXPECT_TRUE(manager_->IsVisible());
}

TEST_F(GachaManagerBuyCardTest, ASecondCardReplacesTheControllerAndReusesTheLiveCopy) {
    manager_->ShowCardBought(&chest_, nullptr, 1.0f, 0);
    const auto* firstController = manager_->Controller();
    auto* copy = manager_->DuplicatedCamera();
    // Completes the first card, so that the check below can tell a restarted card from one that
    // was not completed in the first place.
    card_->Complete();
    Model::Configs::CardChestConfig other;
    other.SetStars(5);
    manager_->ShowCardBought(&other, nullptr, 1.0f, 0);
    EXPECT_NE(manager_->Controller(), firstController);
    EXPECT_EQ(manager_->Controller()->StarsCount(), 5);
    EXPECT_FALSE(card_->IsCompleted()) << "the new card starts again";
    EXPECT_EQ(manager_->DuplicatedCamera(), copy);
    // One temporary target after two cards: the second neither asked for another nor left the
    // first behind.
    EXPECT_EQ(Platform::RenderState::Current()->Temporaries().size(), 1u);
}

TEST_F(GachaManagerBuyCardTest, TheBackKeyCompletesTheCardAndTheNextFrameEndsTheScene) {
    // Both recorders are in place before the card is shown, so an event sent too early would be
    // caught by the counts below.
    Recorder<EventGachaManagerFinished> finished;
    Recorder<EventCardBuyPopupClosed> closed;
    manager_->ShowCardBought(&chest_, nullptr, 1.0f, 0);
    RunFrames(3);
    ASSERT_TRUE(BackKeyTargets::Current().BoughtCard->IsVisible());
    EXPECT_TRUE(finished.events.empty());

    // Completing the card and closing the popup happen inside this call. The end of the scene is
    // left to the next frame, which is why finished is checked after RunFrames(1).
    BackKeyTargets::Current().BoughtCard->HandleBack();
    EXPECT_TRUE(card_->IsCompleted());
    EXPECT_EQ(closed.events.size(), 1u);
    RunFrames(1);
    EXPECT_FALSE(manager_->IsVisible());
    EXPECT_EQ(manager_->Controller(), nullptr);
    EXPECT_EQ(finished.events.size(), 1u);
    // The main canvas is hidden again too, whether or not its timer had brought it back by then.
    EXPECT_FALSE(Shown(canvasMain_));
    EXPECT_FALSE(Shown(canvasBackground_));
    EXPECT_FALSE(scene_->Node()->ActiveSelf());
    EXPECT_FALSE(CutsceneManager::Instance().IsCutscenePlayed());
    EXPECT_TRUE(CanvasOn());
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(manager_->DuplicatedCamera(), nullptr);
    // The screen-sized target goes back with the camera copy, so a closed scene keeps no texture.
    EXPECT_TRUE(Platform::RenderState::Current()->Temporaries().empty());
}

TEST_F(GachaManagerBuyCardTest, AfterTearDownTheNextCardMakesANewCopy) {
    manager_->ShowCardBought(&chest_, nullptr, 1.0f, 0);
    // A handle, not a pointer, since it can still be asked whether the node is alive after the
    // node has been destroyed.
    Platform::NodeHandle first = manager_->DuplicatedCamera()->Handle();
    manager_->TearDown();
    // The manager forgets the copy at once, while the node itself lives until EndFrame. A card
    // shown in between must not pick up a camera that is about to go.
    EXPECT_EQ(manager_->DuplicatedCamera(), nullptr) << "absent at once";
    Engine().EndFrame();
    EXPECT_FALSE(first.IsAlive());
    manager_->ShowCardBought(&chest_, nullptr, 1.0f, 0);
    ASSERT_NE(manager_->DuplicatedCamera(), nullptr);
    EXPECT_NE(manager_->DuplicatedCamera()->Handle().Get(), first.Get());
}

}  // namespace
}  // namespace Client::Tests
