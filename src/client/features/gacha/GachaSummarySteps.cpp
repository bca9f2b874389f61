/*
 * Runs the summary in two steps that meet in the scene's summary part. The first gathers icons in
 * a coroutine, polls it from Update and, once it is done, creates the cards and registers them by
 * index. The second builds a tween sequence whose callbacks fetch those cards and show them, then
 * brings up the claim button, whose click ends the step. The first must finish before the second
 * plays, because looking up an unregistered index throws.
 */
#include "client/features/gacha/GachaSummarySteps.h"

#include "base/ExceptionText.h"
#include "client/config/settings/GachaInfo.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "client/ui/framework/NodeActivation.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "platform/Engine.h"
#include "platform/anim/PlayableDirector.h"

namespace Client {
namespace {

const Model::Configs::TroopsConfig* TroopRow(const IGachaSummaryContent& content, int32_t index) {
    const auto troop = content.GetTroop(index);
    return troop != nullptr ? troop->TroopIdRef() : nullptr;
}

// Each distinct row once, troops first; a failed icon is logged and left empty, so the cards
// still come up.
Tasks::Task<void> LoadIcons(std::shared_ptr<GachaCreateSummaryContent::Loads> loads,
                            std::shared_ptr<IGachaSummaryContent> content, IGachaHeroInfoResolver* heroResolver,
                            IGachaTroopsInfoResolver* troopsResolver) {
    for (int32_t i = 0; i < content->TroopsCount(); ++i) {
        const auto* row = TroopRow(*content, i);
        // Update builds its keys in the same way; the two have to stay alike or the icons are not
        // found.
        const std::string key = row != nullptr ? row->Key() : std::string();
        // For rows A, B, A the third pass finds A and loads nothing. A failed icon counts as found
        // too, since its empty entry is in the list, so it is not requested again.
        if (loads->Find(key) != nullptr) continue;
        std::shared_ptr<const Platform::Sprite> icon;
        try {
            icon = co_await troopsResolver->GetIconAsync(row);
        } catch (...) {
            if (!loads->Cancelled) {
                Platform::Engine::Current()->LogError("Card-draw summary: troop icon " + key + " failed to load: " +
                                                      Ember::ExceptionText(std::current_exception()));
            }
        }
        // Checked after the wait and before the resolver or the list is touched again: the step
        // may be gone by now, and the resolvers are plain pointers that this coroutine does not
        // keep alive.
        if (loads->Cancelled) co_return;
        loads->Icons.emplace_back(key, std::move(icon));
    }
    for (int32_t i = 0; i < content->HeroesCount(); ++i) {
        const auto* row = content->GetHero(i).HeroConfig;
        const std::string key = row != nullptr ? row->Key() : std::string();
        if (loads->Find(key) != nullptr) continue;
        std::shared_ptr<const Platform::Sprite> icon;
        try {
            icon = co_await heroResolver->GetIconAsync(row);
        } catch (...) {
            if (!loads->Cancelled) {
                Platform::Engine::Current()->LogError("Card-draw summary: hero icon " + key + " failed to load: " +
                                                      Ember::ExceptionText(std::current_exception()));
            }
        }
        if (loads->Cancelled) co_return;
        loads->Icons.emplace_back(key, std::move(icon));
    }
}

}  // namespace

// Null means the key was never tried; a pointer to an empty icon means it was tried and failed.
// The result points into the vector, so adding or clearing icons makes it invalid.
const std::shared_ptr<const Platform::Sprite>* GachaCreateSummaryContent::Loads::Find(const std::string& key) const {
    for (const auto& [name, icon] : Icons) {
        if (name == key) return &icon;
    }
    return nullptr;
}

GachaCreateSummaryContent::GachaCreateSummaryContent(GachaSceneDefinition& definition,
                                                     std::shared_ptr<IGachaSummaryContent> content,
                                                     IGachaHeroInfoResolver& heroResolver,
                                                     IGachaTroopsInfoResolver& troopsResolver)
    : definition_(definition),
      content_(std::move(content)),
      heroResolver_(heroResolver),
      troopsResolver_(troopsResolver) {}

// Only raises the flag; a load that is still waiting holds the shared block itself and stops when
// it resumes.
GachaCreateSummaryContent::~GachaCreateSummaryContent() {
    if (loads_) loads_->Cancelled = true;
}

void GachaCreateSummaryContent::Play() {
    completed_ = false;
    // The old run is cancelled through its own block before a new block replaces it, so a late
    // icon from an earlier Play cannot land in the new list.
    if (loads_) loads_->Cancelled = true;
    loads_ = std::make_shared<Loads>();
    task_ = LoadIcons(loads_, content_, &heroResolver_, &troopsResolver_);
}

void GachaCreateSummaryContent::Update() {
    if (completed_ || !task_ || !task_->IsCompleted() || !content_) return;
    auto summary = FindPart<GachaUISummaryDefenition>(definition_.UISummaryDefenition.Get());
    if (!summary) {
        // With no summary part there is nowhere to put the cards, so the step reports itself
        // finished instead of waiting forever.
        completed_ = true;
        return;
    }
    DestroyChildren(summary->TroopsContainer, false);
    // Gives null for a failed or unknown key, so the card is still created, just without a
    // picture.
    const auto iconOf = [this](const std::string& key) {
        const auto* icon = loads_->Find(key);
        return icon != nullptr ? *icon : nullptr;
    };
    for (int32_t i = 0; i < content_->TroopsCount(); ++i) {
        const auto* row = TroopRow(*content_, i);
        auto card = content_->CreateTroopCard(i, iconOf(row != nullptr ? row->Key() : std::string()),
                                              summary->TroopsContainer.Get());
        summary->RegisterTroopSummaryInstance(i, card);
    }
    for (int32_t i = 0; i < content_->HeroesCount(); ++i) {
        const auto* row = content_->GetHero(i).HeroConfig;
        auto card = content_->CreateHeroCard(i, iconOf(row != nullptr ? row->Key() : std::string()),
                                             summary->HeroContainer.Get());
        summary->RegisterHeroSummaryInstance(i, card);
    }
    completed_ = true;
}

void GachaCreateSummaryContent::Dispose() {
    if (loads_) {
        loads_->Cancelled = true;
        loads_->Icons.clear();
    }
}

GachaSummaryController::GachaSummaryController(GachaSceneDefinition& definition,
                                               std::shared_ptr<IGachaSummaryContent> content)
    : definition_(definition), content_(std::move(content)) {}

// The sequence's callbacks hold this step as a plain pointer, so none of them may run after it is
// gone.
GachaSummaryController::~GachaSummaryController() { sequence_.Kill(); }

// Resets the scene, then lays out the whole reveal in advance. With 3 troops and 2 heroes the
// troop group shows at 0 s, its cards at 0.07, 0.14 and 0.21, the hero group at 0.28, its cards at
// 0.35 and 0.42, and the claim button at 0.49 + 0.4 = 0.89. With no cards or no summary part the
// button comes at 0.4.
void GachaSummaryController::Play() {
    auto audio = FindPart<GachaAudioDefinition>(definition_.AudioDefinition.Get());
    auto summary = FindPart<GachaUISummaryDefenition>(definition_.UISummaryDefenition.Get());
    if (audio) audio->PlayOnce(audio->SummaryAppearAudioClip);
    if (summary) NodeActivation::SetActive(summary->SummaryCanvas, true);
    claim_.Subscribe(definition_.ClaimButton);
    if (auto fader = definition_.FaderTimeLine.lock()) {
        fader->Stop();
        fader->Play();
    }
    if (summary) {
        NodeActivation::SetActive(summary->TroopsGroup, false);
        NodeActivation::SetActive(summary->HeroGroup, false);
    }
    NodeActivation::SetActive(definition_.ClaimButton, false);

    sequence_.Kill();
    sequence_ = Platform::Tween::Sequence();
    const int32_t troops = content_ ? content_->TroopsCount() : 0;
    const int32_t heroes = content_ ? content_->HeroesCount() : 0;
    if (troops > 0 && summary) {
        // The part is looked up again when the callback runs, because it may have gone since Play.
        sequence_.AppendCallback([this] {
            if (auto part = FindPart<GachaUISummaryDefenition>(definition_.UISummaryDefenition.Get())) {
                NodeActivation::SetActive(part->TroopsGroup, true);
            }
        });
        sequence_.AppendInterval(CardStep);
        for (int32_t i = 0; i < troops; ++i) {
            sequence_.AppendCallback([this, i] {
                auto part = FindPart<GachaUISummaryDefenition>(definition_.UISummaryDefenition.Get());
                auto card = part ? part->GetTroopSummaryInstance(i) : nullptr;
                // A card that is gone is skipped together with its sound; its interval stays in
                // the sequence, so the cards after it keep their times.
                if (!card) return;
                auto sounds = FindPart<GachaAudioDefinition>(definition_.AudioDefinition.Get());
                if (auto source = sounds ? sounds->MainAudioSource.lock() : nullptr) card->PlayApperSound(*source);
                card->SetContentVisible(true);
            });
            sequence_.AppendInterval(CardStep);
        }
    }
    if (heroes > 0 && summary) {
        sequence_.AppendCallback([this] {
            if (auto part = FindPart<GachaUISummaryDefenition>(definition_.UISummaryDefenition.Get())) {
                NodeActivation::SetActive(part->HeroGroup, true);
            }
        });
        sequence_.AppendInterval(CardStep);
        for (int32_t i = 0; i < heroes; ++i) {
            sequence_.AppendCallback([this, i] {
                auto part = FindPart<GachaUISummaryDefenition>(definition_.UISummaryDefenition.Get());
                if (auto card = part ? part->GetHeroSummaryInstance(i) : nullptr) card->SetContentVisible(true);
            });
            sequence_.AppendInterval(CardStep);
        }
    }
    sequence_.AppendInterval(ClaimDelay);
    sequence_.AppendCallback([this] {
        if (auto sounds = FindPart<GachaAudioDefinition>(definition_.AudioDefinition.Get())) {
            sounds->PlayOnce(sounds->ClaimAppearAudioClip);
        }
        NodeActivation::SetActive(definition_.ClaimButton, true);
    });
}

void GachaSummaryController::Dispose() {
    claim_.Unsubscribe();
    if (auto summary = FindPart<GachaUISummaryDefenition>(definition_.UISummaryDefenition.Get())) {
        DestroyChildren(summary->TroopsContainer, true);
        DestroyChildren(summary->HeroContainer, true);
        NodeActivation::SetActive(summary->SummaryCanvas, false);
    }
    // Drops callbacks still pending, which could otherwise switch the claim button on after the
    // step was disposed.
    sequence_.Kill();
}

}  // namespace Client
