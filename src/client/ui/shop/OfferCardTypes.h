#pragma once
// The bank's offer cards, their confirmation popups and the chest tooltip, registered with
// the resource store.

namespace Client {

// Calling it again changes nothing.
void RegisterOfferCardTypes();

}  // namespace Client
