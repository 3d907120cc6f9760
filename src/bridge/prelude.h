#pragma once

namespace engine {}

/// The game uses the engine's vocabulary unqualified.
namespace tresk {
using namespace engine;
}
