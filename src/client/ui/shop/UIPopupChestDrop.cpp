/*
 * Shows the troops from a chest as a summary of cards and closes on the claim button. Each
 * SetContent call destroys the cards of the previous one and instantiates new ones from the
 * template under the summary container. Only handles to the cards are kept, so a card destroyed
 * elsewhere does no harm here. TearDown deals with a separate instantiated node and the resource
 * follower.
 */
#include "client/ui/shop/UIPopupChestDrop.h"

#include "client/ui/framework/ITroopCardView.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIComponentBase.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"

namespace Client {

UISetupChestDrop::UISetupChestDrop() = default;
UISetupChestDrop::~UISetupChestDrop() = default;

UIPopupChestDrop::UIPopupChestDrop() = default;
UIPopupChestDrop::~UIPopupChestDrop() = default;

void UIPopupChestDrop::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = claimButton_.lock())
        button->OnClick.Subscribe([this] { Close(); });
}

bool UIPopupChestDrop::SetContent(UISetupChestDrop& setup) {
    auto engine = Platform::Engine::Current();
    for (const auto& card : cards_) {
        if (auto* node = card.Get())
            engine->Destroy(*node);
    }
    cards_.clear();
    // Tested after the old cards are removed, so a popup without a template ends up empty instead
    // of showing earlier content.
    if (!troopCardTemplate_)
        return true;
    // Hero screens and the stars of a troops screen are not shown.
    for (const auto& screen : setup.Troops) {
        if (screen.TroopsConfig == nullptr)
            continue;
        // One card per unit: an amount of 3 makes three equal cards, and zero or less makes none.
        for (int32_t i = 0; i < screen.Amount; ++i) {
            auto& node = engine->Instantiate(*troopCardTemplate_, summaryContent_.Get());
            for (const auto& component : node.Components()) {
                // Only the first component that implements the card view is filled. A node without
                // one is still recorded below, so the next SetContent can destroy it.
                if (auto* card = dynamic_cast<ITroopCardView*>(component.get())) {
                    card->SetTroopContent(*screen.TroopsConfig, true, true, nullptr);
                    break;
                }
            }
            cards_.push_back(node.Handle());
        }
    }
    return true;
}

void UIPopupChestDrop::TearDown() {
    if (auto* node = instance_.Get())
        Platform::Engine::Current()->Destroy(*node);
    // Resetting the handle keeps a second teardown from destroying the same node again.
    instance_ = {};
    if (auto follower = resourceFollower_.lock())
        follower->Release(true);
}

std::vector<Platform::SceneNode*> UIPopupChestDrop::Cards() const {
    std::vector<Platform::SceneNode*> shown;
    for (const auto& card : cards_) {
        // A handle may still resolve to a node already marked as destroyed, hence both tests. The
        // returned pointers are not owned and should not be kept past the next SetContent.
        if (auto* node = card.Get(); node != nullptr && !node->IsDestroyed())
            shown.push_back(node);
    }
    return shown;
}

const Platform::SerializedMembers<UIPopupChestDrop>& UIPopupChestDrop::Serialized() {
    using M = Platform::SerializedMembers<UIPopupChestDrop>;
    using T = UIPopupChestDrop;
    // These strings tie members to serialized data, so changing one breaks the link to existing
    // resources.
    static const M members{M::Member<&T::claimButton_>("_claimButton"),
                           M::Member<&T::troopCardTemplate_>("_troopCardTemplate"),
                           M::Member<&T::summaryContent_>("_summaryContent"),
                           M::Member<&T::gachaTemplate_>("_gachaTemplate"),
                           M::Member<&T::resourceFollower_>("_resourceFollower"),
                           M::Member<&T::rawImage_>("_rawImage"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick")};
    return members;
}

}  // namespace Client
