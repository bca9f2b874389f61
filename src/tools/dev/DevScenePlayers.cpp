/*
 * Runs hand-operated developer scenes by switching nodes on and off, fading a background, and
 * starting animations and timelines. The four components ask for no per-frame updates: they act in
 * Start and in the methods that buttons or other objects call. TestBattleSystem reaches into
 * UiSystem for the game UI node, while the animation preview and the chest scene stand alone.
 * Scene objects are reached through handles or weak pointers looked up at each use, and one that
 * is gone makes its step a no-op.
 */
#include "tools/dev/DevScenePlayers.h"

#include "client/ui/framework/GachaSceneDefinition.h"
#include "client/util/ScenePools.h"
#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace DevTools {

namespace {

// An unset or stale handle resolves to null and the call does nothing, so callers below pass
// handles without testing them.
void SetActive(const Platform::NodeHandle& handle, bool active) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, active);
}

}  // namespace

UiSystem::UiSystem() : Platform::Component(Platform::ComponentUpdates::None) {}

UiSystem::~UiSystem() = default;

// Tweens from the colour the getter reports to black at the given alpha, so a fade begun at alpha
// 0.4 continues from 0.4 instead of jumping to an end value.
void UiSystem::Fade(float alpha) {
    auto image = imageBlackBG_.lock();
    if (!image) return;
    // Both callbacks hold a weak pointer because the tween outlives this call. A strong one would
    // keep the image alive until the tween let go of it.
    std::weak_ptr<Platform::Image> weak = image;
    Platform::Tween::To(
        [weak] {
            auto live = weak.lock();
            return live ? live->GetColor() : Platform::Color{};
        },
        [weak](Platform::Color color) {
            if (auto live = weak.lock()) live->SetColor(color);
        },
        Platform::Color{0.0f, 0.0f, 0.0f, alpha}, FadeSeconds);
}

// The game UI becomes active in this same call, at the beginning of the half-second fade and not
// at its end.
void UiSystem::HideUi() {
    SetActive(startBattleBtn_, false);
    Fade(1.0f);
    SetActive(gameUi_, true);
}

void UiSystem::ShowUi() { Fade(0.0f); }

const Platform::SerializedMembers<UiSystem>& UiSystem::Serialized() {
    using M = Platform::SerializedMembers<UiSystem>;
    static const M members{M::Member<&UiSystem::imageBlackBG_>("_imageBlackBG"),
                           M::Member<&UiSystem::startBattleBtn_>("_startBattleBtn"),
                           M::Member<&UiSystem::gameUi_>("_gameUi")};
    return members;
}

TestBattleSystem::TestBattleSystem() : Platform::Component(Platform::ComponentUpdates::None) {}

TestBattleSystem::~TestBattleSystem() = default;

void TestBattleSystem::Start() {
    SetActive(pivotDragonLobby_, true);
    SetActive(pivotDragonGame_, false);
    if (auto ui = uiSystem_.lock()) SetActive(ui->gameUi_, false);
}

void TestBattleSystem::StartBattle() {
    SetActive(dragonLobbyPlayDirGO_, true);
    if (auto ui = uiSystem_.lock()) SetActive(ui->gameUi_, true);
}

// The lobby director object goes off before StartBattle switches it on again, which gives it a
// real inactive-to-active change. Left active, it would see no change at all.
void TestBattleSystem::RestartBattle() {
    SetActive(pivotDragonGame_, false);
    SetActive(dragonLobbyPlayDirGO_, false);
    SetActive(dragonLocationPlayDirGO_, false);
    StartBattle();
}

const Platform::SerializedMembers<TestBattleSystem>& TestBattleSystem::Serialized() {
    using M = Platform::SerializedMembers<TestBattleSystem>;
    static const M members{M::Member<&TestBattleSystem::uiSystem_>("_uiSystem"),
                           M::Member<&TestBattleSystem::dragonLocationPlayDirGO_>("_dragonLocationPlayDirGO"),
                           M::Member<&TestBattleSystem::dragonLobbyPlayDirGO_>("_dragonLobbyPlayDirGO"),
                           M::Member<&TestBattleSystem::pivotDragonLobby_>("_pivotDragonLobby"),
                           M::Member<&TestBattleSystem::pivotDragonGame_>("_pivotDragonGame")};
    return members;
}

AnimationPreview::AnimationPreview() : Platform::Component(Platform::ComponentUpdates::None) {}

AnimationPreview::~AnimationPreview() = default;

