#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// void, boolean, int, long, float, double or String (as UTF-8).
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// A call of a static method of one of the app's Java classes, which is given by its simple name.
struct JavaCall {
    std::string className;
    std::string method;
    std::vector<JavaValue> args;
    /// The answer to give when there is no other. Its type is the method's return type.
    JavaValue fallback;

    /// As JNI writes it, such as "(ILjava/lang/String;)V".
    std::string signature() const;
};

/// The app's Java side: a real virtual machine, or whatever the host offers in its place.
class JavaVm {
public:
    virtual ~JavaVm() = default;

    /// Answers the call's fallback when the class or the method is missing, or when it throws.
    virtual JavaValue callStatic(const JavaCall& call) = 0;
};

JavaVm& java();

/// One of the app's Java classes. The signature of each call follows from its C++ types.
class JavaClass {
public:
    constexpr explicit JavaClass(std::string_view name) : name_(name) {}

    template <class... Args>
    void call(std::string_view method, const Args&... args) const {
        invoke(method, {toJava(args)...}, {});
    }

    template <class Result, class... Args>
    Result ask(std::string_view method, const Result& fallback, const Args&... args) const {
        const JavaValue answer = invoke(method, {toJava(args)...}, fallback);
        const Result* result = std::get_if<Result>(&answer);
        return result ? *result : fallback;
    }

private:
    template <class T>
    static JavaValue toJava(const T& value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(value);
        } else {
            return JavaValue(std::in_place_type<T>, value);
        }
    }

    JavaValue invoke(std::string_view method, std::vector<JavaValue> args, JavaValue fallback) const;

    std::string_view name_;
};

}  // namespace engine
