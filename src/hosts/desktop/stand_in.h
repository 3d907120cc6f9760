#pragma once

#include <functional>
#include <string>

#include "bridge/prelude.h"
#include "engine/ui/layout.h"

namespace tresk {

/// A sheet over the whole game that takes the place of a service's own screen, and says so.
/// Its buttons are named DemoClose and DemoConfirm; the back key does what DemoClose does.
class StandIn : public Layout {
public:
    /// Hears, once, whether the sheet was seen through or confirmed, rather than closed.
    using Outcome = std::function<void(bool completed)>;

    static constexpr Size kBodySize{560, 200};

    /// Shows a sheet named `name` on the director's overlay.
    static StandIn& open(std::string name, std::string title, Outcome outcome);

    /// The area under the title, of kBodySize.
    Node& getBody() { return *body_; }
    void setMessage(std::string message);
    /// An empty `confirm` leaves that button out.
    void setButtons(std::string close, std::string confirm = {});
    /// Fills a bar over the time, then completes.
    void play(float seconds);

    void onKeyReleased(KeyEvent& event) override;

private:
    void build(std::string title);
    void addButton(std::string name, std::string caption, float x, bool completes);
    void finish(bool completed);

    Node* card_ = nullptr;
    Node* body_ = nullptr;
    Outcome outcome_;
};

}  // namespace tresk
