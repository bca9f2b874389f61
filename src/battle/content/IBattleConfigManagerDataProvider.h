#pragma once
// Where the battle's shared data documents come from: whole JSON texts by key, or by group
// and key. Providers never parse; the registries do.

#include <string>

#include "battle/kernel/Services.h"
#include "math/JsonSerializer.h"

namespace Battle {

class IBattleConfigManagerDataProvider : public virtual IService {
public:
    virtual std::string Get(const std::string& key) = 0;
    virtual std::string Get(const std::string& group, const std::string& key) = 0;
};

// The writable source of the authoring tools. Set stores a document's JSON text, already
// written with the registry's settings (see BattleConfigDataProviderExtensions::Set).
class IBattleConfigManagerDataProviderEditor {
public:
    virtual ~IBattleConfigManagerDataProviderEditor() = default;
    virtual void SetText(const std::string& key, const std::string& json) = 0;
    virtual void SetText(const std::string& group, const std::string& key, const std::string& json) = 0;
    virtual void Flush() = 0;
    virtual void ClearGroup(const std::string& group) = 0;
};

// A registry that can write its current contents back to a writable source.
class ISharedDataRegistry {
public:
    virtual ~ISharedDataRegistry() = default;
    virtual void Save(IBattleConfigManagerDataProviderEditor& editor) = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IBattleConfigManagerDataProvider, "Battle.IBattleConfigManagerDataProvider")
