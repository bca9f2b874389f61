/*
 * Shows a squad's level, star and upgrade mark in a label, and hands such labels out from a pool.
 * A caller gets a label from the manager, fills it, may give it a world point to follow, and
 * releases it when done. Creation loads the template on first need and places the new node under
 * the canvas's root for army cells. Pooled labels are switched off rather than destroyed.
 */
#include "client/ui/framework/UIArmyCell.h"

#include "base/Exceptions.h"
#include "client/config/settings/GachaInfo.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

UIArmyCell::UIArmyCell() : UIBase(Platform::ComponentUpdates::LateUpdate) {}
UIArmyCell::~UIArmyCell() = default;

const Platform::SerializedMembers<UIArmyCell>& UIArmyCell::Serialized() {
    using T = UIArmyCell;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::canUpgradeMark_>("_canUpgradeMark"), M::Member<&T::starImage_>("_starImage"),
                           M::Member<&T::levelText_>("_levelText"), M::Member<&T::offset_>("_offset")};
    return members;
}

void UIArmyCell::Initialize() {
    if (auto rect = Platform::RectTransform::Of(*Node()))
        layoutRect_ = rect->GetRect();
}

// Each part is optional: a label or image that is gone is skipped. When no look is found for the
// rarity the star's sprite is cleared, so a reused label can't show the previous squad's star.
void UIArmyCell::SetContent(int32_t level, const Model::Configs::RarityConfig* rarity, bool showUpgradeMark) {
    if (auto text = levelText_.lock())
        text->SetText(std::to_string(level));
    const Rarity* look = RarityInfo::Instance()->GetRarity(rarity);
    if (auto star = starImage_.lock())
        star->SetSprite(look != nullptr ? look->Star : nullptr);
    NodeActivation::SetActive(canUpgradeMark_, showUpgradeMark);
}

void UIArmyCell::LateUpdate() {
    if (!watchPosition_)
        return;
    // Projected anew on every late update, so the label keeps to its point when the camera moves.
    // The offset is added in world space, before the projection.
    const Platform::Vector2 screen = IMainCameraSource::Current()->WorldToScreenPoint(*watchPosition_ + offset_);
    // Under a rect parent the placement would put the label back at its anchors.
    auto rect = Platform::RectTransform::Of(*Node());
    // Without a rect, or when the rect refuses the placement, the screen pixels go straight into
    // the transform as x and y.
    if (!rect || !rect->SetScreenPosition(screen)) Node()->GetTransform().SetPosition({screen.x, screen.y, 0.0f});
}

UIArmyCellManager::UIArmyCellManager() = default;
UIArmyCellManager::~UIArmyCellManager() = default;

void UIArmyCellManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) { MakePool(); }

void UIArmyCellManager::MakePool() {
    // The callbacks create, switch on, switch off and destroy a label. Each of the last three
    // checks the node first, since a label may outlive it.
    pool_ = std::make_unique<ObjectPool<std::shared_ptr<UIArmyCell>>>(
        [this] { return Create(); },
        [](const std::shared_ptr<UIArmyCell>& label) {
            if (label && label->Node() != nullptr) Platform::Engine::Current()->SetActive(*label->Node(), true);
        },
        [](const std::shared_ptr<UIArmyCell>& label) {
            if (label && label->Node() != nullptr) Platform::Engine::Current()->SetActive(*label->Node(), false);
        },
        [](const std::shared_ptr<UIArmyCell>& label) {
            if (label && label->Node() != nullptr) Platform::Engine::Current()->Destroy(*label->Node());
        });
}

std::shared_ptr<UIArmyCell> UIArmyCellManager::Create() {
    auto* engine = Platform::Engine::Current().get();
    if (!uiArmyCellTemplate_) {
        // The cast also yields null for a resource of another type, which ends in the same
        // exception. Nothing is cached then, so the next call loads again and the load counter
        // rises again.
        uiArmyCellTemplate_ = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource(TemplatePath));
        ++templateLoads_;
        if (!uiArmyCellTemplate_)
            throw Ember::ArgumentException(std::string("Resource with path '") + TemplatePath + "' could not be loaded");
    }
    auto canvas = UIManager::Instance()->CoreCanvas();
    Platform::SceneNode* root = canvas ? canvas->ArmyCellsRoot() : nullptr;
    Platform::SceneNode& node = engine->Instantiate(*uiArmyCellTemplate_, root);
    return node.GetComponent<UIArmyCell>();
}

std::shared_ptr<UIArmyCell> UIArmyCellManager::Get() {
    // Covers a call to Get that comes before Initialize.
    if (!pool_)
        MakePool();
    return pool_->Get();
}

void UIArmyCellManager::Release(const std::shared_ptr<UIArmyCell>& label) {
    if (!label || !pool_)
        return;
    pool_->Release(label);
}

}  // namespace Client
