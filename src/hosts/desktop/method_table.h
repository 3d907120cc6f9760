/*
 * Lets C++ functions answer Java calls that are looked up by class and method name. Defining one
 * wraps its typed signature in a function over the raw call; calling it checks the arguments,
 * unpacks them and runs it. An unknown name or unfitting arguments give the call's own fallback.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "bridge/prelude.h"
#include "engine/platform/java.h"

namespace tresk {

/// C++ functions under the names of static Java methods. As in Java, a call with other argument types finds no method.
class MethodTable {
public:
    /// `name` is "Class.method".
    void define(std::string name, auto function) { add(std::move(name), std::function(std::move(function))); }

    // Answers whatever the arguments are, as they are not checked. A second definition of a name
    // replaces the first, here and in define.
    void defineConstant(std::string name, JavaValue value) {
        methods_[std::move(name)] = [value](const JavaCall&) { return value; };
    }

    JavaValue call(const JavaCall& call) const {
        const auto found = methods_.find(call.className + '.' + call.method);
        return found == methods_.end() ? call.fallback : found->second(call);
    }

private:
    template <class Result, class... Args>
    void add(std::string name, std::function<Result(Args...)> function) {
        methods_[std::move(name)] = [function](const JavaCall& call) {
            return invoke(function, call, std::index_sequence_for<Args...>());
        };
    }

    template <class Result, class... Args, std::size_t... Index>
    static JavaValue invoke(const std::function<Result(Args...)>& function, const JavaCall& call,
                            std::index_sequence<Index...>) {
        // The count is compared first, so the indexing stays in range. Types must match exactly:
        // an int does not fit a std::int64_t parameter.
        if (call.args.size() != sizeof...(Args) ||
            !(std::holds_alternative<std::decay_t<Args>>(call.args[Index]) && ...)) {
            return call.fallback;
        }
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Args>>(call.args[Index])...);
            return {};
        } else {
            return function(std::get<std::decay_t<Args>>(call.args[Index])...);
        }
    }

    std::map<std::string, std::function<JavaValue(const JavaCall&)>> methods_;
};

}  // namespace tresk
