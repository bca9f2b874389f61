#include "client/features/gacha/GachaSceneGameController.h"

#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "client/ui/framework/NodeActivation.h"
#include "platform/Engine.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/ui/Selectable.h"

namespace Client {
namespace {

void SetNodeActive(const Platform::NodeHandle& handle, bool active) { NodeActivation::SetActive(handle, active); }

}  // namespace

IGachaEntryController::~IGachaEntryController() = default;
IGachaSceneNodeResolver::~IGachaSceneNodeResolver() = default;

DefaultSceneNodeResolver::DefaultSceneNodeResolver(std::shared_ptr<BundlesTemplateService> bundlesTemplateService)
    : bundlesTemplateService_(std::move(bundlesTemplateService)) {}
DefaultSceneNodeResolver::~DefaultSceneNodeResolver() = default;

Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> DefaultSceneNodeResolver::LoadObjectAsync(
    const Model::Configs::ResourceBundleTemplateConfig* templateConfig) {
    co_return co_await bundlesTemplateService_->LoadSceneNodeAsync(templateConfig);
}

GachaSceneGameController::GachaSceneGameController(GachaSceneDefinition* gachaSceneInstance,
                                                   std::shared_ptr<IGachaTroopsInfoResolver> troopsResolver,
                                                   std::shared_ptr<IGachaHeroInfoResolver> heroResolver,
                                                   std::shared_ptr<IGachaSceneNodeResolver> sceneNodeResolver)
    : scene_(gachaSceneInstance),
      troopsResolver_(std::move(troopsResolver)),
      heroResolver_(std::move(heroResolver)),
      sceneNodeResolver_(std::move(sceneNodeResolver)) {}

GachaSceneGameController::~GachaSceneGameController() = default;

void GachaSceneGameController::AddTimelineStep(const std::weak_ptr<Platform::PlayableDirector>& timeline) {
    steps_.push_back({timeline, false});
}

void GachaSceneGameController::AddSummaryStep() { steps_.push_back({{}, true}); }

void GachaSceneGameController::AddChest(const std::string& chestKey, const std::vector<Troop>& troops,
                                        const std::vector<Hero>& heroes,
                                        std::shared_ptr<IGachaSummaryContent> summary) {
    contents_.push_back({Content::Kind::Chest, chestKey, troops, heroes, 0, summary});
    if (scene_ != nullptr) {
        AddTimelineStep(scene_->SpawnChestTimeline);
        AddTimelineStep(heroes.empty() ? scene_->OpenTroopsChestTimeline : scene_->OpenHeroChestTimeline);
        for (size_t i = 0; i < troops.size(); ++i) {
            AddTimelineStep(scene_->OpenCardTimeline);
        }
        for (size_t i = 0; i < heroes.size(); ++i) {
            AddTimelineStep(scene_->HeroSpawnTimeline);
        }
    }
    if (summary) {
        AddSummaryStep();
    }
}

void GachaSceneGameController::AddChestTroops(const Model::Configs::ResourceBundleTemplateConfig*,
                                              const std::vector<Troop>& troops,
                                              std::shared_ptr<IGachaSummaryContent> summary) {
    contents_.push_back({Content::Kind::ChestTroops, {}, troops, {}, 0, summary});
    if (scene_ != nullptr) {
        AddTimelineStep(scene_->SpawnChestTimeline);
        AddTimelineStep(scene_->OpenTroopsChestTimeline);
        for (size_t i = 0; i < troops.size(); ++i) {
            AddTimelineStep(scene_->OpenCardTimeline);
        }
    }
    if (summary) {
        AddSummaryStep();
    }
}

void GachaSceneGameController::AddSingleTroops(Troop levelConfig, int32_t count) {
    contents_.push_back({Content::Kind::SingleTroops, {}, {levelConfig}, {}, count, nullptr});
    if (scene_ != nullptr) {
        AddTimelineStep(scene_->OpenCardTimeline);
    }
}

void GachaSceneGameController::AddSingleTroopsEnvironment() {
    contents_.push_back({Content::Kind::TroopsEnvironment, {}, {}, {}, 0, nullptr});
}

void GachaSceneGameController::AddSingleTroopsEntry(Troop levelConfig, int32_t count) {
    contents_.push_back({Content::Kind::TroopsEntry, {}, {levelConfig}, {}, count, nullptr});
    if (scene_ != nullptr) {
        AddTimelineStep(scene_->OpenCardTimeline);
    }
}

void GachaSceneGameController::AddSingleHero(const Hero& entry) {
    contents_.push_back({Content::Kind::SingleHero, {}, {}, {entry}, 0, nullptr});
    if (scene_ != nullptr) {
        AddTimelineStep(scene_->HeroSpawnTimeline);
    }
}

void GachaSceneGameController::AddHeroes(const std::vector<Hero>& heroes,
                                         std::shared_ptr<IGachaSummaryContent> summary) {
    contents_.push_back({Content::Kind::Heroes, {}, {}, heroes, 0, summary});
    if (scene_ != nullptr) {
        for (size_t i = 0; i < heroes.size(); ++i) {
            AddTimelineStep(scene_->HeroSpawnTimeline);
        }
    }
    if (summary) {
        AddSummaryStep();
    }
}

void GachaSceneGameController::AddSummary(std::shared_ptr<IGachaSummaryContent> summary) {
    contents_.push_back({Content::Kind::Summary, {}, {}, {}, 0, summary});
    if (summary) {
        AddSummaryStep();
    }
}

void GachaSceneGameController::Play() {
    if (isPlaying_ || isDisposed_) {
        return;
    }
    isPlaying_ = true;
    if (scene_ != nullptr) {
        if (auto claim = scene_->ClaimButton.Get()) {
            if (auto button = claim->GetComponent<Platform::Button>()) {
                std::weak_ptr<bool> claimed = claimed_;
                button->AddOnClick([claimed] {
                    if (auto flag = claimed.lock()) {
                        *flag = true;
                    }
                });
            }
        }
    }
    current_ = 0;
    StartStep();
}

bool GachaSceneGameController::IsFinished() const { return isDisposed_ || (isPlaying_ && current_ >= steps_.size()); }

void GachaSceneGameController::Claim() { *claimed_ = true; }

void GachaSceneGameController::StartStep() {
    if (current_ >= steps_.size()) {
        return;
    }
    const auto& step = steps_[current_];
    if (step.IsSummary) {
        *claimed_ = false;
        if (scene_ != nullptr) {
            SetNodeActive(scene_->UISummaryDefenition, true);
            SetNodeActive(scene_->ClaimButton, true);
        }
        return;
    }
    if (auto timeline = step.Timeline.lock()) {
        timeline->SetTime(0.0);
        timeline->Play();
    }
}

void GachaSceneGameController::FinishStep() {
    const auto& step = steps_[current_];
    if (step.IsSummary && scene_ != nullptr) {
        SetNodeActive(scene_->UISummaryDefenition, false);
    }
    ++current_;
    StartStep();
}

void GachaSceneGameController::Update() {
    // A step that is done at once (no timeline) lets the next start in the same frame.
    while (isPlaying_ && !isDisposed_ && current_ < steps_.size()) {
        const auto& step = steps_[current_];
        if (step.IsSummary) {
            if (!*claimed_) {
                return;
            }
        } else if (auto timeline = step.Timeline.lock()) {
            if (timeline->State() == Platform::PlayState::Playing && timeline->Time() < timeline->Duration()) {
                return;
            }
        }
        FinishStep();
    }
}

void GachaSceneGameController::StopTimelines() {
    if (scene_ == nullptr) {
        return;
    }
    for (const auto& weak : scene_->StopTimelines()) {
        if (auto timeline = weak.lock()) {
            timeline->Stop();
        }
    }
}

void GachaSceneGameController::Dispose() {
    StopTimelines();
    if (scene_ != nullptr) {
        SetNodeActive(scene_->UISummaryDefenition, false);
    }
    steps_.clear();
    current_ = 0;
    isDisposed_ = true;
}

void GachaSceneGameController::Hide() {
    StopTimelines();
    if (scene_ != nullptr) {
        NodeActivation::SetActive(scene_->Node(), false);
    }
}

}  // namespace Client
