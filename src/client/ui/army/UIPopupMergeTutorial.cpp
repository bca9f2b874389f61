/*
 * Builds the small scene behind the merge tutorial. SetContent creates a troop view just long
 * enough to copy its animator node three times into a group, hands the group to the follower and
 * puts the follower's texture into both images. The follower is released at the start of
 * SetContent and again in Final, so a second showing does not pile up on the first.
 */
#include "client/ui/army/UIPopupMergeTutorial.h"

#include <string>

#include "base/Exceptions.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewFactory.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/NodeCopy.h"
#include "platform/ui/Graphic.h"

namespace Client {

namespace {

// The x positions of the three copies, one per column; the loop in SetContent makes one copy for
// each entry.
constexpr float AnimatorColumns[] = {-1.0f, 0.0f, 1.0f};

}  // namespace

UISetupPopupMergeTutorial::~UISetupPopupMergeTutorial() = default;

UIPopupMergeTutorial::UIPopupMergeTutorial() = default;
UIPopupMergeTutorial::~UIPopupMergeTutorial() = default;

bool UIPopupMergeTutorial::SetContent(UISetupPopupMergeTutorial&) {
    auto follower = follower_.lock();
    if (!follower)
        return false;
    // Drops the content of an earlier showing before anything else can fail, so a return or a
    // throw further down leaves no old models behind.
    follower->Release(true);

    auto& locator = ServiceLocator::Instance();
    auto factory = FindService<TroopViewFactory>(locator);
    auto configs = FindService<Model::Configs::IConfigManager>(locator);
    if (!factory || !configs)
        return false;
    const std::string troopId(TroopId);
    Model::Configs::TroopsConfig* troop = nullptr;
    const auto* table = configs->TroopsTable();
    // A missing troop or template is an error in the config and throws, while a missing service
    // only returns false. Both checks come before the view and the group are created, so there is
    // nothing to dispose when they throw.
    if (table == nullptr || !table->TryGetValue(troopId, troop) || troop == nullptr)
        throw Ember::ArgumentException("No troop \"" + troopId + "\" to show", "troopId");
    const auto* templateConfig = troop->PlayerTemplateRef();
    if (templateConfig == nullptr)
        throw Ember::ArgumentException("The troop \"" + troopId + "\" has no player template", "troopId");

    auto view = factory->CreateView(*templateConfig);
    auto& engine = *Platform::Engine::Current();
    auto& group = engine.CreateNode("MergeTutorialTroops");
    // Without a view or an animator the group stays empty, but the follower and the images are
    // still set up.
    const auto animator = view != nullptr ? view->Animator() : nullptr;
    if (animator && animator->Node() != nullptr) {
        const Platform::SceneNode& source = *animator->Node();
        const auto at = source.GetTransform().LocalPosition();
        for (const float x : AnimatorColumns) {
            // Only x changes; y and z come from the source, so the copies stand in one row at the
            // height and depth of the original.
            auto& copy = Platform::InstantiateCopy(source, &group);
            copy.GetTransform().SetLocalPosition(Platform::Vector3{x, at.y, at.z});
        }
    }
    auto params = std::make_shared<ResourceObjectFollowerParams>();
    // The params are attached to the group and filled in before the follower receives it.
    engine.AddComponent(group, params);
    params->SetParams(Platform::Vector3{2000.0f, 2000.0f, 0.0f}, Platform::Vector3{0.0f, 44.0f, 0.0f},
                      Platform::Vector3::One(), 0.0f);
    follower->SetContent(group);
    for (const auto& weak : {rawImage_, rawImage2_}) {
        if (auto image = weak.lock())
            image->SetRenderTexture(follower->GetRenderTexture());
    }
    // Has to come after the copying, because the source node belongs to this view. The copies hang
    // under the group and do not need it any more.
    if (view)
        factory->DisposeView(view, *templateConfig);
    return true;
}

void UIPopupMergeTutorial::Final() {
    UIPopupBase<UISetupPopupMergeTutorial>::Final();
    if (auto follower = follower_.lock())
        follower->Release(true);
}

const Platform::SerializedMembers<UIPopupMergeTutorial>& UIPopupMergeTutorial::Serialized() {
    using T = UIPopupMergeTutorial;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::follower_>("_follower"),
                           M::Member<&T::rawImage_>("_rawImage"), M::Member<&T::rawImage2_>("_rawImage2")};
    return members;
}

}  // namespace Client
