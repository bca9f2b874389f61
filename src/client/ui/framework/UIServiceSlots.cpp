#include "client/ui/framework/UIServiceSlots.h"

#include "client/ui/framework/BattleHudSources.h"

#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceConfig.h"
#include "platform/ProcessSlot.h"
#include "platform/resources/Assets.h"

namespace Client {

// StandIn must be constructible without arguments, because the lambda passed to the slot builds it
// with none. Current and Install must name the same Interface type, which is what ties them to one
// slot.
#define EMBER_UI_SLOT(Interface, StandIn)                                                         \
    Interface::~Interface() = default;                                                            \
    std::shared_ptr<Interface> Interface::Current() {                                             \
        return Platform::ProcessSlot<Interface>::Current([] { return std::make_shared<StandIn>(); }); \
    }                                                                                             \
    std::shared_ptr<Interface> Interface::Install(std::shared_ptr<Interface> next) {              \
        return Platform::ProcessSlot<Interface>::Install(std::move(next));                         \
    }                                                                                             \
    StandIn::~StandIn() = default;

EMBER_UI_SLOT(ICurrencyRedirector, RecordingCurrencyRedirector)
EMBER_UI_SLOT(IBattleStateSource, SettableBattleStateSource)
EMBER_UI_SLOT(IMainCameraSource, SettableMainCameraSource)
EMBER_UI_SLOT(ISfxPlayer, RecordingSfxPlayer)
EMBER_UI_SLOT(IBundleSprites, SettableBundleSprites)
EMBER_UI_SLOT(IResourceSprites, SettableResourceSprites)
EMBER_UI_SLOT(IArenaHudSource, SettableArenaHudSource)
EMBER_UI_SLOT(IAutoBattleSwitch, SettableAutoBattleSwitch)
EMBER_UI_SLOT(IAutoTestRunnerControl, RecordingAutoTestRunnerControl)
EMBER_UI_SLOT(IBossDamageReward, SettableBossDamageReward)
#undef EMBER_UI_SLOT

void RecordingCurrencyRedirector::NotEnoughCurrencyAction(NotEnoughCurrencyMode mode,
                                                          const Model::Configs::CurrencyConfig* currency,
                                                          const std::string& analyticsSource) {
    // The source string is copied, but the currency is kept as a bare pointer, so the row must
    // outlive any later look through it.
    Calls.push_back({mode, currency, analyticsSource});
}

namespace {

// A sprite named after the row's key, or none without a row.
template <class Row>
std::shared_ptr<const Platform::Sprite> NamedAfter(const Row* config) {
    if (config == nullptr) {
        return nullptr;
    }
    // Each call builds a new sprite, so two requests for one row give equal names but different
    // objects.
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = config->Key();
    return sprite;
}

}  // namespace

std::shared_ptr<const Platform::Sprite> SettableBundleSprites::LoadSprite(
    const Model::Configs::ResourceBundleSpriteConfig* config) {
    // Recorded before the null check, so a request without a row also shows up, as a null entry.
    Requested.push_back(config);
    return NamedAfter(config);
}

std::shared_ptr<const Platform::Sprite> SettableResourceSprites::GetSprite(const Model::Configs::ResourceConfig* config) {
    Requested.push_back(config);
    return NamedAfter(config);
}

}  // namespace Client
