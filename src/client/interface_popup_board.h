#pragma once

#include <string>

#include "bridge/prelude.h"
#include "client/board_id.h"
#include "core/game_types.h"
#include "engine/scene/layer.h"
#include "engine/ui/widget.h"

namespace tresk {

/// Base of every modal popup: a backdrop that swallows all touches and the back key, under content that animates in
/// and out. A subclass calls loadContent() in its init().
class InterfacePopupBoard : public LayerColor {
public:
    enum class State { Open = 0, Closed = 1 };

    InterfacePopupBoard();
    /// Drops whatever message and event registrations the popup still has.
    ~InterfacePopupBoard() override;

    void attach(Node* parent, int zOrder = kPopupZOrder);
    /// Runs whenever the popup enters a scene.
    virtual void open();
    /// Removes the popup, at once or after it has faded.
    virtual void close(bool now = false);
    /// Runs when the player switches the language.
    virtual void changeLanguage(Language) {}

    /// Closed also while the closing animation runs.
    State getState() const { return state_; }
    void setState(State state) { state_ = state; }
    /// The backdrop's fill, alpha included; getColor and setColor stay the node's tint, as on any node.
    Color backdropColor() const { return getFill(); }
    void setBackdropColor(Color color) { setFill(color); }
    void setCloseOnBack(bool closes) { closeOnBack_ = closes; }
    void setCloseOnTouchOutside(bool closes) { closeOnTouchOutside_ = closes; }
    /// The size of the content.
    Size getSize() const { return root_->getContentSize(); }
    void setSize(float width, float height) { root_->setContentSize({width, height}); }

    void onEnter() override;
    bool hitTest(Vec2) const override { return true; }
    void onTouchEnded(Touch& touch) override;
    void onKeyReleased(KeyEvent& event) override;

protected:
    /// Dims the backdrop and makes the layout's "Root" the content.
    bool loadContent(const std::string& layoutPath);
    /// The player has pressed back or tapped outside the content, and the popup is open and allows that. Closes.
    virtual void onDismissed() { close(); }

    /// Never null.
    Widget* root_;

private:
    State state_ = State::Closed;
    bool closeOnBack_ = true;
    bool closeOnTouchOutside_ = true;
    /// Stands in as the content until there is some.
    RefPtr<Widget> noContent_ = create<Widget>();
};

}  // namespace tresk
