/*
 * Animates a list's content to a position and supplies the default size and tweening providers.
 * Both tweening providers start their move through TweenAnchoredPosition and keep the returned
 * handle, which IsTweenProgress and Kill then use. The plain provider gets its ease in the
 * constructor, while the scene one has it as a serialized field.
 */
#include "client/ui/framework/InfinityScroll2Providers.h"

namespace Client {

IInfinityScroll2ContentProvider::~IInfinityScroll2ContentProvider() = default;
IInfinityScroll2SizeProvider::~IInfinityScroll2SizeProvider() = default;
IInfinityScroll2TweenProvider::~IInfinityScroll2TweenProvider() = default;
IInfinityScroll2AnimatedPosition::~IInfinityScroll2AnimatedPosition() = default;
IInfinityScroll2Position::~IInfinityScroll2Position() = default;

Platform::TweenHandle TweenAnchoredPosition(Platform::RectTransform& content, Platform::Vector2 target, float time,
                                            EaseType ease) {
    // The tween holds the content weakly, so a running move does not keep a closed list alive. The
    // content must already be owned by a shared_ptr, since shared_from_this needs an owner.
    std::weak_ptr<Platform::RectTransform> rect = std::static_pointer_cast<Platform::RectTransform>(content.shared_from_this());
    auto tween = Platform::Tween::To(
        [rect] {
            auto locked = rect.lock();
            // Once the content is gone the getter answers zero and the setter below does nothing,
            // so the tween can run out without touching it.
            return locked ? locked->AnchoredPosition() : Platform::Vector2::Zero();
        },
        [rect](Platform::Vector2 value) {
            if (auto locked = rect.lock()) {
                locked->SetAnchoredPosition(value);
            }
        },
        target, time);
    ApplyEase(tween, ease);
    return tween;
}

InfinityScroll2GridSizeProvider::InfinityScroll2GridSizeProvider(Platform::Vector2 elementSize, Platform::Vector2 spacing,
                                                                 Platform::RectOffset padding)
    : elementSize_(elementSize), spacing_(spacing), padding_(padding) {}
InfinityScroll2GridSizeProvider::~InfinityScroll2GridSizeProvider() = default;

InfinityScroll2GridSizeProviderScene::InfinityScroll2GridSizeProviderScene() = default;
InfinityScroll2GridSizeProviderScene::~InfinityScroll2GridSizeProviderScene() = default;

const Platform::SerializedMembers<InfinityScroll2GridSizeProviderScene>& InfinityScroll2GridSizeProviderScene::Serialized() {
    using M = Platform::SerializedMembers<InfinityScroll2GridSizeProviderScene>;
    static const M members{M::Member<&InfinityScroll2GridSizeProviderScene::elementSize_>("_elementSize"),
                           M::Member<&InfinityScroll2GridSizeProviderScene::spacing_>("_spacing"),
                           M::Member<&InfinityScroll2GridSizeProviderScene::padding_>("_padding")};
    return members;
}

InfinityScroll2TweeningProvider::InfinityScroll2TweeningProvider(EaseType ease) : ease_(ease) {}
InfinityScroll2TweeningProvider::~InfinityScroll2TweeningProvider() = default;

// Before the first move kept_ is false and the empty handle is not asked. Afterwards the tween's
// own state decides, because kept_ is never cleared, not even by Kill.
bool InfinityScroll2TweeningProvider::IsTweenProgress() const { return kept_ && tween_.IsActive(); }

void InfinityScroll2TweeningProvider::Kill() {
    if (kept_) {
        tween_.Kill(false);
    }
}

void InfinityScroll2TweeningProvider::MoveContentToPosition(Platform::RectTransform& content, Platform::Vector2 targetPosition,
                                                            float time) {
    // Kill() is not called here. From this point the provider answers for the new tween only, so a
    // caller that wants an earlier move stopped calls Kill() first.
    tween_ = TweenAnchoredPosition(content, targetPosition, time, ease_);
    kept_ = true;
}

InfinityScroll2TweeningProviderScene::InfinityScroll2TweeningProviderScene() = default;
InfinityScroll2TweeningProviderScene::~InfinityScroll2TweeningProviderScene() = default;

// Asks IsPlaying where the plain provider asks IsActive, so the two may answer differently for a
// tween that exists but is not playing.
bool InfinityScroll2TweeningProviderScene::IsTweenProgress() const { return kept_ && tween_.IsPlaying(); }

void InfinityScroll2TweeningProviderScene::Kill() {
    // Killing before any move does nothing.
    if (kept_) {
        tween_.Kill(false);
    }
}

void InfinityScroll2TweeningProviderScene::MoveContentToPosition(Platform::RectTransform& content,
                                                                 Platform::Vector2 targetPosition, float time) {
    // The ease is read when the move starts, so a later SetEaseType affects the next move, not
    // this one.
    tween_ = TweenAnchoredPosition(content, targetPosition, time, easeType_);
    kept_ = true;
}

const Platform::SerializedMembers<InfinityScroll2TweeningProviderScene>& InfinityScroll2TweeningProviderScene::Serialized() {
    using M = Platform::SerializedMembers<InfinityScroll2TweeningProviderScene>;
    // Built on the first call and shared by all instances; it describes the ease field, while the
    // tween and kept_ are runtime state left out of it.
    static const M members{M::Member<&InfinityScroll2TweeningProviderScene::easeType_>("_easeType")};
    return members;
}

}  // namespace Client
