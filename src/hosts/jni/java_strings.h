#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// JNI's own "UTF" functions use a variant that breaks on emoji, so text crosses as UTF-16.
namespace tresk::jni {

/// A local reference.
jstring toJava(JNIEnv& env, std::string_view utf8);
/// Null is the empty text.
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace tresk::jni
