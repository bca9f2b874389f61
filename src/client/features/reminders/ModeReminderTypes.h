#pragma once

namespace Client {

// Registers the mode reminder components for scene files (and the button they click on).
void RegisterModeReminderTypes();

}  // namespace Client
