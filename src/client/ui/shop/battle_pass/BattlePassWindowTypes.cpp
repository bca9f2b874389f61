/*
 * Makes the battle pass components known to the resource system and the two windows also known to
 * the UI manager. All of it runs inside one call_once, so a repeated call does nothing and a
 * concurrent one returns only after the first has finished.
 */
#include "client/ui/shop/battle_pass/BattlePassWindowTypes.h"

#include <mutex>

#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/battle_pass/BattlePassStylers.h"
#include "client/ui/shop/battle_pass/UIBattlePassPageContent.h"
#include "client/ui/shop/battle_pass/UIBattlePassQuestPageContent.h"
#include "client/ui/shop/battle_pass/UIWindowBattlePassAndQuests.h"
#include "client/ui/shop/battle_pass/UIWindowBattlePassArena.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterBattlePassWindowTypes() {
    static std::once_flag once;
    // If a registration throws, the flag stays unset and the next call runs the whole list again.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIWidgetBattlePass>();
        ResourceTypes::Register<UIWindowBattlePassElement>();
        ResourceTypes::Register<UIBattlePassPageContent>();
        ResourceTypes::Register<UIQuestEntryView>();
        ResourceTypes::Register<UIQuestGroup>();
        ResourceTypes::Register<UIBattlePassQuestPageContent>();
        ResourceTypes::Register<UIWindowBattlePassAndQuests>();
        // A window needs more than its resource type: it is registered as an overlay class too,
        // and its setup type separately.
        UIManager::RegisterOverlayClass<UIWindowBattlePassAndQuests>();
        UIManager::RegisterSetupClass<UISetupWindowBattlePassAndQuests>();
        ResourceTypes::Register<UIWindowBattlePassArenaHeader>();
        ResourceTypes::Register<UIBattlePassPageContentFeaturedUnit>();
        ResourceTypes::Register<UIWindowBattlePassArena>();
        UIManager::RegisterOverlayClass<UIWindowBattlePassArena>();
        UIManager::RegisterSetupClass<UISetupWindowBattlePassArena>();
        // Only the five final stylers appear, since their abstract base cannot be created.
        ResourceTypes::Register<BattlePassStylerEndlessElement>();
        ResourceTypes::Register<BattlePassStylerMainWindow>();
        ResourceTypes::Register<BattlePassStylerPageBattlePass>();
        ResourceTypes::Register<BattlePassStylerPageQuests>();
        ResourceTypes::Register<BattlePassStylerWidget>();
    });
}

}  // namespace Client
