/*
 * Sets out each step's level bounds, priority and save name beside its overrides, so that its rank
 * among the others can be read here. Two abstract bases carry the shared flow, one for buying a
 * card and one for opening a chest, and their subclasses supply what differs. The other steps
 * derive from AbstractTutorialScript directly. Private flags and tokens record what a step has
 * subscribed to or left pending, and the tear-downs and destructors rely on them to undo just
 * that.
 */
#pragma once
// The tutorial steps of the lobby and of campaign battles. Each declares its name spelled
// exactly as its class: the name is the save key of its completion and never changes.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/features/tutorial/AbstractTutorialScript.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/SceneNode.h"

namespace Battle {
class EventBattleFinished;
}
namespace BusEvents::Abilities {
class EventAbilityFlagPlaced;
}
namespace Meta::Managers {
class CardChestService;
class CampaignChestManager;
class ContentManager;
class IPlayerWalletManager;
class LevelService;
}  // namespace Meta::Managers
namespace Meta::BusEvents {
class EventCurrencyChanged;
}
namespace Model::Configs {
class CampaignChestConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Client {

class EventScreenSwitched;
class EventTutorialAbilityUsed;
class ITutorialGameView;
class TutorialUIManager;
class UIOverlayBase;

// The buy-troop-card step shared by the first purchase and the purchase after a lost battle.
class AbstractTutorialBuyCard : public AbstractTutorialScript {
public:
    // Both bounds are inclusive: the step can show from level 2 through level 20.
    static constexpr int32_t LevelForShow = 2;
    static constexpr int32_t LevelForShowMax = 20;

    ~AbstractTutorialBuyCard() override;
    // One below TutorialFirstMerge, so a merge that is ready to show goes ahead of a purchase
    // hint.
    int32_t Priority() const override { return 10; }
    bool IsAvailable() override;
    void Initialize() override;
    // The base Initialize only stores services and a handle, so there is nothing to undo. A
    // subclass that subscribes to the bus has to override this.
    void Destroy() override {}
    void Activate() override;
    void TearDown() override;
    void UpdateTutorialLogic() override {}

    // Null when Initialize found no button or when its node has gone since.
    Platform::SceneNode* BuyButton() const { return button_.Get(); }

protected:
    using AbstractTutorialScript::AbstractTutorialScript;
    // Level, Game screen and the price of the next card in the wallet.
    bool CanShowOnGameScreen();

private:
    bool HoldsNextCardPrice();

    Platform::NodeHandle button_;
    std::shared_ptr<Meta::Managers::CardChestService> cardChests_;
    std::shared_ptr<Meta::Managers::IPlayerWalletManager> wallet_;
    // The click handler stays on the button; it acts only while this is set.
    std::shared_ptr<bool> clickArmed_;
};

// Shows on the shared conditions alone. Its completion is also what TutorialFirstMerge waits for.
class TutorialBuyFirstPack final : public AbstractTutorialBuyCard {
public:
    static constexpr const char* Name = "TutorialBuyFirstPack";
    TutorialBuyFirstPack();
    ~TutorialBuyFirstPack() override;
    bool ActivationCondition() override { return CanShowOnGameScreen(); }
};

// Adds memory to the shared conditions: a battle has to be lost first, and the Game screen entered
// after that.
class TutorialBuyOnLoose final : public AbstractTutorialBuyCard {
public:
    static constexpr const char* Name = "TutorialBuyOnLoose";
    TutorialBuyOnLoose();
    ~TutorialBuyOnLoose() override;
    void Initialize() override;
    void Destroy() override;
    bool ActivationCondition() override;

    bool IsBattleLost() const { return isBattleLost_; }
    bool IsGameScreenEntered() const { return isGameScreenEntered_; }

private:
    void OnBattleFinished(const Battle::EventBattleFinished& event);
    void OnScreenSwitched(const EventScreenSwitched& event);

