#pragma once

#include "engine/ui/image_view.h"

namespace engine {

/// A panel that holds other widgets, over an optional colour and picture. To clip, see Node::setClipsChildren().
class Layout : public ImageView {
public:
    Layout() = default;

    void setBackgroundColor(Color color) { background_ = color; }

protected:
    Layout(const Layout&) = default;
    RefPtr<Node> cloneAlone() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Color background_ = kTransparent;
};

}  // namespace engine
