/*
 * Layers hand-built nodes, the settings asset types and a parent for the process locator over the
 * base fixture's meta.
 */
#include "HudMetaFixture.h"

#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ServiceLocator.h"

namespace ScreenTests {

HudMetaFixture::HudMetaFixture() = default;
HudMetaFixture::~HudMetaFixture() = default;

void HudMetaFixture::SetUp() {
    ClientMetaFixture::SetUp();
    nodes_ = std::make_unique<UiTests::TestNodes>(Engine());
    Client::RegisterSettingsAssetTypes();
    Client::ServiceLocator::Instance().SetParent(&Locator());
}

void HudMetaFixture::TearDown() {
    // The nodes go first, while the locator still has its parent; the base tears down last.
    nodes_->DestroyAll();
    Client::ServiceLocator::Instance().Wipe();
    Client::ServiceLocator::Instance().SetParent(nullptr);
    ClientMetaFixture::TearDown();
}

}  // namespace ScreenTests