void AnimationPreview::Start() { ShowSelectedAnimation(selectedClipID_); }

// In trigger mode the name goes to the animator unchecked. Otherwise it is played only if the
// animator has such a state, so an unknown name does nothing.
void AnimationPreview::Show(const std::string& name) {
    auto animator = animator_.lock();
    if (!animator) return;
    if (isTrigersPlay_) {
        animator->SetTrigger(name);
    } else if (animator->HasState(name)) {
        animator->Play(name);
    }
}

// With three names, ids 0 to 2 play and -1 or 3 is ignored. An empty list ignores even the default
// id 0 that Start passes.
void AnimationPreview::ShowSelectedAnimation(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= animations_.size()) return;
    Show(animations_[static_cast<size_t>(id)]);
}

void AnimationPreview::ShowAnimationFromUiDropdown(const std::string& selectedOption) { Show(selectedOption); }

const Platform::SerializedMembers<AnimationPreview>& AnimationPreview::Serialized() {
    using M = Platform::SerializedMembers<AnimationPreview>;
    static const M members{M::Member<&AnimationPreview::animator_>("_animator"),
                           M::Member<&AnimationPreview::animations_>("_animations"),
                           M::Member<&AnimationPreview::triggersFXs_>("_triggersFXs"),
                           M::Member<&AnimationPreview::isTrigersPlay_>("_isTrigersPlay"),
                           M::Member<&AnimationPreview::selectedClipID_>("_selectedClipID")};
    return members;
}

ChestOpenDevSceneControler::ChestOpenDevSceneControler() : Platform::Component(Platform::ComponentUpdates::None) {}

ChestOpenDevSceneControler::~ChestOpenDevSceneControler() = default;

void ChestOpenDevSceneControler::OnInit() {
    for (const auto& weak : timelines_) {
        if (auto timeline = weak.lock()) timeline->Stop();
    }
    if (auto scene = gachaSceneDefinition_.lock()) {
        for (const auto& handle : scene->HideObjects) SetActive(handle, false);
    }
}

// The index was fixed when the button was built, and timelines_ is public and may have shrunk
// since, so the range is checked on each press.
void ChestOpenDevSceneControler::Replay(size_t timeline) {
    if (timeline >= timelines_.size()) return;
    if (auto director = timelines_[timeline].lock()) {
        director->Stop();
        director->Play();
    }
}

void ChestOpenDevSceneControler::Start() {
    auto& engine = *Platform::Engine::Current();
    buttons_.clear();
    // Without a button template the loop makes no pass, yet the hero below is still created.
    for (size_t i = 0; buttonTemplate_ && i < timelines_.size(); ++i) {
        auto director = timelines_[i].lock();
        // A missing director still gets a button, with an empty name, so that buttons_[i] keeps
        // matching timelines_[i].
        const std::string name = director && director->Node() != nullptr ? director->Node()->Name() : std::string();
        Platform::SceneNode& button = engine.Instantiate(*buttonTemplate_, buttonsRoot_.Get());
        button.SetName("Button_" + name);
        std::vector<std::shared_ptr<Platform::Label>> labels;
        Client::Detail::ComponentsInChildren(button, labels);
        if (!labels.empty()) labels.front()->SetText(name);
        if (auto click = Client::Detail::FirstComponent<Platform::Button>(button)) {
            // The index is captured by value, so each button keeps its own timeline after the loop
            // variable has moved on.
            click->AddOnClick([this, i] { Replay(i); });
        }
        buttons_.push_back(&button);
    }
    if (heroTemplate_) engine.Instantiate(*heroTemplate_, heroContainer_.Get());
}

const Platform::SerializedMembers<ChestOpenDevSceneControler>& ChestOpenDevSceneControler::Serialized() {
    using M = Platform::SerializedMembers<ChestOpenDevSceneControler>;
    // The keys are spelled apart from the C++ fields, so renaming a field leaves its key
    // unchanged.
    static const M members{M::Member<&ChestOpenDevSceneControler::timelines_>("Timelines"),
                           M::Member<&ChestOpenDevSceneControler::buttonsRoot_>("ButtonsRoot"),
                           M::Member<&ChestOpenDevSceneControler::buttonTemplate_>("ButtonTemplate"),
                           M::Member<&ChestOpenDevSceneControler::heroTemplate_>("HeroTemplate"),
                           M::Member<&ChestOpenDevSceneControler::heroContainer_>("HeroContainer")};
    return members;
}

}  // namespace DevTools
