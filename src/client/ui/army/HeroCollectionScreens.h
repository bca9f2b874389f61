/*
 * Declares three linked views over HeroCollectionRow, a plain pointer to a config row owned
 * elsewhere. The tab and the popup both keep a vector of such rows and a provider for an infinity
 * scroll, whose tiles take a row through SetContent. The window gets its collection from a setup
 * object and combines a header, hero cards and pooled task rows. A task row reads its task and
 * progress through a provider interface. Scene parts are held by weak references or node handles,
 * so they may be gone when asked for.
 */
#pragma once
// The hero collection screens: the collection tab of the heroes page with its tiles and jump
// buttons, the collection window with its header, heroes and claimable task rows, and the
// bonuses popup. They change nothing but through the claim and the content-visit commands.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/army/PageHeroes.h"
#include "client/ui/framework/AbstractInfinityRect2ScrollerButtons.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "client/util/VurevadTemplateCache.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class HeroCollectionConfig;
class HeroCollectionTaskConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class EventHeroCollectionRewardClaimed;
class EventHeroProgressChanged;
class HeroCollectionService;
}  // namespace Meta::Managers
namespace Platform {
class Clip;
class Image;
class Label;
class Slider;
class Sprite;
}  // namespace Platform

namespace Client {

class BundlesTemplateService;
class InfinityScrollRect2;
class InfinityScrollRect2Scroller;
class RichTextSharedAutoSize;
class UIButton;
class UICurrencyReward;
class UIDelayedRewardEmitSource;
class UIHeroCardController;
class UIHeroCollectionBonus;
class UIHeroCollectionIllustration;
class UISimplePopup;

using HeroCollectionRow = const Model::Configs::HeroCollectionConfig*;

namespace HeroCollectionRules {
// No hero set, or one without heroes: shown as coming soon.
bool IsEmpty(const Model::Configs::HeroCollectionConfig& collection);
// Every collection row, stably sorted by Order.
std::vector<HeroCollectionRow> Displayed();
// Completed tasks wait beyond the claimed ones.
bool IsClaimable(const Meta::Managers::HeroCollectionService& service, const std::string& collectionKey);
// Where, among the displayed rows, the service's jump target (an index among the collections
// with heroes) sits; -1 for none.
int32_t DisplayedTarget(const Meta::Managers::HeroCollectionService& service,
                        const std::vector<HeroCollectionRow>& displayed);
}  // namespace HeroCollectionRules

// ---- the tab

class UIHeroCollectionElement final : public UIBase, public IInfinityScroll2Element<HeroCollectionRow> {
public:
    UIHeroCollectionElement();
    // Defined out of line, so code that includes this header can hold a tile without a complete
    // UIHeroCollectionIllustration, which is only forward-declared here.
    ~UIHeroCollectionElement() override;

    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;
    // One override answers the scroll interface by passing the call on to UIBase. The qualified
    // name matters: an unqualified call would resolve to this same method and recurse.
    void SetVisibility(bool isVisible) override { UIBase::SetVisibility(isVisible); }
    // The entry is a reference to a pointer, so keeping it copies an address and not the config.
    // The config row must therefore outlive the tile's use of it.
    void SetContent(const HeroCollectionRow& entry, int32_t index) override;
    void Refresh();
    // Starts as null, so a caller must be ready for a tile that has not been given a row yet.
    HeroCollectionRow Content() const { return contentEntry_; }

    void ButtonOpenClicked();
    void ButtonComingSoonClicked();

    static const Platform::SerializedMembers<UIHeroCollectionElement>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnClaimed(Meta::Managers::EventHeroCollectionRewardClaimed& event);
    void OnProgress(Meta::Managers::EventHeroProgressChanged& event);

    Platform::NodeHandle artRoot_;
    // Weak, because the label belongs to the scene and not to the tile. Lock it at each use and
    // expect null once the scene has dropped it.
    std::weak_ptr<Platform::Label> captionCollectionName_;
    std::weak_ptr<Platform::Label> captionCollectionName2_;
    Platform::NodeHandle modeContent_;
    Platform::NodeHandle modeEmpty_;
    std::weak_ptr<UIButton> buttonOpenCollection_;
    std::weak_ptr<UIButton> buttonComingSoon_;
    std::weak_ptr<UIButton> buttonClaimReward_;
    HeroCollectionRow contentEntry_ = nullptr;
    // Members are destroyed in reverse order, so the cache declared below goes first and this
    // reference to the template service is dropped after it. Keep the two in this order.
    std::shared_ptr<BundlesTemplateService> templates_;
    std::unique_ptr<VurevadTemplateCache<UIHeroCollectionIllustration>> cache_;
};

class HeroesPageTabHeroCollectionScrollerButtons final : public AbstractInfinityRect2ScrollerButtons {
public:
    HeroesPageTabHeroCollectionScrollerButtons();
    ~HeroesPageTabHeroCollectionScrollerButtons() override;