    // Memory only: both start false at every game start.
    bool isBattleLost_ = false;
    // Stays false until a battle is lost, then follows each screen switch.
    bool isGameScreenEntered_ = false;
};

// Opens the merge popup once the first purchase step is completed, and is itself completed when
// that popup closes.
class TutorialFirstMerge final : public AbstractTutorialScript {
public:
    static constexpr const char* Name = "TutorialFirstMerge";
    static constexpr int32_t LevelForShow = 2;
    static constexpr int32_t LevelForShowMax = 20;
    // Has to equal TutorialBuyFirstPack::Name letter for letter, since it is looked up as a save
    // key. With a different spelling the merge step would wait for a completion that never comes.
    static constexpr const char* RequireCompletionTutorial = "TutorialBuyFirstPack";

    TutorialFirstMerge();
    ~TutorialFirstMerge() override;
    int32_t Priority() const override { return 11; }
    bool IsAvailable() override;
    void Initialize() override {}
    void Destroy() override {}
    bool ActivationCondition() override;
    void Activate() override;
    void TearDown() override;
    void UpdateTutorialLogic() override {}

private:
    // Nonzero while the handler for closed popups is subscribed; TearDown sets it back to 0.
    uint64_t popupClosedToken_ = 0;
};

// Holds game time and shows a hint until the player places the flag. A popup or the end of the
// battle withdraws the step for another try.
class TutorialUseFlag final : public AbstractTutorialScript {
public:
    static constexpr const char* Name = "TutorialUseFlag";
    static constexpr int32_t ExactLevel = 3;

    TutorialUseFlag();
    ~TutorialUseFlag() override;
    int32_t Priority() const override { return 20; }
    bool IsAvailable() override;
    void Initialize() override {}
    void Destroy() override {}
    bool ActivationCondition() override;
    void Activate() override;
    void TearDown() override { Deactivate(); }
    void UpdateTutorialLogic() override;

private:
    void Deactivate();
    void OnFlagPlaced(const BusEvents::Abilities::EventAbilityFlagPlaced&) { SetTutorialCompleted(); }

    // Changes together with the bus subscription, so Deactivate and the destructor unsubscribe
    // only when there is one.
    bool subscribed_ = false;
    uint64_t popupOpenedToken_ = 0;
};

// Teaches opening one campaign chest from the lobby's chest list.
class AbstractTutorialChest : public AbstractTutorialScript {
public:
    ~AbstractTutorialChest() override;
    bool IsAvailable() override;
    void Initialize() override;
    void Destroy() override {}
    bool ActivationCondition() override;
    void Activate() override;
    void TearDown() override;
    void UpdateTutorialLogic() override {}

    // May return null, and the step then can't activate. The result is compared by address with
    // the chest whose currency was spent, so return the config row itself and not a copy.
    virtual const Model::Configs::CampaignChestConfig* ChestConfig() const = 0;
    // Whether the element to point at is the rare one (else the common one).
    virtual bool PointsAtRareChest() const = 0;
    // IsAvailable adds one to this, so the step still applies one level above it.
    virtual int32_t MaxLevel() const = 0;

protected:
    using AbstractTutorialScript::AbstractTutorialScript;
    // Protected because the subclasses read it in ChestConfig. Null until Initialize has run.
    std::shared_ptr<Model::Configs::IConfigManager> config_;

private:
    void OnPopupActivated(UIOverlayBase& popup);
    void OnCurrencyChanged(const Meta::BusEvents::EventCurrencyChanged& event);

