/*
 * Shares the fakes and the fixture that the card-draw tests are built on. Each resolver fake sends
 * its requests through a Loads object, which records the key and answers at once, with a failure,
 * or later when the test says so. The fixture owns the fakes and passes the same ones to each
 * sequence it creates, so a test steers a running sequence through troops_, heroes_ and nodes_.
 * Keys have to be marked as held or failing before the load starts; after that Frame carries the
 * result to the waiting step.
 */
#pragma once
// The card-draw scene of fake timelines (data/templates/Gacha/TestGachaScene) with real troop
// and hero rows, resolvers whose loads the test completes or fails, and a frame pump with a
// chosen dt in which the test may press a key.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"
#include "client/features/gacha/GachaSceneGameController.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/Engine.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/input/Input.h"
#include "platform/render/Audio.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Assets.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::GachaTests {

using Sprite = std::shared_ptr<const Platform::Sprite>;
using Template = std::shared_ptr<const Platform::NodeTemplate>;

// Each call makes a new object, so tests compare clips by name and not by pointer.
inline std::shared_ptr<const Platform::Clip> NamedClip(const std::string& name) {
    auto clip = std::make_shared<Platform::Clip>();
    clip->Name = name;
    return clip;
}

// A new sprite on each call. Two cards with the same pointer therefore got their icon from one and
// the same load.
inline Sprite NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = name;
    return sprite;
}

// Loads finish at once unless the key is held; a held load waits for Complete or Fail.
template <class T>
class Loads {
public:
    // The request is recorded before its outcome is chosen, so failing and held keys appear in
    // started too. A key in both sets fails, since failing is looked at first.
    Tasks::Task<T> Start(const std::string& key, T value) {
        started.push_back(key);
        if (failing.count(key) != 0) {
            return Tasks::FromException<T>(std::make_exception_ptr(Ember::InvalidOperationException("no " + key)));
        }
        if (held.count(key) == 0) return Tasks::FromResult(std::move(value));
        // A second start of a held key gets a task of the same source and replaces the parked
        // value, so one Complete answers both.
        auto& source = pending_[key];
        values_[key] = std::move(value);
        return source.GetTask();
    }
    // Needs a load that was started while its key was held; for another key at() throws
    // std::out_of_range. The key may stay in held, which matters to later starts only.
    void Complete(const std::string& key) { pending_.at(key).SetResult(values_.at(key)); }
    void Fail(const std::string& key) {
        pending_.at(key).SetException(std::make_exception_ptr(Ember::InvalidOperationException("no " + key)));
    }

    // Read when a load starts. Adding a key afterwards does not hold back a task that has already
    // been returned.
    std::set<std::string> held;
    std::set<std::string> failing;
    // Keys in the order of the requests, repeats included, so a test can check both how many loads
    // ran and when they began.
    std::vector<std::string> started;

private:
    std::map<std::string, Tasks::TaskCompletionSource<T>> pending_;
    std::map<std::string, T> values_;
};

class FakeTroops final : public IGachaTroopsInfoResolver {
public:
    // One rarity serves all troops, and its sound is the clip the bought-card test expects to
    // hear.
    FakeTroops() { rarity.CardSound = NamedClip("card"); }
    Tasks::Task<Sprite> GetIconAsync(const Model::Configs::TroopsConfig* troop) override {
        // The key is that of the troop row and not of a level row: footman_1 and footman_2 both
        // load "footman", and a test holds it under that name.
        return icons.Start(troop->Key(), NamedSprite("icon:" + troop->Key()));
    }
    std::string GetLocalizedName(const Model::Configs::TroopsConfig& troop) override { return "name:" + troop.Key(); }
    const Rarity* GetRarity(const Model::Configs::TroopsConfig&) override { return &rarity; }

    Loads<Sprite> icons;
    Rarity rarity;
};

