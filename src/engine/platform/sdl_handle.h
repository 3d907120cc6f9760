#pragma once

#include <SDL.h>

#include <climits>
#include <memory>

#include "engine/render/image.h"

namespace engine {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of SDL or one of its companion libraries, which `Release` frees.
template <class T, auto Release>
using SdlHandle = std::unique_ptr<T, ReleaseWith<Release>>;

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// A surface over the image's own pixels.
inline SdlSurface viewAsSurface(const Image& image) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                         image.height, Image::kChannels * CHAR_BIT,
                                                         image.width * Image::kChannels, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
