/*
 * Declares a page made of three layers: the page switches between tabs, a unit tab cuts its units
 * into rows, and a line puts one row onto its cards. The shared tab and line logic sits in
 * templates over the card and config row types, and the final classes supply the steps that
 * differ: which rows to show, which count as found and how a card is filled. The page reaches the
 * tabs through a common abstract type. Cards, lines and tabs are held by weak pointers, so these
 * classes do not keep them alive and must lock a pointer before each use.
 */
#pragma once
// The lobby's unit catalogue: the hero and troop tabs with found units first, a divider row,
// then the rest greyed, and the hero collection tab once that feature is open.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractPage.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class HeroConfig;
class TroopsConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class EventHeroFound;
}
namespace Platform {
class Label;
}

namespace Client {

class HeroCollectionReminderSource;
class HeroesReminderSource;
class InfinityScrollRect;
class UIHeroCardController;
class UIReminder;
class UISliderButtons3;
class UITroopCard;

// Common face of the tabs: it lets the page keep tabs for different unit types in one map and
// refresh them without knowing their template arguments.
class AbstractHeroesPageTab : public UIBase {
public:
    ~AbstractHeroesPageTab() override;
    // The tab is entered.
    virtual void RefreshContent() = 0;
    // The tab is asked for while it is already shown.
    virtual void RefreshOpenedContent() = 0;

protected:
    AbstractHeroesPageTab();
};

// One line of a unit tab: its cards, or the divider look.
template <class TCard, class TRow>
class HeroesPageTabLine : public UIBase {
public:
    ~HeroesPageTabLine() override;
    // false: the divider.
    void SetMode(bool items);
    // The row pointers are borrowed: taking them does not keep the config rows alive.
    void SetContent(const std::vector<const TRow*>& row);

    // A card destroyed elsewhere leaves an expired entry here, so the vector's size is not proof
    // of as many live cards.
    std::vector<std::weak_ptr<TCard>> items_;
    Platform::NodeHandle modeStub_;
    Platform::NodeHandle modeItems_;

protected:
    HeroesPageTabLine();
    // The one step that depends on the unit type. It takes references, so a missing card or row
    // has to be dealt with before the call.
    virtual void Fill(TCard& card, const TRow& row) = 0;
};

class HeroesPageTabHeroesLine final : public HeroesPageTabLine<UIHeroCardController, Model::Configs::HeroConfig> {
public:
    HeroesPageTabHeroesLine();
    ~HeroesPageTabHeroesLine() override;
    static const Platform::SerializedMembers<HeroesPageTabHeroesLine>& Serialized();

protected:
    void Fill(UIHeroCardController& card, const Model::Configs::HeroConfig& row) override;
};

class HeroesPageTabTroopsLine final : public HeroesPageTabLine<UITroopCard, Model::Configs::TroopsConfig> {
public:
    HeroesPageTabTroopsLine();
    ~HeroesPageTabTroopsLine() override;
    static const Platform::SerializedMembers<HeroesPageTabTroopsLine>& Serialized();

protected:
    void Fill(UITroopCard& card, const Model::Configs::TroopsConfig& row) override;
};

// A unit tab: rows of entryCountInRow units, the found first, a null row as the divider.
template <class TLine, class TRow>
class HeroesPageTabUnits : public AbstractHeroesPageTab {
public:
    using Row = std::optional<std::vector<const TRow*>>;
    ~HeroesPageTabUnits() override;
    void RefreshContent() override;
    // Asking again for a unit tab that is already shown leaves its rows as they are; a rebuild has
    // to go through RefreshContent.
    void RefreshOpenedContent() override {}
    // Returns the tab's own vector by reference, so it must not be used after the tab is gone. An
    // entry without a value is the divider: check it before reading the units.
    const std::vector<Row>& Content() const { return content_; }

    std::weak_ptr<InfinityScrollRect> infinityScroll_;
    std::vector<std::weak_ptr<TLine>> infinityElements_;
    // With 3 per row, seven found units take three rows (3, 3 and 1). The divider is a row of its
    // own, so found and greyed units do not share one.
    int32_t entryCountInRow_ = 3;

protected:
    HeroesPageTabUnits();
    virtual std::vector<const TRow*> DisplayedRows() const = 0;
    // Decides on which side of the divider a unit goes.
    virtual bool IsFound(const TRow& row) const = 0;

private:
    // The two indices are separate: one names the line widget, the other the entry of the content
    // to show in it. The widgets and the rows live in vectors of independent size.
    void OnElementEnabled(int32_t line, int32_t row);
    void OnElementDisabled(int32_t line);