    std::shared_ptr<Meta::Managers::ContentManager> content_;
    std::shared_ptr<Meta::Managers::IPlayerWalletManager> wallet_;
    uint64_t popupOpenedToken_ = 0;
    // Set when the chest list first opens, not in Activate, and cleared in TearDown.
    bool currencySubscribed_ = false;
};

// Points at the common chest and is available through level 7, one above its MaxLevel.
class TutorialChestTroops final : public AbstractTutorialChest {
public:
    static constexpr const char* Name = "TutorialChestTroops";
    TutorialChestTroops();
    ~TutorialChestTroops() override;
    int32_t Priority() const override { return 30; }
    const Model::Configs::CampaignChestConfig* ChestConfig() const override;
    bool PointsAtRareChest() const override { return false; }
    int32_t MaxLevel() const override { return 6; }
};

// Points at the rare chest. Its priority of 31 beats the troops step's 30, so it goes first when
// both could show.
class TutorialChestHero final : public AbstractTutorialChest {
public:
    static constexpr const char* Name = "TutorialChestHero";
    TutorialChestHero();
    ~TutorialChestHero() override;
    int32_t Priority() const override { return 31; }
    const Model::Configs::CampaignChestConfig* ChestConfig() const override;
    bool PointsAtRareChest() const override { return true; }
    int32_t MaxLevel() const override { return 20; }
};

// Waits in battle until the hero's ability is ready, then holds game time and blocks the other
// ability buttons until the step is torn down.
class TutorialUseHeroAbility final : public AbstractTutorialScript {
public:
    static constexpr const char* Name = "TutorialUseHeroAbility";
    // Real seconds after the step ends before the other ability buttons are free again.
    static constexpr float UnblockDelay = 1.0f;

    TutorialUseHeroAbility();
    ~TutorialUseHeroAbility() override;
    bool IsAvailable() override { return true; }
    void Initialize() override {}
    void Destroy() override {}
    bool ActivationCondition() override;
    // Empty because the ability may not be ready when the battle starts. UpdateTutorialLogic puts
    // up the hint when it is.
    void Activate() override {}
    void TearDown() override;
    void UpdateTutorialLogic() override;

private:
    void OnAbilityUsed(const EventTutorialAbilityUsed&) { SetTutorialCompleted(); }

    bool IsHeroPresent();

    // True from the first hint until TearDown. It tells a step that has shown something from one
    // that was only activated.
    bool shown_ = false;
    // The late unblock of the last tear-down; cleared when the step shows again before it runs.
    std::shared_ptr<bool> unblockPending_;
};

// Opens the info popup when the library window is active and is completed at that moment.
class TutorialLibrary final : public AbstractTutorialScript {
public:
    static constexpr const char* Name = "TutorialLibrary";
    // These names are looked up at run time and have to match the registered ones. A wrong window
    // name leaves the step waiting without an error, while a wrong popup or setup name throws in
    // Activate.
    static constexpr const char* LibraryWindowTypeName = "Client.UIWindowLibrary";
    static constexpr const char* LibraryInfoPopupTypeName = "Client.UIPopupLibraryInfo";
    static constexpr const char* LibraryInfoSetupTypeName = "Client.UISetupPopupLibraryInfo";

    TutorialLibrary();
    ~TutorialLibrary() override;
    bool IsAvailable() override { return true; }
    void Initialize() override {}
    void Destroy() override {}
    bool ActivationCondition() override;
    void Activate() override;
    // The step holds no subscription, hint or pointer, and the popup stays open for the player to
    // close.
    void TearDown() override {}
    void UpdateTutorialLogic() override {}
};

}  // namespace Client

// Only the concrete steps are listed, not the two abstract bases. These strings carry the
// namespace, while the save keys in Name don't, so the two can't be swapped.
EMBER_TYPE_NAME(Client::TutorialBuyFirstPack, "Client.TutorialBuyFirstPack")
EMBER_TYPE_NAME(Client::TutorialBuyOnLoose, "Client.TutorialBuyOnLoose")
EMBER_TYPE_NAME(Client::TutorialFirstMerge, "Client.TutorialFirstMerge")
EMBER_TYPE_NAME(Client::TutorialUseFlag, "Client.TutorialUseFlag")
EMBER_TYPE_NAME(Client::TutorialChestTroops, "Client.TutorialChestTroops")
EMBER_TYPE_NAME(Client::TutorialChestHero, "Client.TutorialChestHero")
EMBER_TYPE_NAME(Client::TutorialUseHeroAbility, "Client.TutorialUseHeroAbility")
EMBER_TYPE_NAME(Client::TutorialLibrary, "Client.TutorialLibrary")
