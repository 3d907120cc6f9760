#pragma once

namespace tresk::Instance {

/// Destroys every singleton and resets the globals, so that the game can start again in the same process.
/// The scenes must be gone, and the director still there.
void destroyInstance();

}  // namespace tresk::Instance
