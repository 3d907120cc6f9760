#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node the size of the window, placed by its corner but scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color fill = kTransparent) : fill_(fill) {}

    Color getFill() const { return fill_; }
    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Color fill_;
};

/// The root of what the director shows.
class Scene : public Layer {};

}  // namespace engine
