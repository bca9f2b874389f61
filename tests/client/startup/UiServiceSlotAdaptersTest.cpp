// The shared controls' slots as the start routine fills them.

#include "client/startup/UiServiceSlotAdapters.h"

#include <gtest/gtest.h>

#include <memory>

#include "client/core/ServiceLocator.h"

namespace Client::Startup {
namespace {

class UiServiceSlotAdaptersTest : public testing::Test {
protected:
    void SetUp() override {
        previousSprites_ = IBundleSprites::Install(nullptr);
        previousCamera_ = IMainCameraSource::Install(nullptr);
        previousRay_ = BattleCameraRay::Install(nullptr);
        previousWar_ = IBattleWarControl::Install(nullptr);
        ServiceLocator::Instance().Wipe();
    }
    void TearDown() override {
        IBundleSprites::Install(previousSprites_);
        IMainCameraSource::Install(previousCamera_);
        BattleCameraRay::Install(previousRay_);
        IBattleWarControl::Install(previousWar_);
        ServiceLocator::Instance().Wipe();
    }

private:
    std::shared_ptr<IBundleSprites> previousSprites_;
    std::shared_ptr<IMainCameraSource> previousCamera_;
    std::shared_ptr<IBattleCameraRay> previousRay_;
    std::shared_ptr<IBattleWarControl> previousWar_;
};

TEST_F(UiServiceSlotAdaptersTest, TheStartPutsTheClientServicesIntoTheSlots) {
    InstallUiServiceSlots();
    EXPECT_NE(std::dynamic_pointer_cast<BundleSpritesFromService>(IBundleSprites::Current()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MainCameraFromController>(IMainCameraSource::Current()), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<BattleCameraRayFromController>(BattleCameraRay::Current()), nullptr);
    // Before the rig exists the card's drag preview gets no ray.
    EXPECT_FALSE(BattleCameraRay::Current()->GetRay({10, 10, 0}).has_value());
    ASSERT_NE(std::dynamic_pointer_cast<BattleWarControlFromService>(IBattleWarControl::Current()), nullptr);
    // Without a battle service the pause sees no enemy and has nothing to cancel.
    EXPECT_EQ(IBattleWarControl::Current()->EnemyUnitsCount(), 0);
    IBattleWarControl::Current()->CancelWar();
}

TEST_F(UiServiceSlotAdaptersTest, AMissingRowIsNoSpriteWithoutAskingTheService) {
    // No sprite service is registered: asking it would throw.
    EXPECT_EQ(BundleSpritesFromService().LoadSprite(nullptr), nullptr);
}

}  // namespace
}  // namespace Client::Startup
