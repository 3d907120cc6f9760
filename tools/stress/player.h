#pragma once

#include <initializer_list>

#include "tools/stress/device.h"

/// What a sensible player does, by real touches. Whatever cannot be done in good time is a Fault.
namespace tresk::stress::player {

using Names = std::initializer_list<std::string_view>;

bool showsPopup(const Driver& game);

/// Taps the topmost touchable node of the first name that has one, and tells whether there was any.
bool tapFirstOf(Driver& game, Names names);

/// Repeats the step, a few times a second, until the goal is met.
void persist(Driver& game, std::string_view goal, const std::function<bool()>& isMet,
             const std::function<void()>& step);

/// From anywhere to the lobby with nothing open, finishing a match that is under way.
void reachLobby(Device& device);

/// Takes the rewards that wait on the screen and lets every show run out. Then each balance on the screen must be the
/// one in the server's books.
void checkGold(Device& device);

}  // namespace tresk::stress::player
