/*
 * Fills the faction popup and its ribbon from a faction config and the player's progress.
 * Initialize fetches the expedition service and wires the second close button, and SetContent
 * relies on that service, so it has to run afterwards. SetContent passes the faction on to the
 * ribbon, replaces the art node, then sets the reward icon, captions and slider. Widgets are held
 * weakly and locked at each use, so one that is not there is skipped while the rest is still
 * filled.
 */
#include "client/ui/modes/expeditions/UIPopupExpeditionFaction.h"

#include "base/Format.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/modes/expeditions/UIWindowExpeditions.h"
#include "client/util/Localization.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "meta/modes/ExpeditionService.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client::Expeditions {

UIExpeditionRibbon::UIExpeditionRibbon() = default;
UIExpeditionRibbon::~UIExpeditionRibbon() = default;

void UIExpeditionRibbon::SetContent(const Model::Configs::ExpeditionFactionConfig& faction) {
    const Platform::Color color = FactionColor(faction);
    if (auto image = imageRibbon1_.lock()) image->SetColor(color);
    if (auto image = imageRibbon2_.lock()) image->SetColor(color);
    if (auto image = imageIcon_.lock()) image->SetSprite(IBundleSprites::Current()->LoadSprite(faction.IconRef()));
}

const Platform::SerializedMembers<UIExpeditionRibbon>& UIExpeditionRibbon::Serialized() {
    using T = UIExpeditionRibbon;
    using M = Platform::SerializedMembers<T>;
    // Function-local static: the table is built on the first call and the same object is returned
    // from then on, which is why a reference can be handed out.
    static const M members{M::Member<&T::imageRibbon1_>("_imageRibbon1"), M::Member<&T::imageRibbon2_>("_imageRibbon2"),
                           M::Member<&T::imageIcon_>("_imageIcon")};
    return members;
}

UISetupPopupExpeditionFaction::UISetupPopupExpeditionFaction(const Model::Configs::ExpeditionFactionConfig* factionConfig)
    : FactionConfig(factionConfig) {}
UISetupPopupExpeditionFaction::~UISetupPopupExpeditionFaction() = default;

UIPopupExpeditionFaction::UIPopupExpeditionFaction() = default;
UIPopupExpeditionFaction::~UIPopupExpeditionFaction() = default;

void UIPopupExpeditionFaction::Initialize() {
    // The base class sets itself up before the popup adds its own service and button handler.
    UIPopupBase<UISetupPopupExpeditionFaction>::Initialize();
    expeditionService_ = ServiceLocator::Instance().GetInstance<Meta::Managers::ExpeditionService>();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

bool UIPopupExpeditionFaction::SetContent(UISetupPopupExpeditionFaction& setup) {
    // Rejected before anything is touched, so after a null setup Faction() still returns the
    // faction shown earlier, or null if there was none.
    if (setup.FactionConfig == nullptr) return false;
    faction_ = setup.FactionConfig;
    const auto& faction = *faction_;
    if (auto ribbon = ribbon_.lock()) ribbon->SetContent(faction);
    if (auto caption = captionDescription_.lock()) {
        caption->SetText(faction.DescriptionProgressRef() != nullptr ? faction.DescriptionProgressRef()->Value() : "");
    }
    auto engine = Platform::Engine::Current();
    // Missing art is logged and does not stop the popup: the texts, progress and reward below are
    // still filled and the method still returns true. The reward icon is treated the same way.
    if (faction.FactionArtRef() == nullptr) {
        engine->LogError("FactionArt of faction [ " + faction.Key() + " ] is null");
    } else if (const auto art = ResourcesController::ResourcesManager::Instance().LoadTemplate<Platform::NodeTemplate>(
                   faction.FactionArtRef())) {
        // The popup can be filled more than once. Removing the art of the earlier call first keeps
        // a single art node under artRoot_ instead of stacking them.
        if (auto* previous = art_.Get()) engine->Destroy(*previous);
        art_ = engine->Instantiate(*art, artRoot_.Get()).Handle();
    }
    if (faction.RewardImageIconRef() == nullptr) {
        engine->LogError("RewardImageIcon of faction [ " + faction.Key() + " ] is null");
    } else if (auto image = imageReward_.lock()) {
        image->SetSprite(IBundleSprites::Current()->LoadSprite(faction.RewardImageIconRef()));
    }
    const int32_t progress = expeditionService_->GetCurrentFactionProgress(faction);
    const int32_t required = faction.RewardRequired();
    if (auto caption = captionProgress_.lock()) {
        const auto* line = faction.DescriptionProgressLocalizedRef();
        // Without a localized line the format is an empty string, so the caption goes blank. The
        // line receives the required amount as its argument, not the current progress.
        caption->SetText(Ember::Format(line != nullptr ? line->Value() : std::string(), required));
    }
    if (auto slider = sliderProgress_.lock()) {
        // The slider takes a fraction: 3 of 4 gives 0.75. The casts avoid integer division, which
        // would give 0 there, and a requirement of 0 shows a full bar instead of dividing by zero.
        slider->SetValue(required > 0 ? static_cast<float>(progress) / static_cast<float>(required) : 1.0f);
    }
    if (auto caption = captionProgressAmount_.lock()) caption->SetText(Ember::Format("{0}/{1}", progress, required));
    if (auto caption = captionRewardsCount_.lock()) {
        caption->SetText(Ember::Format(Localization::Get("caption_faction_reward"), faction.RewardsCount()));
    }
    return true;
}

const Platform::SerializedMembers<UIPopupExpeditionFaction>& UIPopupExpeditionFaction::Serialized() {
    using T = UIPopupExpeditionFaction;
    using M = Platform::SerializedMembers<T>;
    // buttonClose_ and targetTransform_ are inherited, not declared in this class, yet they are
    // listed here beside its own fields. The quoted keys are written separately from the C++
    // names, so renaming a field does not change its key.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::ribbon_>("_ribbon"),
                           M::Member<&T::captionDescription_>("_captionDescription"),
                           M::Member<&T::artRoot_>("_artRoot"),
                           M::Member<&T::captionProgress_>("_captionProgress"),
                           M::Member<&T::sliderProgress_>("_sliderProgress"),
                           M::Member<&T::captionProgressAmount_>("_captionProgressAmount"),
                           M::Member<&T::captionRewardsCount_>("_captionRewardsCount"),
                           M::Member<&T::imageReward_>("_imageReward")};
    return members;
}

}  // namespace Client::Expeditions
