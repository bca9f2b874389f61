#pragma once

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/progression/ReminderModeType.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ContentConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class GloryRoadService;
namespace SaveData {
class ContentManagerSaveData;
}

// The player's unlocked and visited content, and the content rows of the modes with reminders.
class ContentManager : public Core::ServiceLocation::IServiceLocation {
public:
    // Content row (by identity) to its mode, in the alias row's order.
    using AliasMap =
        ::Battle::Utils::OrderedCollections::OrderedDictionary<const Model::Configs::ContentConfig*,
                                                               Progression::ReminderModeType>;

    // Fails when an alias id of a reminder mode is empty, names no row or repeats a row.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    virtual bool IsUnlocked(const Model::Configs::ContentConfig& content);
    virtual bool IsVisited(const Model::Configs::ContentConfig& content);
    // Adds the key once; notifies the glory road and publishes every time.
    virtual void Unlock(const Model::Configs::ContentConfig& content);
    // Removes the key when present; notifies and publishes every time.
    virtual void RevokeUnlock(const std::string& contentKey);
    // Adds the key once; publishes every time.
    virtual void Visit(const std::string& contentKey);

    const AliasMap& Aliases() const { return aliases_; }
    // NONE for a row no reminder mode names.
    Progression::ReminderModeType ContentToModeType(const Model::Configs::ContentConfig& content) const;
    bool IsModeUnlocked(Progression::ReminderModeType mode);
    bool IsModeVisited(Progression::ReminderModeType mode);

private:
    const Model::Configs::ContentConfig& Find(const std::string& contentKey, const char* operation) const;
    const Model::Configs::ContentConfig* ContentOf(Progression::ReminderModeType mode) const;
    void BuildAliases();

    SaveData::ContentManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    // The locator owns it; the glory road asks this manager in turn.
    GloryRoadService* gloryRoad_ = nullptr;
    AliasMap aliases_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ContentManager, "Meta.Managers.ContentManager")
