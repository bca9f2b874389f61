#pragma once
// The kraken scene's door to the unit views, over the view service. Everything it does stays
// on the view side: a grabbed view stops following its unit, a released one follows it again,
// and an animation request reaches only the view's animator.

#include <memory>
#include <unordered_map>

#include "client/battle/locations/KrakenUnitViews.h"

namespace Client {

class UnitView;
class ViewService;

class KrakenUnitViewsAdapter final : public IKrakenUnitViews {
public:
    explicit KrakenUnitViewsAdapter(const ViewService& views);
    ~KrakenUnitViewsAdapter() override;

    IKrakenUnitView& GetView(const Battle::Unit& unit) override;

private:
    const ViewService& views_;
    // One door per pooled view, made on first use; the pool bounds how many there are.
    std::unordered_map<const UnitView*, std::unique_ptr<IKrakenUnitView>> doors_;
};

}  // namespace Client