class FakeHeroes final : public IGachaHeroInfoResolver {
public:
    // One model template and one rarity serve all heroes. The epic type is what makes the sequence
    // tests expect the clip "hero2".
    FakeHeroes() {
        model = std::make_shared<Platform::NodeTemplate>();
        model->Name = "HeroModel";
        rarity.RarityType = Model::Configs::RarityType::epic;
    }
    Tasks::Task<Template> GetHeroTemplateAsync(const Model::Configs::HeroConfig* hero,
                                              const Model::Configs::HeroSkinConfig*) override {
        return models.Start(hero->Key(), model);
    }
    Tasks::Task<Sprite> GetIconAsync(const Model::Configs::HeroConfig* hero) override {
        return icons.Start(hero->Key(), NamedSprite("icon:" + hero->Key()));
    }
    std::string GetLocalizedName(const Model::Configs::HeroConfig& hero) override { return "name:" + hero.Key(); }
    const Rarity* GetRarity(const Model::Configs::HeroConfig&) override { return &rarity; }
    // Ten shards a level; past level 5 there is none.
    int32_t BoundsForLevel(const Model::Configs::HeroConfig& hero, int32_t level) override {
        // A hero entry of level 9 runs into this throw, which is how a test makes the creation of
        // a summary card fail.
        if (level > 5) throw Ember::ArgumentOutOfRangeException("No level (" + std::to_string(level) + "), hero " + hero.Key());
        return level * 10;
    }

    Loads<Template> models;
    Loads<Sprite> icons;
    std::shared_ptr<Platform::NodeTemplate> model;
    Rarity rarity;
};

class FakeNodes final : public IGachaSceneNodeResolver {
public:
    Tasks::Task<Template> LoadObjectAsync(const Model::Configs::ResourceBundleTemplateConfig* row) override {
        // The template is copied into the request, so replacing chest later changes the loads that
        // follow and not one that is already held.
        return loads.Start(row->Key(), chest);
    }
    Loads<Template> loads;
    Template chest;
};

class GachaFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh sequence over the scene and the fakes.
    GachaSceneGameController& NewSequence();
    // One frame of dt; with a key down in it when asked. The sequence, when there is one, is
    // updated after the frame, as the lobby's manager does.
    void Frame(bool keyDown = false);
    // Frames without a key press. A test that taps calls Frame(true) itself and leaves a frame
    // without a tap between two presses.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until the sequence waits on something else than the current step, at most max.
    int FramesWhile(const std::function<bool()>& condition, int max = 2000);
    void Click(const Platform::NodeHandle& button);

    const Model::Configs::TroopsLevelConfig* Troop(const std::string& key) const;
    const Model::Configs::HeroConfig* HeroRow(const std::string& key) const;
    Meta::Managers::GachaHeroEntry Hero(const std::string& key, bool isNew = false, int32_t shards = 4,
                                        int32_t add = 3) const;
    const Model::Configs::ResourceBundleTemplateConfig* TemplateRow(const std::string& key) const;

    std::shared_ptr<Platform::PlayableDirector> Director(const std::weak_ptr<Platform::PlayableDirector>& t) const {
        return t.lock();
    }
    // Looks at the node's own flag and not at its parents: a node counts as active under a hidden
    // parent. A node that is gone counts as inactive.
    bool Active(const Platform::NodeHandle& node) const { return node.Get() != nullptr && node.Get()->ActiveSelf(); }
    GachaAudioDefinition& Audio() const;
    // The clips played once on the main source, in order.
    std::vector<std::string> OneShots() const;
    GachaUISummaryDefenition& Summary() const;

    // Seconds per frame, read anew by each Frame. Time checks allow an error of about one such
    // step, so a test that needs finer timing lowers it first.
    float dt_ = 0.05f;
    // Declared before sequence_ and so destroyed after it; the row pointers handed to a sequence
    // stay valid for the whole test.
    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Platform::RenderState> previousRender_;
    std::shared_ptr<Platform::Input> previousInput_;
    // Not owned: the component belongs to a node of the engine and is gone after the base class's
    // TearDown.
    GachaSceneDefinition* scene_ = nullptr;
    std::shared_ptr<FakeTroops> troops_ = std::make_shared<FakeTroops>();
    std::shared_ptr<FakeHeroes> heroes_ = std::make_shared<FakeHeroes>();
    std::shared_ptr<FakeNodes> nodes_ = std::make_shared<FakeNodes>();
    std::unique_ptr<GachaSceneGameController> sequence_;
};

}  // namespace Client::GachaTests
