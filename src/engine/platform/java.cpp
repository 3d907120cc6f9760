/*
 * Builds the JNI signature of a static Java call and forwards calls by class and method name to
 * java().
 */
#include "engine/platform/java.h"

#include <array>

namespace engine {

std::string JavaCall::signature() const {
    // In the order of JavaValue's alternatives.
    static constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> kTypeCodes{
        "V", "Z", "I", "J", "F", "D", "Ljava/lang/String;"};
    std::string text = "(";
    for (const JavaValue& arg : args) text += kTypeCodes[arg.index()];
    // The fallback also sets the return type: an int argument with a boolean fallback gives
    // "(I)Z".
    return text.append(")").append(kTypeCodes[fallback.index()]);
}

JavaValue JavaClass::invoke(std::string_view method, std::vector<JavaValue> args, JavaValue fallback) const {
    return java().callStatic({std::string(name_), std::string(method), std::move(args), std::move(fallback)});
}

}  // namespace engine
