#pragma once

#include <memory>

namespace engine {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of SDL or one of its companion libraries, which `Release` frees.
template <class T, auto Release>
using SdlHandle = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace engine
