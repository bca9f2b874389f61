/*
 * Builds a headless scene for the card-draw tests, drives it frame by frame and takes it down
 * again. SetUp swaps the global input and render state for fresh ones, registers the asset types,
 * loads the scene and gives its audio slots named clips; TearDown disposes the sequence first and
 * then puts the globals back. Time moves through Frame, which runs the engine and then updates the
 * current sequence. The remaining helpers look up config rows or read back what the scene has
 * recorded.
 */
#include "GachaFixture.h"

#include <functional>

namespace Client::GachaTests {

void GachaFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    // Keys left down by the test before must not count here.
    previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    previousRender_ = Platform::RenderState::Install(
        std::make_shared<Platform::RenderState>(*Platform::PlatformSettings::Current()));
    pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
    // Registration comes before the LoadResource call below, because the scene asset carries
    // components of these types.
    RegisterSettingsAssetTypes();
    RegisterFrameworkComponentTypes();
    RegisterGachaTypes();
    // Not owned: the fixture's manager outlives the locator's entry.
    ServiceLocator::Instance().Register<Model::Configs::IConfigManager>(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()));
    auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Gacha/TestGachaScene"));
    ASSERT_NE(tmpl, nullptr);
    scene_ = Engine().Instantiate(*tmpl).GetComponent<GachaSceneDefinition>().get();
    ASSERT_NE(scene_, nullptr);
    auto& audio = Audio();
    audio.SummaryAppearAudioClip = NamedClip("summary");
    audio.ClaimAppearAudioClip = NamedClip("claim");
    audio.LightsAudioClip = NamedClip("lights");
    audio.HeroesRarityAudioClips = {NamedClip("hero0"), NamedClip("hero1"), NamedClip("hero2"), NamedClip("hero3")};
    auto chest = std::make_shared<Platform::NodeTemplate>();
    chest->Name = "TroopChest";
    // A factory and not a shared part: each instantiated chest gets a component of its own.
    chest->Components.emplace_back([] {
        auto part = std::make_shared<GachaChestTroopsSceneDefinition>();
        part->Cooldown = 0.5f;
        return part;
    });
    // What the node resolver hands out for each key; a test may put another template here before a
    // load starts.
    nodes_->chest = chest;
}

void GachaFixture::TearDown() {
    // The sequence goes first, while the scene, the time scale and the global services it was
    // built on are still there.
    if (sequence_) sequence_->Dispose();
    sequence_.reset();
    Platform::Time::SetTimeScale(1.0f);
    // The locator's entry for config_ does not own it, so it has to go before the fixture's
    // members are destroyed.
    ServiceLocator::Instance().Wipe();
    pump_.reset();
    Platform::RenderState::Install(previousRender_);
    Platform::Input::Install(previousInput_);
    HeadlessEngineFixture::TearDown();
}

GachaSceneGameController& GachaFixture::NewSequence() {
    // Disposing the old sequence frees the scene for the next one and ends the life of references
    // returned earlier. The fakes stay, so their started lists go on growing.
    if (sequence_) sequence_->Dispose();
    sequence_ = std::make_unique<GachaSceneGameController>(scene_, troops_, heroes_, nodes_);
    return *sequence_;
}

void GachaFixture::Frame(bool keyDown) {
    if (keyDown) {
        Platform::InputEvent down;
        down.EventKind = Platform::InputEvent::Kind::PointerDown;
        Platform::Input::Current()->Inject(down);
    }
    // The press goes in before the engine frame and the release after it, so the frame runs with
    // the key down and the next one starts with it up.
    RunFrames(1, dt_);
    if (keyDown) {
        Platform::InputEvent up;
        up.EventKind = Platform::InputEvent::Kind::PointerUp;
        Platform::Input::Current()->Inject(up);
    }
    // An exception from a step leaves through this call, after the release has been injected, so
    // the next frame starts with the key up.
    if (sequence_ && !sequence_->IsFinished()) sequence_->Update();
}

int GachaFixture::FramesWhile(const std::function<bool()>& condition, int max) {
    int frames = 0;
    while (condition() && frames < max) {
        Frame();
        ++frames;
    }
    return frames;
}

void GachaFixture::Click(const Platform::NodeHandle& button) {
    auto target = button.Get() != nullptr ? button.Get()->GetComponent<Platform::Button>() : nullptr;
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_NE(target, nullptr);
    target->Press();
}

const Model::Configs::TroopsLevelConfig* GachaFixture::Troop(const std::string& key) const {
    return config_->TroopsLevelTable()->Item(key);
}

const Model::Configs::HeroConfig* GachaFixture::HeroRow(const std::string& key) const {
    return config_->HeroTable()->Item(key);
}

Meta::Managers::GachaHeroEntry GachaFixture::Hero(const std::string& key, bool isNew, int32_t shards,
                                                  int32_t add) const {
    // The level is fixed at 1; a test that needs another level builds the entry itself.
    return Meta::Managers::GachaHeroEntry(HeroRow(key), nullptr, 1, shards, add, isNew);
}

const Model::Configs::ResourceBundleTemplateConfig* GachaFixture::TemplateRow(const std::string& key) const {
    return config_->ResourceBundleTemplateTable()->Item(key);
}

GachaAudioDefinition& GachaFixture::Audio() const {
    auto audio = FindPart<GachaAudioDefinition>(scene_->AudioDefinition.Get());
    if (!audio) throw Ember::InvalidOperationException("no audio definition");
    return *audio;
}

std::vector<std::string> GachaFixture::OneShots() const {
    std::vector<std::string> clips;
    // The record runs from the scene's creation and is not reset between sequences. A source that
    // is gone gives an empty list.
    if (auto source = Audio().MainAudioSource.lock()) {
        for (const auto& call : source->Calls()) {
            if (call.Kind == Platform::AudioCallKind::PlayOneShot) clips.push_back(call.Clip);
        }
    }
    return clips;
}

GachaUISummaryDefenition& GachaFixture::Summary() const {
    auto summary = FindPart<GachaUISummaryDefenition>(scene_->UISummaryDefenition.Get());
    if (!summary) throw Ember::InvalidOperationException("no summary definition");
    return *summary;
}

}  // namespace Client::GachaTests
