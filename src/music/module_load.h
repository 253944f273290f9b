// Reading a module file into the player's memory.
#pragma once

#include <string_view>

#include "music/module_player.h"

namespace lector::music {

// Reads the header, the patterns up to the highest one the order table names, and the samples.
// Returns kPlaying when all is in memory, kCannotRead when the file cannot be opened or read or
// is not a module this player can hold, kNoMemory when the memory runs out; on failure nothing
// stays allocated. Sets big-sample mode when a sample has 32768 words or more.
int LoadModule(Machine& m, ModulePlayer& p, std::string_view fileName);

// Gives back every block of the module.
void FreeModule(ModulePlayer& p);

}  // namespace lector::music
