// Setup A of the comparison: kept in the file KeptSetupA.txt of the settings folder so
// that it survives a restart, and forgotten with the file.
#pragma once

#include "model/Snapshot.h"

namespace KeptSetup {

inline constexpr const char* kFileName = "KeptSetupA.txt";

// The kept setup, read from the file at the first call; null when none is kept.
const MotoComp::SetupSnapshot* Current();
// Keeps a and writes the file (a temporary file renamed over the old one). False when the
// file could not be written; a is kept for this run either way.
bool Keep(const MotoComp::SetupSnapshot& a);
// Forgets A and removes the file.
void Forget();
// Reads the file again at the next Current() (a new settings folder, tests).
void Reload();

}  // namespace KeptSetup
