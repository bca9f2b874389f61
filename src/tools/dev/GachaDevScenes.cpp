/*
 * Plays card-draw cut-scenes over fixed drops looked up in the config tables, and builds one
 * chest-drop setup on a key press. The Open methods gather their troops or heroes first, then
 * reach Begin directly or through PlayChest. Begin replaces the running controller and hands it
 * this component as the resolver for icons, names, rarities, shard bounds and templates. Update
 * drives that controller frame by frame and drops it once it reports the end. OnCreate has to run
 * before an Open method, because the lookups need the configuration it stores.
 */
#include "tools/dev/GachaDevScenes.h"

#include <vector>

#include "base/Exceptions.h"
#include "client/config/Globals.h"
#include "client/features/audio/AudioHeroesShowcaseManager.h"
#include "client/features/gacha/GachaDropBuilder.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "client/ui/shop/UIPopupChestDrop.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/input/Input.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

GachaDevInGameController::GachaDevInGameController() : Platform::Component(Platform::ComponentUpdates::Update) {}

GachaDevInGameController::~GachaDevInGameController() = default;

// The node survives scene loads, so state_ and setup_ carry over and a press in a later scene does
// not build a second setup.
void GachaDevInGameController::OnCreate() { Platform::Engine::Current()->DontDestroyOnLoad(*Node()); }

void GachaDevInGameController::Update() {
    if (state_ != 0 || !Platform::Input::Current()->GetKeyDown(Key)) return;
    // Set before the setup is built, so a throw from the constructor or Finish is not retried on
    // the next press.
    state_ = 1;
    setup_ = std::make_shared<Client::UISetupChestDrop>();
    setup_->Finish();
}

const Platform::SerializedMembers<GachaDevInGameController>& GachaDevInGameController::Serialized() {
    using M = Platform::SerializedMembers<GachaDevInGameController>;
    static const M members{};
    return members;
}

GachaDevScene2::GachaDevScene2() : Platform::Component(Platform::ComponentUpdates::Update) {}

// The controller holds unowned pointers to this component as its resolvers, so it is disposed
// here, while the members and bases it may call are still alive.
GachaDevScene2::~GachaDevScene2() { Dispose(); }

void GachaDevScene2::OnCreate() {
    auto& globals = Client::Globals::Instance();
    globals.Commit("configs");
    Client::Localization::SwitchTo("en");
    // The showcase sounds play through the game's showcase manager; without one they stay silent.
    if (auto showcase = DevPanelKit::FindService<Client::AudioHeroesShowcaseManager>()) {
        Client::IHeroShowcaseAudio::Install(showcase);
    }
    // Taken after the commit above and kept for the component's life; until then it is null and
    // TroopLevel and HeroEntry throw.
    configManager_ = globals.ConfigManager();
}

void GachaDevScene2::Update() {
    if (!gachaSceneGameController_) return;
    gachaSceneGameController_->Update();
    // Asked after this frame's update, so a cut-scene that ends in this frame is torn down in the
    // same frame. The reset makes Controller() null and turns later updates into an early return.
    if (gachaSceneGameController_->IsFinished()) {
        gachaSceneGameController_->Dispose();
        gachaSceneGameController_->Hide();
        gachaSceneGameController_.reset();
    }
}

void GachaDevScene2::Hide() {
    if (gachaSceneGameController_) gachaSceneGameController_->Hide();
}

// Does nothing without a cut-scene, so Begin and the destructor can call it unconditionally.
// Unlike the finish in Update, it does not call Hide on the controller.
void GachaDevScene2::Dispose() {
    if (!gachaSceneGameController_) return;
    gachaSceneGameController_->Dispose();
    gachaSceneGameController_.reset();
}

Client::GachaSceneGameController& GachaDevScene2::Begin() {
    // The old controller goes before the new one is constructed, so two never share the scene
    // instance. If that instance has expired, lock() is empty and the new controller receives a
    // null scene.
    Dispose();
    gachaSceneGameController_ = std::make_unique<Client::GachaSceneGameController>(
        gachaSceneInstance_.lock().get(), Self<Client::IGachaTroopsInfoResolver>(),
        Self<Client::IGachaHeroInfoResolver>(), Self<Client::IGachaSceneNodeResolver>());
    return *gachaSceneGameController_;
}

GachaDevScene2::Troop GachaDevScene2::TroopLevel(const std::string& troopKey, int32_t level) const {
    if (!configManager_) throw Ember::InvalidOperationException("The card-draw test scene has no configuration");
    return configManager_->TroopsTable()->Item(troopKey)->Levels().Item(level);
}