    // The rows stay the caller's.
    void SetContent(std::shared_ptr<Meta::Managers::HeroCollectionService> service,
                    const std::vector<HeroCollectionRow>* displayed);
    // Looks at service_ alone, which starts as null, so the buttons report themselves invalid
    // until a service has been handed in.
    bool IsValid() override { return service_ != nullptr; }
    int32_t GetCurrentTarget() override;
    // The identity: a current target of 4 gives 4, and the -1 that stands for no target also
    // passes through unchanged.
    int32_t GetTarget(int32_t current) override { return current; }

    static const Platform::SerializedMembers<HeroesPageTabHeroCollectionScrollerButtons>& Serialized();

private:
    std::shared_ptr<Meta::Managers::HeroCollectionService> service_;
    // Borrowed, and it points at the vector object rather than at its elements. Refilling that
    // vector in place keeps the pointer good, while destroying or replacing the vector object
    // leaves it dangling.
    const std::vector<HeroCollectionRow>* displayed_ = nullptr;
};

class HeroesPageTabHeroCollection final : public AbstractHeroesPageTab {
public:
    static constexpr const char* LocalizationHpBonus = "caption_hp_bonus_format";
    static constexpr const char* LocalizationDmgBonus = "caption_dmg_bonus_format";

    HeroesPageTabHeroCollection();
    ~HeroesPageTabHeroCollection() override;

    void RefreshContent() override;
    void RefreshOpenedContent() override;
    void RefreshBonus();
    // Hands out the tab's own vector and no copy. Iterators and element references taken from it
    // become invalid when the rows are rebuilt, so take them afresh after a refresh.
    const std::vector<HeroCollectionRow>& Rows() const { return rows_; }

    void ButtonInfoClicked();
    void ButtonCollectionBonusesClicked();

    static const Platform::SerializedMembers<HeroesPageTabHeroCollection>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::shared_ptr<Meta::Managers::HeroCollectionService> Service();
    void OnClaimed(Meta::Managers::EventHeroCollectionRewardClaimed& event);

    std::weak_ptr<Platform::Label> captionHpBonus_;
    std::weak_ptr<Platform::Label> captionDmgBonus_;
    // This and the two colours below start as the same opaque white, so an active and an inactive
    // bonus cannot be told apart by colour until the serialized values replace them.
    Platform::Color colorHpBonusActive_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorDmgBonusActive_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorBonusIsNotActive_{1.0f, 1.0f, 1.0f, 1.0f};
    std::weak_ptr<UIButton> buttonInfo_;
    std::weak_ptr<UISimplePopup> popupInfo_;
    std::weak_ptr<InfinityScrollRect2> infinityScroll2_;
    std::weak_ptr<InfinityScroll2GridSizeProviderScene> grid_;
    // The tiles live in the scene and are referred to weakly here. An entry can expire while its
    // slot stays in the vector, so its size is no count of living tiles.
    std::vector<std::weak_ptr<UIHeroCollectionElement>> infinityElements_;
    std::weak_ptr<InfinityScrollRect2Scroller> scroller_;
    std::weak_ptr<HeroesPageTabHeroCollectionScrollerButtons> scrollerButtons_;
    std::weak_ptr<UIButton> buttonCollectionBonuses_;

    std::shared_ptr<Meta::Managers::HeroCollectionService> service_;
    // The vector owns the pointers but not the config rows behind them. It is declared before the
    // provider and the tween, so on destruction those two go first and the rows outlast them.
    std::vector<HeroCollectionRow> rows_;
    std::unique_ptr<InfinityScroll2DefaultContentProvider<HeroCollectionRow>> provider_;
    std::unique_ptr<InfinityScroll2TweeningProvider> tween_;
};

// ---- the window

class UIHeroCollectionHeader final : public UIBase {
public:
    // The numbers run from finished to not begun, so a larger value does not mean more progress.
    // Compare by name and never with less-than.
    enum class Mode : int32_t { Completed = 0, Progress = 1, NotStarted = 2 };
    enum class ContentMode : int32_t { Common = 0, Template = 1 };

    UIHeroCollectionHeader();
    ~UIHeroCollectionHeader() override;

