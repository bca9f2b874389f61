#pragma once
// Per-frame calls for plain components that opt in, so that the engine does not have to call
// each of them: three lists, run by the manager's own engine callbacks.

#include <cstdint>

#include "base/TypeName.h"
#include "client/core/EngineComponentsList.h"
#include "client/core/IEngineComponent.h"
#include "client/core/SceneSingleton.h"

namespace Client {

class IUpdate : public IEngineComponent {
public:
    ~IUpdate() override;
    virtual void OnUpdate() = 0;
};

enum class UpdateType : int32_t { Normal = 0, Fixed = 1, Late = 2 };

// Items are known by instance id. A list is walked by index with its count read again after
// every item: one added during a pass runs in that pass; one that removes itself moves the
// last item into its place, which then waits for the next pass. A throwing item is logged and
// stays. Main thread only.
class UpdateManager final : public SceneSingleton<UpdateManager> {
public:
    UpdateManager();
    ~UpdateManager() override;

    // Appends the item unless one with its instance id is in that list already.
    void Add(IUpdate& update, UpdateType updateType);
    // Nothing happens when it is absent.
    void Remove(IUpdate& update, UpdateType updateType);

    // The engine's fixed-step callback. The headless engine has no fixed step, so only a host
    // that steps one calls it.
    void FixedUpdate();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    EngineComponentsList<IUpdate>& ListOf(UpdateType updateType);
    static void Run(EngineComponentsList<IUpdate>& list);

    EngineComponentsList<IUpdate> updateList_;
    EngineComponentsList<IUpdate> fixedUpdateList_;
    EngineComponentsList<IUpdate> lateUpdateList_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UpdateManager, "Client.UpdateManager")