GachaDevScene2::Hero GachaDevScene2::HeroEntry(const std::string& heroKey, int32_t level, int32_t initialShards,
                                               int32_t addShards, bool isNew) const {
    if (!configManager_) throw Ember::InvalidOperationException("The card-draw test scene has no configuration");
    const Model::Configs::HeroConfig* hero = configManager_->HeroTable()->Item(heroKey);
    // The entry takes the hero's primary skin. The level and shard counts are passed on as given,
    // not checked against BoundsForLevel.
    return Hero(hero, hero->PrimarySkinIdRef(), level, initialShards, addShards, isNew);
}

std::shared_ptr<Client::IGachaSummaryContent> GachaDevScene2::Summary(const std::vector<Troop>& troops,
                                                                      const std::vector<Hero>& heroes) {
    return std::make_shared<Client::GachaSummaryContent>(summaryTroopCard_, summaryHeroCard_,
                                                         Self<Client::IGachaTroopsInfoResolver>(),
                                                         Self<Client::IGachaHeroInfoResolver>(), troops, heroes);
}

void GachaDevScene2::PlayChest(const std::string& chest, const std::vector<Troop>& troops,
                               const std::vector<Hero>& heroes, bool withSummary) {
    // Built before Begin, from the same lists the chest gets, so a throw here leaves the running
    // cut-scene in place. Without a summary, AddChest receives null.
    auto summary = withSummary ? Summary(troops, heroes) : nullptr;
    auto& controller = Begin();
    controller.AddChest(chest, troops, heroes, summary);
    controller.Play();
}

void GachaDevScene2::OpenChestTroops() {
    Client::GachaDropBuilder drop;
    // Each key needs a row in the troops table with the level beside it. The pairs follow no
    // order; SortDrop arranges the drop after the last one is added.
    for (const auto& [key, level] : std::vector<std::pair<const char*, int32_t>>{{"infantry", 1},
                                                                                {"archer", 2},
                                                                                {"catapult", 4},
                                                                                {"ironGuards", 4},
                                                                                {"bomber", 3},
                                                                                {"assasin", 1},
                                                                                {"butcher", 2},
                                                                                {"paladin", 4},
                                                                                {"alchemist", 2},
                                                                                {"undeadMage", 1}}) {
        drop.AddTroops(TroopLevel(key, level));
    }
    drop.SortDrop();
    PlayChest("troopChest", drop.Troops(), drop.Heroes(), true);
}

void GachaDevScene2::OpenChestTroopsOne() {
    // A single entry needs no sorting, so the list goes to PlayChest without the drop builder.
    const std::vector<Troop> troops{TroopLevel("infantry", 1)};
    PlayChest("troopChest", troops, {}, false);
}

void GachaDevScene2::OpenChestHero() {
    Client::GachaDropBuilder drop;
    drop.AddHero(HeroEntry("general", 1, 0, 1, true));
    drop.AddHero(HeroEntry("darkKnight", 1, 0, 1, true));
    // Five repeats of the hero added as new above, each starting where the one before ended: that
    // one goes from 0 to 1 shard, these from 1 to 2, then 2 to 3, up to 5 to 6. The level stays 1
    // throughout.
    for (int32_t shards = 1; shards <= 5; ++shards) drop.AddHero(HeroEntry("darkKnight", 1, shards, 1, false));
    drop.SortDrop();
    PlayChest("heroChest", drop.Troops(), drop.Heroes(), true);
}

void GachaDevScene2::OpenChestHeroOne() {
    const std::vector<Hero> heroes{HeroEntry("general", 1, 0, 1, true)};
    PlayChest("heroChest", {}, heroes, false);
}

void GachaDevScene2::OpenChestCombined() {
    Client::GachaDropBuilder drop;
    // Gives the builder the same two troops three times over, six entries in all, so the drop
    // contains duplicates alongside the two new heroes.
    for (int32_t i = 0; i < 3; ++i) {
        drop.AddTroops(TroopLevel("infantry", 1));
        drop.AddTroops(TroopLevel("archer", 2));
    }
    drop.AddHero(HeroEntry("general", 1, 0, 1, true));
    drop.AddHero(HeroEntry("darkKnight", 1, 0, 1, true));
    drop.SortDrop();
    PlayChest("goldChest", drop.Troops(), drop.Heroes(), true);
}