    // Taken by reference, so there is no null case at the call, but the header holds its entry as
    // a raw pointer and the config must live as long as the header shows it.
    void SetContent(const Model::Configs::HeroCollectionConfig& entry);
    void SetProgress();
    // Reads Progress before any content is set, since that is the starting value of mode_. It is
    // no proof that a collection has been started.
    Mode CurrentMode() const { return mode_; }
    // The illustration shown, or null.
    const std::shared_ptr<UIHeroCollectionIllustration>& Illustration() const { return artCacheInstance_; }

    static const Platform::SerializedMembers<UIHeroCollectionHeader>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SetMode(Mode mode);
    void SetContentMode(ContentMode mode);
    void OnClaimed(Meta::Managers::EventHeroCollectionRewardClaimed& event);
    void OnProgress(Meta::Managers::EventHeroProgressChanged& event);

    Platform::NodeHandle contentModeCommon_;
    std::weak_ptr<Platform::Label> captionCollection_;
    Platform::NodeHandle rootArtCommon_;
    std::weak_ptr<UIHeroCollectionBonus> collectionBonus_;
    Platform::NodeHandle contentModeTemplate_;
    Platform::NodeHandle modeMaxLevel_;
    Platform::NodeHandle modeProgress_;
    std::weak_ptr<Platform::Slider> modeProgressSlider_;
    std::weak_ptr<Platform::Label> captionSlider_;
    Platform::NodeHandle modeHeroMissing_;
    std::weak_ptr<Platform::Label> captionHeroesMissing_;

    Mode mode_ = Mode::Progress;
    const Model::Configs::HeroCollectionConfig* contentEntry_ = nullptr;
    std::shared_ptr<BundlesTemplateService> templates_;
    // Declared after the template service and before the shown instance. Destruction thus drops
    // the header's own reference to the illustration first, then the cache, then the service.
    std::unique_ptr<VurevadTemplateCache<UIHeroCollectionIllustration>> cache_;
    // A shared reference, so the illustration object stays alive for the header even if the cache
    // lets go of its own. Illustration() returns a reference to this very member, which changes
    // when the art is swapped.
    std::shared_ptr<UIHeroCollectionIllustration> artCacheInstance_;
};

// Separates what a task row shows from where the numbers come from: the row needs a task, its
// progress, its target and the claimed state, and any source that answers these four can feed it.
class IHeroCollectionTaskElementDataProvider {
public:
    // Virtual, so that destroying a provider through the interface also runs the derived
    // destructor and releases the service reference it holds.
    virtual ~IHeroCollectionTaskElementDataProvider();
    // Returns a reference, so an implementation must have a task for its whole life; there is no
    // way to answer that none is set.
    virtual const Model::Configs::HeroCollectionTaskConfig& Task() const = 0;
    virtual int32_t Progress() const = 0;
    virtual int32_t TargetProgress() const = 0;
    virtual bool IsClaimed() const = 0;
};

// The provider backed by the collection service. It shares ownership of the service but merely
// points at the task config, so the config has to outlive it.
class DefaultHeroCollectionTaskElementDataProvider final : public IHeroCollectionTaskElementDataProvider {
public:
    DefaultHeroCollectionTaskElementDataProvider(const Model::Configs::HeroCollectionTaskConfig& task,
                                                 std::shared_ptr<Meta::Managers::HeroCollectionService> service);
    ~DefaultHeroCollectionTaskElementDataProvider() override;
    // Dereferences without a check. task_ has no default value, so the constructor must set it,
    // and its reference parameter is what rules out null.
    const Model::Configs::HeroCollectionTaskConfig& Task() const override { return *task_; }
    int32_t Progress() const override;
    int32_t TargetProgress() const override;
    bool IsClaimed() const override;

private:
    const Model::Configs::HeroCollectionTaskConfig* task_;
    std::shared_ptr<Meta::Managers::HeroCollectionService> service_;
};

class UIWindowHeroCollectionTaskElement final : public UIBase {
public:
    static constexpr const char* LocalizationCompleted = "caption_completed_exclamation";

    UIWindowHeroCollectionTaskElement();
    ~UIWindowHeroCollectionTaskElement() override;

    // Shared ownership lets a caller build a provider, pass it in and forget it, as the row keeps
    // it alive in dataProvider_.
    void SetContent(std::shared_ptr<IHeroCollectionTaskElementDataProvider> dataProvider);
    void RefreshContent();
    std::string TaskId() const;
    // Locks at the moment of the call: the result is null when the label is gone, and otherwise
    // keeps it alive for as long as the caller holds the pointer.
    std::shared_ptr<Platform::Label> DescriptionCaption() const { return captionTaskDescription_.lock(); }
    std::shared_ptr<UIDelayedRewardEmitSource> EmitSource() const { return emitSource_.lock(); }
    void ButtonClaimClicked();

