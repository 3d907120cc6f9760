/*
 * Draws frames of textured quads through OpenGL ES 2 and, where it can, redraws only what differs
 * from the frame before. A frame goes from clear() through draw() to finishFrame(), and then
 * showFrame() brings it to the shown surface. With frames retained, draw() gathers calls in
 * frame_, and finishFrame() compares them with lastFrame_, redraws the changed rectangles in a
 * kept framebuffer and swaps the two records. Pixels beneath recurring changes are saved as
 * underlay textures, so that later frames start from them. isStale_ links the parts: whatever
 * makes the kept pixels unreliable sets it, and the next drawing is whole.
 */
#include "engine/render/gl_renderer.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/image.h"

namespace engine {
namespace {

// Two triangles that share the edge between corners 1 and 2. This fits corners given as bottom
// left, bottom right, top left, top right, the order copyFrom() uses.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr GLushort kQuadCorners = 4;

// The place of an entry in kAttributes is also its attribute location: the constructor sets the
// pointers by it and link() binds the names to it, so both must go through the same array.
struct Attribute {
    const char* name;
    GLint count;
    GLenum type;
    std::size_t offset;
};
constexpr std::array<Attribute, 4> kAttributes{{
    {"position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"source", 2, GL_FLOAT, offsetof(Vertex, source)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"slot", 1, GL_FLOAT, offsetof(Vertex, slot)},
}};

// Positions are in pixels from the bottom left corner, and pixelSize is 2 divided by the frame's
// size. In a frame 800 wide it is 0.0025, so x = 0 lands on -1, 400 on 0 and 800 on 1.
constexpr std::string_view kVertexShader = R"(
    uniform vec2 pixelSize;
    attribute vec2 position;
    attribute vec2 source;
    attribute vec4 color;
    attribute float slot;
    varying vec3 place;
    varying vec4 tint;
    void main() {
        place = vec3(source, slot);
        tint = color;
        gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
    }
)";

constexpr std::string_view kFragmentShaderStart = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform float alphaThreshold;
    varying vec3 place;
    varying vec4 tint;
)";

/// Keeps pictures at half their size, the usual case, as sharp as they can be without shimmering.
constexpr float kLevelBias = -0.6f;
/// How far below the largest level a picture's level of detail must stay to count as magnified, for how the driver
/// estimates it.
constexpr float kLevelMargin = 0.05f;
/// A picture that a pixel spans no more texels of than this is magnified wherever it is drawn, even with the bias:
/// only its largest level is read, so it may be drawn without the others, which costs a software rasteriser less and
/// shows the same pixels.
const float kMostTexelsMagnified = std::exp2(-kLevelBias - kLevelMargin);

// Each variant holds just the samplers and tests its calls need. The bias is written with one
// decimal while kMostTexelsMagnified is worked out from the full value, so a bias with more
// decimals would make the two disagree.
std::string writeFragmentShader(const GlRenderer::Shading& shading) {
    std::string uniforms = fmt::format("const float bias = {:.1f};\n", kLevelBias);
    for (std::size_t slot = 0; slot < shading.textureCount; ++slot)
        uniforms += fmt::format("uniform sampler2D picture{};\n", slot);
    // A copy takes the texels as they are, without bias or tint, so that the pixels come back
    // unchanged.
    if (shading.copies) {
        return fmt::format("{}{}void main() {{\ngl_FragColor = texture2D(picture0, place.xy);\n}}",
                           kFragmentShaderStart, uniforms);
    }
    std::string body;
    // With one texture and no untextured quad the slot can be nothing but 0, so the comparison per
    // pixel is spared.
    if (shading.textureCount == 1 && !shading.hasUntextured) {
        body = "vec4 texel = texture2D(picture0, place.xy, bias);\n";
    } else {
        // A quad with a negative slot matches none of the tests below and keeps the white texel,
        // which leaves its tint alone. The slot arrives as an interpolated float, hence the
        // tolerance of 0.5 rather than a test for equality.
        body = "vec4 texel = vec4(1.0);\n";
        for (std::size_t slot = 0; slot < shading.textureCount; ++slot)
            body +=
                fmt::format("if (abs(place.z - {0}.0) < 0.5) texel = texture2D(picture{0}, place.xy, bias);\n", slot);
    }
    // A discarded pixel does not reach the stencil operation, so a mask changes counts just where
    // its picture is more opaque than the threshold. At a threshold of 0, fully transparent pixels
    // still drop out.
    if (shading.isMask) body += "if (texel.a * tint.a <= alphaThreshold) discard;\n";
    return fmt::format("{}{}void main() {{\n{}gl_FragColor = texel * tint;\n}}", kFragmentShaderStart, uniforms, body);
}

/// How many texels of a picture of `size` a pixel spans at most, along either axis of the surface, where the quad of
/// `corners` shows it.
float findMostTexelsAPixelSpans(std::span<const Vertex> corners, Size size) {
    // Sources are shares of the picture, from 0 to 1, so they are scaled to texels before they are
    // compared with pixels.
    const auto texelOf = [&](const Vertex& corner) {
        return Vec2{corner.source.x * size.width, corner.source.y * size.height};
    };
    constexpr std::size_t kTriangleCorners = 3;
    float most = 0;
    // Each of the two triangles it is drawn as maps pixels to texels on its own.
    for (std::size_t first = 0; first < kQuadIndices.size(); first += kTriangleCorners) {
        const Vertex& start = corners[kQuadIndices[first]];
        const Vertex& next = corners[kQuadIndices[first + 1]];
        const Vertex& last = corners[kQuadIndices[first + 2]];
        const Vec2 across = next.position - start.position;
        const Vec2 up = last.position - start.position;
        const Vec2 texelsAcross = texelOf(next) - texelOf(start);
        const Vec2 texelsUp = texelOf(last) - texelOf(start);
        // Twice the signed area of the triangle, and the determinant by which the mapping from
        // pixels to texels is inverted below.
        const float area = across.x * up.y - up.x * across.y;
        // A triangle without area draws no pixel.
        if (std::abs(area) < 1e-6f) continue;
        // The change in texels for one pixel step along x, and below it along y. A picture of 200
        // by 100 shown on 100 by 50 pixels has edges (100, 0) and (0, 50), area 5000 and texel
        // edges (200, 0) and (0, 100), which gives (2, 0) and (0, 2): two texels a pixel.
        const Vec2 alongX = (texelsAcross * up.y - texelsUp * across.y) * (1 / area);
        const Vec2 alongY = (texelsUp * across.x - texelsAcross * up.x) * (1 / area);
        most = std::max({most, alongX.length(), alongY.length()});
    }
    // Still 0 when neither triangle has an area, which the caller counts as magnified.
    return most;
}

void attachShader(GLuint program, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed along because a string_view need not end in a null character.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked for deletion here: it lives on while it is attached and goes when
    // the program is deleted.
    glDeleteShader(shader);
}

/// Puts the image into the bound texture, premultiplied. It goes in strips, since a copy of a whole sheet is costly.
void upload(int x, int y, const Image& image) {
    constexpr int kStripRows = 64;
    const std::ptrdiff_t rowBytes = image.width * Image::kChannels;
    // An image with fewer bytes than its size calls for is not uploaded at all, since the strips
    // would read past its end.
    if (std::ssize(image.pixels) < rowBytes * image.height) return;
    std::vector<std::uint8_t> strip;
    for (int row = 0; row < image.height; row += kStripRows) {
        // The last strip takes what is left: 150 rows go as 64, 64 and 22.
        const int rows = std::min(kStripRows, image.height - row);
        // The strip is a copy, so the caller's image keeps its colours unmultiplied.
        strip.assign(image.pixels.begin() + row * rowBytes, image.pixels.begin() + (row + rows) * rowBytes);
        for (std::uint8_t *pixel = strip.data(), *end = pixel + strip.size(); pixel != end; pixel += Image::kChannels) {
            const int alpha = pixel[3];
            if (alpha == kOpaque) continue;
            for (int channel = 0; channel < 3; ++channel) {
                // Adding half of kOpaque rounds to the nearest value instead of down. Blending
                // takes the source colour as already multiplied, see the blend function set in the
                // constructor.
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + kOpaque / 2) / kOpaque);
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
}

// Leaves the new texture bound, which upload(), glGenerateMipmap() and keepPixels() rely on. Its
// pixels are undefined until something is written to them.
GLuint makeTexture(int width, int height, GLint minifyingFilter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

/// An underlay is kept over this many quads or more: copying an area back costs less than drawing a single picture
/// there, filtered and blended. One is made again, cut later, once that spares this many more.
constexpr std::size_t kLeastQuadsUnderneath = 1;

/// How much an underlay that a change outgrew grows on each side when it is made again, as a share of its size.
constexpr float kUnderlayGrowth = 0.125f;

// A rectangle on whole pixels stays on whole pixels and still lies within the result. At a share
// of 0.125, one from 10 with a width of 100 starts at floor(-2.5) = -3 and is 125 wide, so it ends
// at 122. It may reach past the frame, so the caller cuts it to that.
Rect grow(Rect rect, float share) {
    const float across = rect.size.width * share;
    const float up = rect.size.height * share;
    return {{std::floor(rect.left() - across), std::floor(rect.bottom() - up)},
            {std::ceil(rect.size.width + 2 * across), std::ceil(rect.size.height + 2 * up)}};
}

/// `area` cut back on one side so as to leave `other` out and keep `kept` in, on the side that leaves the most.
Rect stopShortOf(Rect area, Rect other, Rect kept) {
    if (!overlaps(area, other)) return area;
    // What remains of the area to the left of the other rectangle, to its right, below it and
    // above it.
    const std::array cuts{
        Rect{area.origin, {other.left() - area.left(), area.size.height}},
        Rect{{other.right(), area.bottom()}, {area.right() - other.right(), area.size.height}},
        Rect{area.origin, {area.size.width, other.bottom() - area.bottom()}},
        Rect{{area.left(), other.top()}, {area.size.width, area.top() - other.top()}},
    };
    // Stays uncut when no side can be cut without losing part of what must be kept.
    Rect best = area;
    double most = -1;
    for (const Rect& cut : cuts) {
        // With an area of 100 by 100 from the origin, another rectangle over x 70 to 130 and y 40
        // to 60, and a kept one over 10 to 30 both ways, the left cut leaves 7000 and the lower
        // one 4000, so the left one wins.
        if (encloses(cut, kept) && areaOf(cut) > most) {
            best = cut;
            most = areaOf(cut);
        }
    }
    return best;
}

/// Counts take the lowest bits, which every stencil buffer has; a pixel cut out of its level holds the count's
/// complement in them, which no count reaches.
constexpr GLuint kCountBits = 0xff;

// Cut and Uncut share one operation, as inverting twice gives the count back. What tells them
// apart is the value that applyStencil() tests for.
GLenum operationOf(Stencil::Mode mode) {
    switch (mode) {
        case Stencil::Mode::Paint: return GL_KEEP;
        case Stencil::Mode::Raise: return GL_INCR;
        case Stencil::Mode::Lower: return GL_DECR;
        case Stencil::Mode::Cut:
        case Stencil::Mode::Uncut: return GL_INVERT;
    }
    return GL_KEEP;
}

void applyStencil(const Stencil& stencil) {
    const bool paints = stencil.mode == Stencil::Mode::Paint;
    // Masks write to the stencil alone. The colour mask also holds for glClear(), which is why the
    // clearing methods reset the stencil state first.
    glColorMask(paints, paints, paints, paints);
    // At level 0 without cuts every pixel may be painted, so no test is needed. With cuts the test
    // stays on, because a pixel cut out of level 0 holds 0xff and must be left out.
    if (paints && stencil.level == 0 && !stencil.hasCuts) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    const auto level = static_cast<GLuint>(stencil.level);
    // At level 1, Cut looks for 1 and inverts it to 0xfe, while Uncut looks for 0xfe and inverts
    // it back to 1. Paint, Raise and Lower also touch only pixels that hold exactly their level.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(stencil.mode == Stencil::Mode::Uncut ? ~level & kCountBits : level),
                  kCountBits);
    glStencilOp(GL_KEEP, GL_KEEP, operationOf(stencil.mode));
}

std::string_view describe(GLenum what) {
    const GLubyte* text = glGetString(what);
    // glGetString() gives null when it fails, and a string_view must not be made from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

// Needs a current context, since the initialisers already query it. The buffers bound here, the
// attribute pointers and the blend function are set once and relied on by every later draw, so
// other code that shares the context must put them back.
GlRenderer::GlRenderer(std::function<Size()> surfaceSize)
    : surfaceSize_(std::move(surfaceSize)),
      hasMipmaps_(!describe(GL_VERSION).starts_with("OpenGL ES 2") ||
                  describe(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos) {
    std::vector<GLushort> indices;
    // Quad 1 gets the indices 4, 5, 6, 6, 5, 7. The counter has 16 bits, so kMostQuads must stay
    // below 16384: beyond that it would wrap round before reaching the limit and the loop would
    // not end.
    for (GLushort first = 0; first < DrawCall::kMostQuads * kQuadCorners; first += kQuadCorners) {
        for (const GLushort corner : kQuadIndices) indices.push_back(first + corner);
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (GLuint index = 0; index < kAttributes.size(); ++index) {
        const Attribute& attribute = kAttributes[index];
        glEnableVertexAttribArray(index);
        // Normalising turns the colour bytes 0 to 255 into 0 to 1 and has no effect on the float
        // attributes. The pointers refer to the buffer, not to its contents, so execute() can
        // refill it without setting them again.
        glVertexAttribPointer(index, attribute.count, attribute.type, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
    glStencilMask(kCountBits);
    glEnable(GL_BLEND);
    // Colours are blended as premultiplied, while the alpha already in the framebuffer is kept, so
    // blended quads leave it at the 1 that clearing wrote.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glClearColor(0, 0, 0, 1);
    GLint shown = 0;
    // Whatever framebuffer is bound when the renderer is made is taken as the shown one, which on
    // some platforms is not 0.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
    shownFramebuffer_ = static_cast<unsigned>(shown);
}

GlRenderer::~GlRenderer() {
    for (const auto& [variant, program] : programs_) glDeleteProgram(program.id);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    retained_.destroy();
    whole_.destroy();
    dropUnderlays();
}

void GlRenderer::dropUnderlays() {
    for (const Underlay& underlay : underlays_) glDeleteTextures(1, &underlay.texture);
    underlays_.clear();
}

// OpenGL ignores the name 0 when deleting, so a surface that was never made can be destroyed too.
void GlRenderer::Surface::destroy() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &stencil);
}

unsigned GlRenderer::createTexture(const Image& image) {
    // Comes before the texture is made: calls gathered so far must be drawn first, and OpenGL may
    // hand out the name of a deleted texture again, which a recorded frame could still mention.
    noteTextureChange();
    const GLuint texture = makeTexture(image.width, image.height, hasMipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    upload(0, 0, image);
    inks_.insert_or_assign(texture, InkMap(image));
    if (hasMipmaps_) {
        // Works on the bound texture and has to follow the upload, since the smaller levels are
        // computed from the largest.
        glGenerateMipmap(GL_TEXTURE_2D);
        // The isMagnified of a new entry must agree with the filter set above, because
        // fitFilters() changes the filter only when that flag changes.
        mipmapped_.insert_or_assign(texture,
                                    Mipmapped{{static_cast<float>(image.width), static_cast<float>(image.height)}});
    }
    return texture;
}

// An atlas has neither smaller levels nor an ink map, so showsMagnified() has no answer for its
// quads and FrameRecord is given no ink for them.
unsigned GlRenderer::createAtlas(int side) {
    noteTextureChange();
    return makeTexture(side, side, GL_LINEAR);
}

// Unlike the other texture methods, this does not make the kept frame stale. A piece must
// therefore not replace texels that a quad of the kept frame still shows, or its old pixels would
// stay.
void GlRenderer::updateAtlas(unsigned atlas, int x, int y, const Image& piece) {
    glBindTexture(GL_TEXTURE_2D, atlas);
    upload(x, y, piece);
}

void GlRenderer::destroyTexture(unsigned texture) {
    // Calls gathered so far may draw this texture, so they have to be drawn while it still exists.
    noteTextureChange();
    mipmapped_.erase(texture);
    inks_.erase(texture);
    glDeleteTextures(1, &texture);
}

void GlRenderer::clear() {
    frameSize_ = surfaceSize_();
    glViewport(0, 0, static_cast<GLsizei>(frameSize_.width), static_cast<GLsizei>(frameSize_.height));
    isDrawing_ = true;
    frame_.clear();
    redrawnPixels_ = 0;
    pixelsFromUnderlays_ = 0;
    // Without a surface aside, frames are drawn whole where they are shown.
    retainsFrame_ = retainsFrames_ && prepareRetainedSurface();
    // When frames are retained, calls are only gathered until finishFrame(), unless a texture
    // changes in between.
    drawsAsItComes_ = !retainsFrame_;
    if (retainsFrame_) return;
    redrawnPixels_ = frameSize_.width * frameSize_.height;
    glBindFramebuffer(GL_FRAMEBUFFER, shownFramebuffer_);
    clearBound();
}

void GlRenderer::clearBound() {
    applyStencil({});
    // glClear() is confined to the scissor rectangle, so the test is off for the clear. It goes
    // back on because every draw call is clipped by it.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

void GlRenderer::draw(const DrawCall& call) {
    if (retainsFrame_) {
        frame_.add(call, [this](unsigned texture) {
            const auto ink = inks_.find(texture);
            return ink == inks_.end() ? nullptr : &ink->second;
        });
    }
    // A frame that turned to drawing as it comes is still recorded above, so that the record
    // swapped in at its end holds all its calls.
    if (drawsAsItComes_) execute(call, call.clip);
}

void GlRenderer::finishFrame() {
    if (!isDrawing_) return;
    isDrawing_ = false;
    if (!retainsFrame_) return;
    // If a texture change already had the gathered calls drawn, the rest followed one by one and
    // nothing is left to draw.
    if (!drawsAsItComes_) drawRetained();
    // Comes after drawing, which compares the two records. The finished frame is what the next one
    // is compared with.
    std::swap(frame_, lastFrame_);
}

void GlRenderer::setRetainsFrames(bool retains) {
    retainsFrames_ = retains;
    // Frames drawn while retaining is off do not reach the kept surface or the record, so neither
    // can be built on. The switch itself takes effect at the next clear().
    isStale_ = true;
}

void GlRenderer::noteTextureChange() {
    if (isDrawing_ && !drawsAsItComes_) {
        // What was gathered may show the texture as it was, so it is drawn first, whole, and the rest as it comes.
        isStale_ = true;
        drawsAsItComes_ = true;
        drawRetained();
    }
    // Set again because drawRetained() has just reset it: the kept pixels were drawn with the
    // textures as they were before this change.
    isStale_ = true;
}

bool GlRenderer::prepareRetainedSurface() {
    if (shownKeepsFrames_) {
        // A surface that is resized loses what it held.
        if (std::exchange(shownSize_, frameSize_) != frameSize_) isStale_ = true;
        return true;
    }
    // New storage has undefined contents, so the next frame must be drawn whole.
    if (fit(retained_)) isStale_ = true;
    return retained_.isComplete;
}

// Returns whether the storage was made anew. A surface of the right size is left alone even if it
// was found incomplete, so a failure is not tried again before the size changes.
bool GlRenderer::fit(Surface& surface) {
    if (surface.framebuffer != 0 && surface.size == frameSize_) return false;
    surface.size = frameSize_;
    const auto width = static_cast<GLsizei>(frameSize_.width);
    const auto height = static_cast<GLsizei>(frameSize_.height);
    // Names are made once and kept when the size changes; only the storage behind them is
    // replaced.
    if (surface.texture == 0) glGenTextures(1, &surface.texture);
    glBindTexture(GL_TEXTURE_2D, surface.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (surface.stencil == 0) glGenRenderbuffers(1, &surface.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, surface.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    if (surface.framebuffer == 0) glGenFramebuffers(1, &surface.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, surface.stencil);
    surface.isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves the shown framebuffer bound, so callers bind the one they want to draw into
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, shownFramebuffer_);
    return true;
}

void GlRenderer::drawRetained() {
    const Rect whole{{}, frameSize_};
    // Underlays hold pixels drawn with the old textures or at the old size, so they go stale along
    // with the frame.
    if (isStale_) dropUnderlays();
    const std::vector<Rect> changes = isStale_ ? std::vector{whole} : lastFrame_.findChanges(frame_);
    isStale_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, getKeptFramebuffer());
    glEnable(GL_SCISSOR_TEST);
    // Underlays live only as long as each drawing uses them: one that no change falls back on this
    // time is deleted below, which bounds the texture memory they take.
    for (Underlay& underlay : underlays_) underlay.isUsed = false;
    for (const Rect& change : changes) {
        if (change == whole) {
            noteRedrawn(whole);
            clearArea(whole, GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            redraw(whole);
        } else if (!redrawOnUnderlay(change)) {
            redrawKeepingUnderlay(change, changes);
        }
    }
    std::erase_if(underlays_, [](const Underlay& underlay) {
        if (!underlay.isUsed) glDeleteTextures(1, &underlay.texture);
        return !underlay.isUsed;
    });
}

bool GlRenderer::redrawOnUnderlay(Rect change) {
    for (Underlay& underlay : underlays_) {
        if (!encloses(underlay.area, change)) continue;
        // The underlay serves only if this frame still begins, within its area, with the very
        // quads the underlay shows. Otherwise its pixels are out of date and the next one is
        // tried.
        const std::optional<std::size_t> place = frame_.findPlaceAfter(underlay.area, underlay.drawn);
        if (!place) continue;
        // Made while more changed there than does now, it may cover less than it could.
        const std::size_t shared = frame_.findLastSharedPlace(lastFrame_, underlay.area);
        // An underlay of 3 quads is made again once the two frames agree on 4 or more there, so
        // that later frames have fewer quads to draw over it.
        if (shared > *place &&
            frame_.findQuadsWithin(underlay.area, shared).size() >= underlay.drawn.size() + kLeastQuadsUnderneath) {
            // Copied out first, because erasing ends the life of the underlay the reference names.
            // The loop must not go on after the erase either.
            const Rect area = underlay.area;
            glDeleteTextures(1, &underlay.texture);
            underlays_.erase(underlays_.begin() + (&underlay - underlays_.data()));
            redrawKeepingUnderlay(area, shared);
            return true;
        }
        underlay.isUsed = true;
        noteRedrawn(change);
        pixelsFromUnderlays_ += areaOf(change);
        // Every stencil count is 0 where the underlay was kept. Where nothing drawn after it looks at the counts, what
        // earlier frames left in them does not matter, and clearing them costs a software rasteriser a pass.
        if (frame_.usesStencilFrom(*place, change)) clearArea(change, GL_STENCIL_BUFFER_BIT);
        // The copy replaces whatever the last frame left here, so it has to come before the quads
        // that belong on top.
        copyFrom(underlay.texture, underlay.area, change);
        redraw(change, *place);
        return true;
    }
    return false;
}

void GlRenderer::redrawKeepingUnderlay(Rect change, std::span<const Rect> changes) {
    Rect area = change;
    // What changes a little more each frame, a picture that turns, say, outgrows its underlay: the next one is made
    // larger than it needs, so that it is there for the frames after. An underlay that the change only touches belongs
    // to something else.
    bool outgrew = false;
    for (const Underlay& underlay : underlays_) {
        const double shared = areaOf(intersect(underlay.area, change));
        // An underlay of 100 by 100 that shares 100 by 90 with a change of 120 by 90 counts as
        // outgrown, as 9000 is more than half of the smaller area, 10000.
        if (!encloses(underlay.area, change) && shared > std::min(areaOf(underlay.area), areaOf(change)) / 2) {
            area = unite(area, underlay.area);
            outgrew = true;
        }
    }
    if (outgrew) {
        area = intersect(grow(area, kUnderlayGrowth), {{}, frameSize_});
        // Where something else changes, the underlay would have to be cut before it.
        for (const Rect& other : changes) {
            // The change itself is in this list too, but it overlaps itself and is passed over.
            if (!overlaps(other, change)) area = stopShortOf(area, other, change);
        }
    }
    redrawKeepingUnderlay(area, frame_.findLastSharedPlace(lastFrame_, area));
}

// The order matters: the quads up to the place are drawn, their pixels are saved, and only then
// does the rest go on top. The place must be one where all stencil counts are 0, since an underlay
// keeps colour alone.
void GlRenderer::redrawKeepingUnderlay(Rect area, std::size_t place) {
    std::vector<FrameRecord::Quad> drawn = frame_.findQuadsWithin(area, place);
    noteRedrawn(area);
    clearArea(area, GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    redraw(area, 0, place);
    // The final true marks the underlay as used, so that drawRetained() does not delete it at the
    // end of this same frame.
    if (drawn.size() >= kLeastQuadsUnderneath) underlays_.push_back({area, std::move(drawn), keepPixels(area), true});
    redraw(area, place);
}

void GlRenderer::noteRedrawn(Rect area) {
    redrawnPixels_ += areaOf(area);
    // Frames that are not shown leave one area to show, around everything.
    if (unshown_.size() >= 4 * FrameRecord::kMostChanges) unshown_ = {{{}, frameSize_}};
    // Gathers across frames until showFrame() takes the list, so changes of frames that were never
    // shown are not lost.
    unshown_.push_back(area);
}

void GlRenderer::clearArea(Rect area, unsigned buffers) {
    // A mask drawn last leaves colour writes off, and the clear would then leave the colours as
    // they were. The scissor test must be on, or the whole surface would be cleared.
    applyStencil({});
    setScissor(area);
    glClear(buffers);
}

void GlRenderer::redraw(Rect area, std::size_t from, std::size_t to) {
    const bool isWhole = area == Rect{{}, frameSize_} && from == 0 && to == kEveryQuad;
    // Each rectangle is drawn as if it were all there is, so a quad that crosses two is drawn in both.
    for (std::size_t index = 0; index < frame_.size(); ++index) {
        const Rect clip = intersect(frame_[index].clip, area);
        if (isEmpty(clip)) continue;
        // A whole redraw can use the recorded call directly and spares the copy. Otherwise the
        // corners go into kept_, which the next round reuses, so each part is executed at once.
        const DrawCall part = isWhole ? frame_[index] : frame_.within(index, area, kept_, from, to);
        if (!part.vertices.empty()) execute(part, clip);
    }
}

// Reads from the framebuffer bound at the time, and the area must lie on whole pixels. The caller
// owns the texture returned.
unsigned GlRenderer::keepPixels(Rect area) {
    const auto width = static_cast<GLsizei>(area.size.width);
    const auto height = static_cast<GLsizei>(area.size.height);
    const GLuint texture = makeTexture(width, height, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(area.left()), static_cast<GLint>(area.bottom()),
                        width, height);
    return texture;
}

void GlRenderer::copyFrom(unsigned texture, Rect place, Rect area) {
    // With a texture kept from x = 100 and 200 wide, x = 150 reads at 0.25. Texels and pixels
    // match one to one, so nothing is filtered.
    const auto source = [&](float x, float y) {
        return Vec2{(x - place.left()) / place.size.width, (y - place.bottom()) / place.size.height};
    };
    const float left = area.left();
    const float bottom = area.bottom();
    const float right = area.right();
    const float top = area.top();
    const std::array<Vertex, kQuadCorners> corners{{{{left, bottom}, source(left, bottom), kWhite, 0},
                                                    {{right, bottom}, source(right, bottom), kWhite, 0},
                                                    {{left, top}, source(left, top), kWhite, 0},
                                                    {{right, top}, source(right, top), kWhite, 0}}};
    const std::array textures{texture};
    // Drawn without blending, so the pixels replace what is there, alpha included.
    execute({corners, textures, area, {}, false}, area, true);
}

std::vector<Rect> GlRenderer::showFrame(bool again) {
    const Rect whole{{}, frameSize_};
    // A frame drawn where it is shown is drawn whole.
    if (!retainsFrame_) return {whole};
    // The shown surface may have lost its contents, so everything counts as not yet shown.
    if (again) unshown_ = {whole};
    std::vector<Rect> changes = std::exchange(unshown_, {});
    // A surface that keeps frames was drawn into directly and needs no copy; the caller just
    // learns which parts changed.
    if (changes.empty() || shownKeepsFrames_) return changes;
    glBindFramebuffer(GL_FRAMEBUFFER, shownFramebuffer_);
    copyFrom(retained_.texture, whole, whole);
    return {whole};
}

void GlRenderer::setShownSurfaceKeepsFrames(bool keeps) {
    shownKeepsFrames_ = keeps;
    // Changes which framebuffer holds the kept frame, and the new one does not have its pixels.
    isStale_ = true;
}

void GlRenderer::execute(const DrawCall& call, Rect scissor, bool copies) {
    const Shading shading{
        .textureCount = call.textures.size(),
        .hasUntextured = std::ranges::any_of(call.vertices, [](const Vertex& corner) { return corner.slot < 0; }),
        .isMask = call.stencil.mode != Stencil::Mode::Paint,
        .copies = copies,
    };
    Program& program = programs_[shading];
    // Looking up a new variant adds an entry with id 0, so each program is linked the first time
    // it is needed and then reused.
    if (program.id == 0) program = link(shading);
    glUseProgram(program.id);
    glUniform2f(program.pixelSize, 2 / frameSize_.width, 2 / frameSize_.height);
    // In variants that do not use the threshold the location may be -1, which OpenGL ignores.
    glUniform1f(program.alphaThreshold, call.stencil.alphaThreshold);
    for (GLenum slot = 0; slot < call.textures.size(); ++slot) {
        glActiveTexture(GL_TEXTURE0 + slot);
        glBindTexture(GL_TEXTURE_2D, call.textures[slot]);
    }
    applyStencil(call.stencil);
    (call.blends ? glEnable : glDisable)(GL_BLEND);
    setScissor(scissor);

    // A call may hold at most kMostQuads quads, as the index buffer reaches no further.
    glBufferData(GL_ARRAY_BUFFER, call.vertices.size_bytes(), call.vertices.data(), GL_STREAM_DRAW);
    // The quads go in runs, each drawn with or without the smaller levels of its pictures, in the order given.
    const std::size_t quadCount = call.vertices.size() / kQuadCorners;
    for (std::size_t first = 0, end = 0; first < quadCount; first = end) {
        std::optional<bool> isMagnified;
        for (end = first; end < quadCount; ++end) {
            const std::optional<bool> shows = showsMagnified(call, end);
            // Quads that are magnified, untextured, magnified and shrunk make two runs, the first
            // three and the last. A quad without an opinion joins whichever run it falls in.
            if (shows && isMagnified && *shows != *isMagnified) break;
            if (shows) isMagnified = shows;
        }
        if (isMagnified) fitFilters(call, *isMagnified);
        // Each quad takes six indices of two bytes, so a run that starts at quad 3 begins 36 bytes
        // into the index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(first * kQuadIndices.size() * sizeof(GLushort)));
    }
}

// No value means that the choice makes no difference: the quad has no picture, or one without
// smaller levels. The slot is read from the first corner, so all four must share it.
std::optional<bool> GlRenderer::showsMagnified(const DrawCall& call, std::size_t quad) const {
    const auto corners = call.vertices.subspan(quad * kQuadCorners, kQuadCorners);
    const float slot = corners.front().slot;
    if (slot < 0 || slot >= static_cast<float>(call.textures.size())) return std::nullopt;
    const auto picture = mipmapped_.find(call.textures[static_cast<std::size_t>(slot)]);
    if (picture == mipmapped_.end()) return std::nullopt;
    // The limit is 2 to the power of 0.55, about 1.46: a picture at full size, one texel a pixel,
    // is magnified, and one at half size, two texels a pixel, is not.
    return findMostTexelsAPixelSpans(corners, picture->second.size) <= kMostTexelsMagnified;
}

void GlRenderer::fitFilters(const DrawCall& call, bool isMagnified) {
    for (GLenum slot = 0; slot < call.textures.size(); ++slot) {
        const auto picture = mipmapped_.find(call.textures[slot]);
        // The filter belongs to the texture and outlasts the call, so its state is remembered for
        // each picture and set only when it changes.
        if (picture == mipmapped_.end() || std::exchange(picture->second.isMagnified, isMagnified) == isMagnified)
            continue;
        glActiveTexture(GL_TEXTURE0 + slot);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMagnified ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    }
}

void GlRenderer::setScissor(Rect area) {
    // Fractions are cut off, so only an area on whole pixels is covered exactly.
    glScissor(static_cast<GLint>(area.left()), static_cast<GLint>(area.bottom()), static_cast<GLsizei>(area.size.width),
              static_cast<GLsizei>(area.size.height));
}

std::optional<Image> GlRenderer::drawWholeAgain() {
    // A frame drawn as it came had a texture change midway, so drawing its calls again now could
    // give other pixels.
    if (isDrawing_ || !retainsFrame_ || drawsAsItComes_) return std::nullopt;
    fit(whole_);
    if (!whole_.isComplete) return std::nullopt;
    glBindFramebuffer(GL_FRAMEBUFFER, whole_.framebuffer);
    clearBound();
    // finishFrame() swapped the records, so the finished frame is in lastFrame_. Every call is
    // drawn in full, without changes or underlays, and the kept surface is left untouched.
    for (std::size_t index = 0; index < lastFrame_.size(); ++index) execute(lastFrame_[index], lastFrame_[index].clip);
    return read(whole_.framebuffer);
}

Image GlRenderer::readPixels() const {
    return read(retainsFrame_ ? getKeptFramebuffer() : shownFramebuffer_);
}

Image GlRenderer::read(unsigned framebuffer) const {
    Image image{static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height)};
    const std::ptrdiff_t rowBytes = image.width * Image::kChannels;
    image.pixels.resize(static_cast<std::size_t>(rowBytes) * image.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first while an Image starts at the top. Of 5 rows, 0 and 4 swap,
    // 1 and 3 swap, and the middle one stays.
    for (int row = 0; row < image.height / 2; ++row) {
        const auto upper = image.pixels.begin() + row * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, image.pixels.end() - (row + 1) * rowBytes);
    }
    return image;
}

GlRenderer::Program GlRenderer::link(const Shading& shading) {
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, kVertexShader);
    attachShader(id, GL_FRAGMENT_SHADER, writeFragmentShader(shading));
    // Locations take effect only when the program is linked, so they must be bound before that.
    for (GLuint index = 0; index < kAttributes.size(); ++index)
        glBindAttribLocation(id, index, kAttributes[index].name);
    glLinkProgram(id);
    glUseProgram(id);
    for (std::size_t slot = 0; slot < shading.textureCount; ++slot) {
        // Each sampler reads the texture unit of its own number, where execute() binds that slot's
        // texture. Programs keep their uniforms, so this is needed once, but the program must be
        // in use.
        glUniform1i(glGetUniformLocation(id, fmt::format("picture{}", slot).c_str()), static_cast<GLint>(slot));
    }
    return {id, glGetUniformLocation(id, "pixelSize"), glGetUniformLocation(id, "alphaThreshold")};
}

}  // namespace engine
