/*
 * Sorts registered items into three lists by update type and runs a whole list from the matching
 * callback. Add, Remove and the passes share those lists, so items may come and go while a pass is
 * running. An item can be in several lists at once and must be removed with the type it was added
 * with.
 */
#include "client/core/UpdateManager.h"

#include <exception>
#include <string>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "platform/Engine.h"

namespace Client {

IUpdate::~IUpdate() = default;

UpdateManager::UpdateManager()
    : SceneSingleton(Platform::ComponentUpdates::Update | Platform::ComponentUpdates::LateUpdate) {}

UpdateManager::~UpdateManager() = default;

void UpdateManager::Add(IUpdate& update, UpdateType updateType) { ListOf(updateType).AddUnique(update); }

void UpdateManager::Remove(IUpdate& update, UpdateType updateType) { ListOf(updateType).RemoveSwapBack(update); }

void UpdateManager::Update() { Run(updateList_); }

void UpdateManager::FixedUpdate() { Run(fixedUpdateList_); }

void UpdateManager::LateUpdate() { Run(lateUpdateList_); }

EngineComponentsList<IUpdate>& UpdateManager::ListOf(UpdateType updateType) {
    switch (updateType) {
    case UpdateType::Normal:
        return updateList_;
    case UpdateType::Fixed:
        return fixedUpdateList_;
    case UpdateType::Late:
        return lateUpdateList_;
    }
    // Reached only by a number cast to the enum from outside its values, such as 3.
    throw Ember::ArgumentOutOfRangeException("updateType", std::to_string(static_cast<int32_t>(updateType)),
                                             "Specified argument was out of the range of valid values.");
}

void UpdateManager::Run(EngineComponentsList<IUpdate>& list) {
    for (int32_t i = 0; i < list.Count(); ++i) {
        // The try sits inside the loop, so the items after a throwing one still get their call.
        try {
            list[i]->OnUpdate();
        } catch (...) {
            Platform::Engine::Current()->LogError(Ember::ExceptionText(std::current_exception()));
        }
    }
}

}  // namespace Client