    static const Platform::SerializedMembers<UIWindowHeroCollectionTaskElement>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnClaimed(Meta::Managers::EventHeroCollectionRewardClaimed& event);
    void OnProgress(Meta::Managers::EventHeroProgressChanged& event);

    std::weak_ptr<Platform::Image> imageRewardBonus_;
    // The two reward sprites are owned jointly, unlike the image above, so both stay loaded while
    // the row exists and switching between health and damage needs no new load.
    std::shared_ptr<const Platform::Sprite> spriteRewardHealth_;
    std::shared_ptr<const Platform::Sprite> spriteRewardDamage_;
    std::weak_ptr<Platform::Label> captionRewardBonus_;
    std::weak_ptr<Platform::Label> captionTaskDescription_;
    std::weak_ptr<UICurrencyReward> currencyReward_;
    std::weak_ptr<UIButton> buttonClaim_;
    std::weak_ptr<Platform::Slider> sliderProgress_;
    std::weak_ptr<Platform::Label> captionSlider_;
    Platform::NodeHandle modeDone_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    std::shared_ptr<IHeroCollectionTaskElementDataProvider> dataProvider_;
};

// Carries the chosen collection to the window. The default constructor leaves ContentEntry null,
// so the pointer has to be checked before it is followed.
struct UISetupWindowHeroCollection final : AbstractUISetup {
    UISetupWindowHeroCollection();
    // Explicit, so a bare config pointer does not silently turn into a setup object in a call.
    explicit UISetupWindowHeroCollection(const Model::Configs::HeroCollectionConfig* contentEntry);
    ~UISetupWindowHeroCollection() override;
    std::string_view TypeName() const override { return "UISetupWindowHeroCollection"; }

    const Model::Configs::HeroCollectionConfig* ContentEntry = nullptr;
};

// The base template fixes the setup type, so SetContent receives a UISetupWindowHeroCollection
// directly and needs no cast.
class UIWindowHeroCollection final : public UIWindowBase<UISetupWindowHeroCollection> {
public:
    UIWindowHeroCollection();
    ~UIWindowHeroCollection() override;

    // The task rows in the order shown.
    const std::vector<std::shared_ptr<UIWindowHeroCollectionTaskElement>>& Tasks() const { return tasks_; }
    // Returns a fresh lock by value and not a reference to a member. Keep the result in a local
    // while using the header, and test it for null.
    const std::shared_ptr<UIHeroCollectionHeader> Header() const { return heroCollectionHeader_.lock(); }
    // A bare pointer read from the handle, with no ownership attached. It may be null, and it
    // should be fetched again rather than stored.
    Platform::SceneNode* FullArtInstance() const { return fullArtInstance_.Get(); }

    void ButtonInfoClicked();
    void ButtonShowFullArtClicked();
    void ButtonCloseFullArtClicked();

    static const Platform::SerializedMembers<UIWindowHeroCollection>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(UISetupWindowHeroCollection& setup) override;

private:
    void FillHeroes();
    void FillTasks();
    void OnClaimed(Meta::Managers::EventHeroCollectionRewardClaimed& event);

    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<UIHeroCollectionHeader> heroCollectionHeader_;
    std::vector<std::weak_ptr<UIHeroCardController>> heroCards_;
    Platform::NodeHandle rootContents_;
    std::shared_ptr<const Platform::NodeTemplate> taskElementTemplate_;
    std::weak_ptr<RichTextSharedAutoSize> sharedAutoSize_;
    std::weak_ptr<UIButton> buttonInfo_;
    std::weak_ptr<UISimplePopup> popupInfo_;
    std::shared_ptr<const Platform::Clip> sfxStainedGlass_;
    std::weak_ptr<UIButton> buttonShowFullArt_;
    std::weak_ptr<UIButton> buttonCloseFullArt_;
    Platform::NodeHandle rootFullArt_;

