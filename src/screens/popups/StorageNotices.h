#pragma once

namespace velmo::Logic::Global::UI {

// Tells the player, by a toast, when what they do is not being kept: the save was damaged and started afresh,
// the disk is full, the data folder cannot be written, or a photo could not be saved. Each trouble is told once
// when it begins, and again only after it has cleared.
void WatchStorage();

// The album's word for a photo that is there but cannot be shown.
void TellDamagedPhoto();

}  // namespace velmo::Logic::Global::UI
