#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

/// Values that live as long as the process but belong to one run of the game. The game may be started again in the
/// same process, and the next run must find each of them as the first run did. Each one is kept here from where it
/// is defined, so none can be left out of the restart.
///
/// Keep values in the source file that defines them, at namespace scope and after their definitions:
///
///     BracketTable s_betRange;
///     std::vector<MoneyRangeDefine> s_moneyRangeName;
///     TRESK_RUN_STATE(RunState::Scope::Server, s_betRange, s_moneyRangeName);
///
/// Any code that reads a value links that file, so the registration cannot be left behind by the linker. The value
/// it has at that moment, before any code runs, is the one it gets back.
///
/// A class's private static, which no registration outside the class may name, keeps itself in its own definition:
///
///     float Pace::_rate = RunState::keptFrom("Pace::_rate", _rate, kNormalRate, RunState::Scope::Game);
///
/// Singletons are not kept here: the teardown destroys them itself, in its fixed order.
namespace tresk::RunState {

/// Who gives the values back.
enum class Scope {
    Server,  ///< the in-process server, when it is destroyed
    Game,    ///< the application's teardown
};

struct Entry {
    /// The names of the values, apart by ", ".
    std::string_view name;
    Scope scope;
    /// Gives the value back the contents it had when the program loaded.
    std::function<void()> reset;
    /// Whether the value has those contents now.
    std::function<bool()> isAtLoad;

    /// The names one by one.
    std::vector<std::string_view> names() const;
};

/// Everything kept, in the order of registration.
const std::vector<Entry>& entries();

void add(Entry entry);
/// Resets every value of `scope`.
void reset(Scope scope);
/// Resets every value.
void resetAll();

/// A value must compare, so that a test can tell whether it is as at load.
template <class T>
concept Keepable = std::copyable<T> && std::equality_comparable<T>;

/// Keeps `value` for the resets, which give it back `initial`. Answers `initial`, to initialise the value with.
template <Keepable T>
T keptFrom(std::string_view name, T& value, T initial, Scope scope) {
    add({
        .name = name,
        .scope = scope,
        .reset = [&value, initial] { value = initial; },
        .isAtLoad = [&value, initial] { return value == initial; },
    });
    return initial;
}

/// Keeps the values, as they are now, for the resets.
template <Keepable... T>
bool keep(std::string_view names, Scope scope, T&... values) {
    add({
        .name = names,
        .scope = scope,
        .reset = [&values..., initial = std::tuple(values...)] { std::tie(values...) = initial; },
        .isAtLoad = [&values..., initial = std::tuple(values...)] { return std::tie(values...) == initial; },
    });
    return true;
}

}  // namespace tresk::RunState

#define TRESK_RUN_STATE_JOIN2(a, b) a##b
#define TRESK_RUN_STATE_JOIN(a, b) TRESK_RUN_STATE_JOIN2(a, b)
/// Keeps variables of this file for the resets; see RunState.
#define TRESK_RUN_STATE(scope, ...)                                                \
    [[maybe_unused]] static const bool TRESK_RUN_STATE_JOIN(kRunState, __LINE__) = \
        ::tresk::RunState::keep(#__VA_ARGS__, scope, __VA_ARGS__)