void GachaDevScene2::OpenHeroX15() {
    // Starts at level 2 with 2 shards and adds 15. The total of 17 is past the 6 that
    // BoundsForLevel gives for level 2, and below the 100 it gives for level 3.
    const Hero hero = HeroEntry("general", 2, 2, 15, false);
    auto& controller = Begin();
    controller.AddSingleHero(hero);
    controller.Play();
}

void GachaDevScene2::OpenTroopsX15() {
    const Troop troop = TroopLevel("archer", 2);
    auto& controller = Begin();
    controller.AddSingleTroops(troop, 21);
    controller.Play();
}

// The steps match BoundsForLevel: 2 ends level 1 and 6 ends level 2, so 5 still gives 2 and 6
// gives 3. Change both methods together. Zero and negative values give 1.
int32_t GachaDevScene2::LevelForExperience(int32_t experience) {
    if (experience < 2) return 1;
    if (experience > 5) return 3;
    return 2;
}

// Ignores the troop and returns the one dummy sprite in an already completed task, so no icon is
// loaded. Heroes share the same sprite.
Client::Tasks::Task<std::shared_ptr<const Platform::Sprite>> GachaDevScene2::GetIconAsync(const Model::Configs::TroopsConfig*) {
    return Client::Tasks::FromResult(troopsSpriteDummy_);
}

// The config key serves as the name, so cards show keys whatever language OnCreate switched to.
std::string GachaDevScene2::GetLocalizedName(const Model::Configs::TroopsConfig& troop) { return troop.Key(); }

const Client::Rarity* GachaDevScene2::GetRarity(const Model::Configs::TroopsConfig& troop) {
    return Client::RarityInfo::Instance()->GetRarity(troop.RarityIdRef());
}

Client::Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> GachaDevScene2::GetHeroTemplateAsync(
    const Model::Configs::HeroConfig*, const Model::Configs::HeroSkinConfig*) {
    return Client::Tasks::FromResult(heroTemplateDummy_);
}

Client::Tasks::Task<std::shared_ptr<const Platform::Sprite>> GachaDevScene2::GetIconAsync(const Model::Configs::HeroConfig*) {
    return Client::Tasks::FromResult(troopsSpriteDummy_);
}

std::string GachaDevScene2::GetLocalizedName(const Model::Configs::HeroConfig& hero) { return hero.Key(); }

const Client::Rarity* GachaDevScene2::GetRarity(const Model::Configs::HeroConfig& hero) {
    return Client::RarityInfo::Instance()->GetRarity(hero.RarityIdRef());
}

int32_t GachaDevScene2::BoundsForLevel(const Model::Configs::HeroConfig&, int32_t level) {
    if (level == 1) return 2;
    if (level == 2) return 6;
    return 100;
}

Client::Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> GachaDevScene2::LoadObjectAsync(
    const Model::Configs::ResourceBundleTemplateConfig* templateConfig) {
    auto templates = DevPanelKit::FindService<Client::BundlesTemplateService>();
    if (!templates) {
        // The failure travels through the awaited task, so the caller meets it when awaiting the
        // result, just like a failed load.
        std::exception_ptr failure = std::make_exception_ptr(
            Ember::InvalidOperationException("No bundle template service for the card-draw test scene"));
        co_return co_await Client::Tasks::FromException<std::shared_ptr<const Platform::NodeTemplate>>(
            std::move(failure));
    }
    // The local pointer keeps the service alive in the coroutine frame until the load ends. The
    // template config is a plain pointer, so its owner must keep it alive that long.
    co_return co_await templates->LoadSceneNodeAsync(templateConfig);
}

const Platform::SerializedMembers<GachaDevScene2>& GachaDevScene2::Serialized() {
    using M = Platform::SerializedMembers<GachaDevScene2>;
    using T = GachaDevScene2;
    // The strings are separate from the field names, so renaming a field does not change the name
    // it is registered under. The configuration and the controller are left out because OnCreate
    // and Begin set them at run time.
    static const M members{M::Member<&T::gachaSceneInstance_>("_gachaSceneInstance"),
                           M::Member<&T::troopsSpriteDummy_>("_troopsSpriteDummy"),
                           M::Member<&T::heroTemplateDummy_>("_heroTemplateDummy"),
                           M::Member<&T::summaryTroopCard_>("_summaryTroopCard"),
                           M::Member<&T::summaryHeroCard_>("_summaryHeroCard")};
    return members;
}

}  // namespace DevTools
