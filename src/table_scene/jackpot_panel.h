#pragma once

#include "engine/scene/node.h"
#include "table_view/slot_info.h"

namespace engine {
class Sprite;
class Text;
class Widget;
}  // namespace engine

namespace tresk {

/// Drives the marquee of a jackpot table: the pot, the round, and the seat that holds the streak with its crowns.
class JackpotPanel {
public:
    /// Takes the widget's present place as its home, and hides it. The widget must live as long as this does.
    explicit JackpotPanel(Widget& panel);

    /// Showing also brings it home.
    void show(bool show);
    /// Moves to a point of the world for the pay-out, and takes no tap until it is shown again.
    void presentAt(Vec2 world);
    void changeLanguage();

    /// An empty pot shows at once; any other is counted up to.
    void setPot(double from, double to);
    void setRound(int round);
    /// Null for nobody. A new holder starts with no crowns.
    void setHolder(SlotInfo* holder);
    /// Lights that crown; below 1, puts them all out.
    void setStreak(int streak);

    void runLights(bool on);
    /// Only while the lights run.
    void speedUpLights(bool fast);

    // In world coordinates
    Vec2 getPosition() const;
    Vec2 getPotPosition() const;
    /// (0, 0) when there is no such crown.
    Vec2 getCrownPosition(int streak) const;

private:
    void goHome();
    void startLights(float secondsPerFrame);
    Node* findCrown(int number) const;
    void dropCrown(Node& crown, int number);

    Widget& panel_;
    Sprite* lights_;
    Text* pot_;
    Node* crowns_;
    Vec2 home_;
    RefPtr<SlotInfo> holder_;
};

}  // namespace tresk
