/*
 * Draws tower pictures for a help popup by posing real tower instances in front of one shared
 * camera. SetContent walks the serialized entries, renders each new pair of template and faction
 * through Render, and lets repeats reuse the earlier texture. Activate stops the game time.
 * TearDown starts it again, destroys the instances and gives the temporary textures back.
 */
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeTraining.h"

#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/NodeActivation.h"
#include "modes/bramble_siege/view/TowerView.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Graphic.h"

namespace BrambleSiege::Screens {

namespace {

// Recursive, because setting a layer on one node is not relied on to reach its descendants. The
// node passed in keeps its own layer; only what hangs below it changes.
void SetLayerBelow(Platform::SceneNode& node, int32_t layer) {
    for (const auto& child : node.Children()) {
        child->SetLayer(layer);
        SetLayerBelow(*child, layer);
    }
}

}  // namespace

UISetupPopupBrambleSiegeTraining::UISetupPopupBrambleSiegeTraining() = default;
UISetupPopupBrambleSiegeTraining::~UISetupPopupBrambleSiegeTraining() = default;

UIPopupBrambleSiegeTraining::UIPopupBrambleSiegeTraining() = default;
UIPopupBrambleSiegeTraining::~UIPopupBrambleSiegeTraining() = default;

void UIPopupBrambleSiegeTraining::Activate() {
    UIPopupBase::Activate();
    if (auto* time = Client::GameTimeController::Instance()) time->SetModifier(this, OwnerName, 0.0f);
}

void UIPopupBrambleSiegeTraining::TearDown() {
    UIPopupBase::TearDown();
    if (Client::GameTimeController::HasInstance()) Client::GameTimeController::Instance()->RemoveModifier(this);
    for (auto& entry : entries_) {
        // Entries that borrowed a picture hold neither an instance nor a texture, so they fall
        // through both checks and each texture is released once, by its owner.
        if (entry.Instance) {
            // The node may already have been destroyed by other means, so it is checked before
            // Destroy.
            if (auto* node = entry.Instance->Node(); node != nullptr && !node->IsDestroyed()) {
                Platform::Engine::Current()->Destroy(*node);
            }
            // Cleared so that a later SetContent cannot take this entry for one with a finished
            // picture.
            entry.Instance.reset();
        }
        if (entry.Texture) {
            Platform::RenderTexture::ReleaseTemporary(entry.Texture);
            entry.Texture = {};
        }
    }
}

bool UIPopupBrambleSiegeTraining::SetContent(UISetupPopupBrambleSiegeTraining&) {
    // With entries A/Self, A/Enemy, A/Self the first two are rendered and the third shows the
    // first one's texture.
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto& entry = entries_[i];
        const Entry* earlier = nullptr;
        for (size_t j = 0; j < i; ++j) {
            const auto& other = entries_[j];
            // Requiring an instance skips entries that are repeats themselves, so a match is the
            // entry that holds the texture.
            if (other.Template == entry.Template && other.Faction == entry.Faction && other.Instance &&
                Platform::IsAlive(other.Instance.get())) {
                earlier = &other;
                break;
            }
        }
        if (earlier != nullptr) {
            if (auto image = entry.Image.lock()) image->SetRenderTexture(earlier->Texture);
            continue;
        }
        Render(entry);
    }
    // Comes after the loop, so every picture is drawn before target_ goes inactive.
    Client::NodeActivation::SetActive(target_, false);
    return true;
}

void UIPopupBrambleSiegeTraining::Render(Entry& entry) {
    // Without a template the entry is skipped and its image left as it was.
    if (!entry.Template) return;
    auto engine = Platform::Engine::Current();
    auto& node = engine->Instantiate(*entry.Template, instancesParent_.Get());
    entry.Instance = node.GetComponent<TowerView>();
    SetLayerBelow(node, Platform::LayerMask::NameToLayer("UI"));
    // The tower is active and wearing its side's look before the camera draws; a later change
    // would not reach the picture.
    engine->SetActive(node, true);
    if (entry.Instance) entry.Instance->SetFaction(entry.Faction);
    entry.Texture = Platform::RenderTexture::GetTemporary(TextureSize, TextureSize, TextureDepth);
    if (auto camera = camera_.lock()) {
        // One camera serves all entries, so it is pointed at this entry's texture before each
        // draw.
        camera->SetTargetTexture(entry.Texture);
        camera->Render();
    }
    if (auto image = entry.Image.lock()) image->SetRenderTexture(entry.Texture);
    // All instances share a parent and a camera; left active, this tower could show up in the next
    // entry's picture. It is kept, inactive, until TearDown.
    engine->SetActive(node, false);
}

const Platform::SerializedMembers<UIPopupBrambleSiegeTraining::Entry>& UIPopupBrambleSiegeTraining::Entry::Serialized() {
    using M = Platform::SerializedMembers<Entry>;
    static const M members{M::Member<&Entry::Template>("Template"), M::Member<&Entry::Image>("Image"),
                           M::Member<&Entry::Faction>("Faction")};
    return members;
}

const Platform::SerializedMembers<UIPopupBrambleSiegeTraining>& UIPopupBrambleSiegeTraining::Serialized() {
    using T = UIPopupBrambleSiegeTraining;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::entries_>("_entries"),
                           M::Member<&T::target_>("_target"),
                           M::Member<&T::camera_>("_camera"),
                           M::Member<&T::instancesParent_>("_instancesParent")};
    return members;
}

}  // namespace BrambleSiege::Screens