    float tsStainedGlassSfx_ = 0.0f;
    Platform::NodeHandle fullArtInstance_;
    const Model::Configs::HeroCollectionConfig* contentEntry_ = nullptr;
    std::shared_ptr<Meta::Managers::HeroCollectionService> service_;
    // Declared before tasks_, so at destruction the list of rows in use is released first and the
    // pool after it.
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIWindowHeroCollectionTaskElement>> pool_;
    // Shared references, so a row listed here stays alive as an object whatever the pool does with
    // it. The order of the vector is the display order and carries meaning.
    std::vector<std::shared_ptr<UIWindowHeroCollectionTaskElement>> tasks_;
};

// ---- the bonuses popup

class UIPopupHeroCollectionInfinityElement final : public UIBase, public IInfinityScroll2Element<HeroCollectionRow> {
public:
    UIPopupHeroCollectionInfinityElement();
    ~UIPopupHeroCollectionInfinityElement() override;

    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;
    void SetVisibility(bool isVisible) override { UIBase::SetVisibility(isVisible); }
    // Has no Refresh and no event handlers beside it, unlike the tab's tile, so a row's figures
    // are those of its last SetContent.
    void SetContent(const HeroCollectionRow& entry, int32_t index) override;
    HeroCollectionRow Content() const { return contentEntry_; }

    static const Platform::SerializedMembers<UIPopupHeroCollectionInfinityElement>& Serialized();

private:
    HeroCollectionRow contentEntry_ = nullptr;
    std::weak_ptr<Platform::Label> captionCollectionName_;
    std::weak_ptr<Platform::Slider> sliderProgress_;
    std::weak_ptr<Platform::Label> captionSlider_;
    Platform::NodeHandle modeEmpty_;
    Platform::NodeHandle modeContent_;
    Platform::NodeHandle modeHpBonus_;
    std::weak_ptr<Platform::Label> captionBonusHpValue_;
    Platform::NodeHandle modeDmgBonus_;
    std::weak_ptr<Platform::Label> captionBonusDamageValue_;
};

// Holds no data: its type alone tells which popup is meant, and the popup keeps its own list of
// rows.
struct UISetupPopupHeroCollection final : AbstractUISetup {
    UISetupPopupHeroCollection();
    ~UISetupPopupHeroCollection() override;
    std::string_view TypeName() const override { return "UISetupPopupHeroCollection"; }
};

// Built like the tab, with rows, a provider and scene tiles, but without overrides for
// subscribing, so it declares no reaction of its own to claims made while it is open.
class UIPopupHeroCollection final : public UIPopupBase<UISetupPopupHeroCollection> {
public:
    UIPopupHeroCollection();
    ~UIPopupHeroCollection() override;

    const std::vector<HeroCollectionRow>& Rows() const { return rows_; }
    static const Platform::SerializedMembers<UIPopupHeroCollection>& Serialized();

protected:
    bool SetContent(UISetupPopupHeroCollection& setup) override;

private:
    std::weak_ptr<Platform::Label> captionHpBonus_;
    std::weak_ptr<Platform::Label> captionDmgBonus_;
    std::weak_ptr<InfinityScrollRect2> infinityScroll2_;
    std::weak_ptr<InfinityScroll2GridSizeProviderScene> grid_;
    std::vector<std::weak_ptr<UIPopupHeroCollectionInfinityElement>> infinityElements_;

    // Must stay above provider_, so that the rows still exist while the provider is being
    // destroyed.
    std::vector<HeroCollectionRow> rows_;
    std::unique_ptr<InfinityScroll2DefaultContentProvider<HeroCollectionRow>> provider_;
};

// The collection screens' component types with the template reader, and their window and
// popup with the UI manager.
void RegisterHeroCollectionScreenTypes();

}  // namespace Client

// These lines stand outside the namespace and so use fully qualified names. The task data
// providers are absent from the list, being plain objects that are built in code. A renamed class
// needs its line changed along with it.
EMBER_TYPE_NAME(Client::UIHeroCollectionElement, "Client.UIHeroCollectionElement")
EMBER_TYPE_NAME(Client::HeroesPageTabHeroCollectionScrollerButtons, "Client.HeroesPageTabHeroCollectionScrollerButtons")
EMBER_TYPE_NAME(Client::HeroesPageTabHeroCollection, "Client.HeroesPageTabHeroCollection")
EMBER_TYPE_NAME(Client::UIHeroCollectionHeader, "Client.UIHeroCollectionHeader")
EMBER_TYPE_NAME(Client::UIWindowHeroCollectionTaskElement, "Client.UIWindowHeroCollectionTaskElement")
EMBER_TYPE_NAME(Client::UISetupWindowHeroCollection, "Client.UISetupWindowHeroCollection")
EMBER_TYPE_NAME(Client::UIWindowHeroCollection, "Client.UIWindowHeroCollection")
EMBER_TYPE_NAME(Client::UIPopupHeroCollectionInfinityElement, "Client.UIPopupHeroCollectionInfinityElement")
EMBER_TYPE_NAME(Client::UISetupPopupHeroCollection, "Client.UISetupPopupHeroCollection")
EMBER_TYPE_NAME(Client::UIPopupHeroCollection, "Client.UIPopupHeroCollection")
