#pragma once

namespace tresk::Instance {

/// Destroys every singleton in a fixed order, then gives every value kept in the run state its value at load, so that
/// the game can start again in the same process.
/// The scenes must be gone, and the director still there.
void destroyInstance();

}  // namespace tresk::Instance
