#pragma once

#include <typeindex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers::SaveData {

// The host's live save sections. Every caller gets the one shared instance of a section and
// changes it in place; the provider owns it.
class ISaveDataProvider : public virtual Core::ServiceLocation::IService {
public:
    // The section of that type, or null when the host holds none.
    virtual AbstractSaveData* Get(std::type_index type) = 0;

    template <SaveDataSection T>
    T* Get() {
        return static_cast<T*>(Get(std::type_index(typeid(T))));
    }

    // For services that cannot work without their section.
    template <SaveDataSection T>
    T& GetRequired() {
        T* section = Get<T>();
        if (section == nullptr) {
            throw Ember::KeyNotFoundException(
                Ember::Format("No save data registered for type {0}", Ember::TypeName<T>()));
        }
        return *section;
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::ISaveDataProvider, "Meta.Managers.SaveData.ISaveDataProvider")
