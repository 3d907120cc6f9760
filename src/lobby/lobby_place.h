#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bridge/prelude.h"
#include "core/game_types.h"
#include "core/protocol.h"
#include "engine/ui/widget.h"

namespace tresk {

/// Drives one city panel of the lobby. A locked city shows its price and can be bought; an owned one asks for a ticket.
class LobbyPlace : public Ref {
public:
    /// As the server's "city_status" says.
    using State = ShopStatus;

    /// The places that getLobbyPlaceByID() searches. The list keeps none of them alive.
    static void setListPlace(const std::vector<RefPtr<LobbyPlace>>& places);
    /// Null when there is no such place, or no longer.
    static LobbyPlace* getLobbyPlaceByID(CityType id);
    /// In the current language; empty for an unknown city.
    static std::string titleOf(CityType id);

    /// The lobby owns both the layout and this place.
    LobbyPlace(Node& lobby, Widget& layout);
    ~LobbyPlace() override;

    void initValue(CityType id, State state, std::string name, std::int64_t price);
    void setState(State state);
    void unlock() { setState(State::Owned); }
    /// The mark that tells that the player can afford the city.
    void showBuyNotify(bool on);
    /// Celebrates the purchase and makes this the selected city.
    void reopenTicket();

    bool checkTouchCity(const Widget& layout) const { return &layout == &layout_; }
    void touchBegin();
    /// Selects the city once the panel has sprung back.
    void touchEnd();
    void playActionTouchEnd();

    const std::string& getName() const { return name_; }
    std::int64_t getPrice() const { return price_; }

private:
    void select();
    void playActionVibration();
    void spreadGlow();
    /// Stops the city's animations and puts it back in the middle of its panel.
    void settle();
    void changeLanguage();

    Node& lobby_;
    Widget& layout_;
    Node* city_;
    Node* unlockedPanel_;
    Node* lockedPanel_;
    CityType id_{};
    State state_ = State::Locked;
    std::string name_;
    std::int64_t price_ = 0;
};

}  // namespace tresk
