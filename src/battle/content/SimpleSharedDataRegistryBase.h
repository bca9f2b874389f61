#pragma once
// A registry whose whole content is one document: a JSON object from string keys to values
// of T, parsed once in file order. Loading happens on one thread; afterwards the registry is
// only read, and any number of battles may share it without locks.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "battle/content/BattleConfigDataProviderExtensions.h"
#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "battle/kernel/Services.h"
#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"

namespace Battle {

template <class T>
class SimpleSharedDataRegistryBase : public ISharedDataRegistry, public virtual IServiceLocation {
public:
    using Map = Utils::OrderedCollections::OrderedDictionary<std::string, T>;

    SimpleSharedDataRegistryBase() = default;
    explicit SimpleSharedDataRegistryBase(std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider)
        : dataProvider_(std::move(dataProvider)) {}

    void Save(IBattleConfigManagerDataProviderEditor& editor) override {
        const std::optional<Map> map =
            internalDictionary_ ? std::optional<Map>(*internalDictionary_) : std::nullopt;
        BattleConfigDataProviderExtensions::Set(editor, Key(), map, GetJsonSettings());
        editor.Flush();
    }

    void Initialize(IServiceLocator& serviceLocator) override {
        if (!dataProvider_) {
            dataProvider_ = serviceLocator.GetInstance<IBattleConfigManagerDataProvider>();
        }
        Load();
    }

    virtual std::string Key() const = 0;

    virtual ::JsonConverters::JsonSerializerSettings GetJsonSettings() const {
        return BattleConfigDataProviderExtensions::SharedDataJsonSettings();
    }

    // What Get gives for an absent key; null unless a registry says otherwise.
    virtual const T* GetDefault() const { return nullptr; }

    // Parses the document once; later calls find it loaded. Every battle's set-up calls it, on
    // its own thread, so the first load is guarded.
    void Load() {
        std::lock_guard lock(loadLock_);
        if (internalDictionary_) {
            return;
        }
        if (!dataProvider_) {
            throw Ember::NullReferenceException("The shared data registry has no data provider.");
        }
        internalDictionary_ = std::make_unique<Map>(
            BattleConfigDataProviderExtensions::Load<Map>(*dataProvider_, Key(), GetJsonSettings()));
    }

    bool IsLoaded() const { return internalDictionary_ != nullptr; }

    // The entry under key, owned by the registry; GetDefault() when absent or not loaded.
    const T* Get(const std::string& key) const {
        if (internalDictionary_ && internalDictionary_->ContainsKey(key)) {
            return &internalDictionary_->Item(key);
        }
        return GetDefault();
    }

    // Authoring use: starts an empty document when none is loaded.
    void Set(const std::string& key, const T& value) {
        if (!internalDictionary_) {
            internalDictionary_ = std::make_unique<Map>();
        }
        internalDictionary_->SetItem(key, value);
    }

protected:
    T* FindMutable(const std::string& key) {
        return internalDictionary_ && internalDictionary_->ContainsKey(key) ? &internalDictionary_->Item(key)
                                                                            : nullptr;
    }

    std::unique_ptr<Map> internalDictionary_;
    std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider_;

private:
    std::mutex loadLock_;
};

}  // namespace Battle
