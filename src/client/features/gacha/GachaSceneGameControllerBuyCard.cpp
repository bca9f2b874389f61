#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"

#include "client/features/gacha/GachaSceneParts.h"
#include "platform/Engine.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

IGachaManagerUICard::~IGachaManagerUICard() = default;

GachaSceneDefinitionBuyCard::GachaSceneDefinitionBuyCard() = default;
GachaSceneDefinitionBuyCard::~GachaSceneDefinitionBuyCard() = default;

const Platform::SerializedMembers<GachaSceneDefinitionBuyCard>& GachaSceneDefinitionBuyCard::Serialized() {
    using T = GachaSceneDefinitionBuyCard;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::OpenCardTimeline>("OpenCardTimeline"),
                           M::Member<&T::StarsObjects>("StarsObjects")};
    return members;
}

GachaSceneGameControllerBuyCard::GachaSceneGameControllerBuyCard(GachaSceneDefinitionBuyCard* gachaSceneInstance,
                                                                 std::shared_ptr<IGachaManagerUICard> uiCard,
                                                                 std::shared_ptr<IGachaTroopsInfoResolver> resolver,
                                                                 const Model::Configs::TroopsConfig* troopsConfig,
                                                                 int32_t starsCount)
    : scene_(gachaSceneInstance),
      uiCard_(std::move(uiCard)),
      resolver_(std::move(resolver)),
      troopsConfig_(troopsConfig),
      starsCount_(starsCount) {}

GachaSceneGameControllerBuyCard::~GachaSceneGameControllerBuyCard() = default;

void GachaSceneGameControllerBuyCard::Play() {
    isPlaying_ = true;
    if (scene_ == nullptr) {
        return;
    }
    auto engine = Platform::Engine::Current();
    if (auto* node = scene_->Node()) {
        engine->SetActive(*node, true);
    }
    for (size_t i = 0; i < scene_->StarsObjects.size(); ++i) {
        if (auto* star = scene_->StarsObjects[i].Get()) {
            engine->SetActive(*star, static_cast<int32_t>(i) < starsCount_);
        }
    }
    if (auto timeline = scene_->OpenCardTimeline.lock()) {
        timeline->SetTime(0.0);
        timeline->Play();
    }
}

bool GachaSceneGameControllerBuyCard::IsFinished() const { return isPlaying_ && uiCard_ && uiCard_->IsCompleted(); }

void GachaSceneGameControllerBuyCard::Update() {}

void GachaSceneGameControllerBuyCard::Dispose() {
    if (scene_ == nullptr) {
        return;
    }
    if (auto timeline = scene_->OpenCardTimeline.lock()) {
        timeline->Stop();
    }
}

void RegisterGachaTypes() {
    Platform::ResourceTypes::Register<GachaSceneDefinitionBuyCard>();
    Platform::ResourceTypes::Register<GachaAudioDefinition>();
    Platform::ResourceTypes::Register<GachaUIHeroDefinition>();
    Platform::ResourceTypes::Register<GachaUITroopsDefinition>();
    Platform::ResourceTypes::Register<GachaUISummaryDefenition>();
    Platform::ResourceTypes::Register<GachaChestTroopsSceneDefinition>();
}

}  // namespace Client