    std::vector<Row> content_;
};

// Unlike the troop tab, this one overrides the subscription pair and handles the hero-found event,
// since a find moves a hero across the divider.
class HeroesPageTabHeroes final : public HeroesPageTabUnits<HeroesPageTabHeroesLine, Model::Configs::HeroConfig> {
public:
    HeroesPageTabHeroes();
    ~HeroesPageTabHeroes() override;
    static const Platform::SerializedMembers<HeroesPageTabHeroes>& Serialized();

protected:
    std::vector<const Model::Configs::HeroConfig*> DisplayedRows() const override;
    bool IsFound(const Model::Configs::HeroConfig& row) const override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnHeroFound(Meta::Managers::EventHeroFound& event);
};

class HeroesPageTabTroops final : public HeroesPageTabUnits<HeroesPageTabTroopsLine, Model::Configs::TroopsConfig> {
public:
    HeroesPageTabTroops();
    ~HeroesPageTabTroops() override;
    static const Platform::SerializedMembers<HeroesPageTabTroops>& Serialized();

protected:
    std::vector<const Model::Configs::TroopsConfig*> DisplayedRows() const override;
    bool IsFound(const Model::Configs::TroopsConfig& row) const override;
};

class PageHeroes : public AbstractPage {
public:
    // The values are explicit int32_t numbers, so a tab converts to and from a plain index: 2 is
    // HeroCollections.
    enum class Tab : int32_t { Heroes = 0, Troops = 1, HeroCollections = 2 };
    static constexpr const char* LocalizationKeyHeroes = "Heroes_Button_Name";
    static constexpr const char* LocalizationKeyTroops = "Troops_Page_Name";

    PageHeroes();
    ~PageHeroes() override;

    std::shared_ptr<IReminderSource> ReminderSource() override;
    void RefreshContent() override;
    void RefreshOpenedContent() override;
    void SwitchPage(int32_t index);
    void ShowTab(Tab tab, bool force);

    std::weak_ptr<UISliderButtons3> tabButtons_;
    Platform::NodeHandle tabButtonHeroCollection_;
    std::vector<std::weak_ptr<Platform::Label>> tabHeroesText_;
    std::vector<std::weak_ptr<Platform::Label>> tabTroopsText_;
    std::weak_ptr<HeroesPageTabHeroes> heroesPageTabHeroes_;
    std::weak_ptr<HeroesPageTabTroops> heroesPageTabTroops_;
    // Held by the abstract type, unlike the two unit tabs, so this header needs no declaration of
    // the concrete collection tab.
    std::weak_ptr<AbstractHeroesPageTab> heroesPageTabHeroCollection_;
    std::weak_ptr<UIReminder> uiReminderHeroCollections_;
    static const Platform::SerializedMembers<PageHeroes>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnHeroFound(Meta::Managers::EventHeroFound& event);
    void RefreshHeroesCaption();
    void RefreshTroopsCaption();
    void RefreshHeroCollection();
    void CycleTabs();
    bool CollectionsAvailable() const;
    std::shared_ptr<HeroCollectionReminderSource> CollectionReminderSource();

    // Does not own the tabs. As an ordered map it iterates by enum value: Heroes, Troops,
    // HeroCollections.
    std::map<Tab, std::weak_ptr<AbstractHeroesPageTab>> tabs_;
    // The reminder sources are shared pointers, so the page, unlike with its widgets, keeps them
    // alive.
    std::shared_ptr<HeroesReminderSource> heroesReminderSource_;
    std::shared_ptr<HeroCollectionReminderSource> heroCollectionReminderSource_;
};

}  // namespace Client

// Stands outside the namespace, hence the qualified names. The final classes and the page have an
// entry; the templates and the abstract tab have none.
EMBER_TYPE_NAME(Client::HeroesPageTabHeroesLine, "Client.HeroesPageTabHeroesLine")
EMBER_TYPE_NAME(Client::HeroesPageTabTroopsLine, "Client.HeroesPageTabTroopsLine")
EMBER_TYPE_NAME(Client::HeroesPageTabHeroes, "Client.HeroesPageTabHeroes")
EMBER_TYPE_NAME(Client::HeroesPageTabTroops, "Client.HeroesPageTabTroops")
EMBER_TYPE_NAME(Client::PageHeroes, "Client.PageHeroes")
