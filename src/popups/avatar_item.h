#pragma once

#include <functional>
#include <string>

#include "bridge/prelude.h"
#include "engine/ui/widget.h"

namespace tresk {

/// Drives one cell of the avatar grid. The cell holds "LayoutAvatar" and "CheckBox".
class AvatarItem : public Ref {
public:
    using Callback = std::function<void(const AvatarItem&)>;

    /// The cell's scale at this moment is its scale at rest.
    explicit AvatarItem(RefPtr<Widget> cell) : cell_(std::move(cell)), restScale_(cell_->getScale()) {}

    void initValue(Callback onPicked);
    void setAvatar(std::string path);
    const std::string& getAvatar() const { return path_; }
    void setChecked(bool checked);

private:
    void onClick(TouchPhase phase);

    RefPtr<Widget> cell_;
    float restScale_;
    Callback onPicked_;
    std::string path_;
};

}  // namespace tresk
