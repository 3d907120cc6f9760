/*
 * Carries out a static Java call described by class, method, arguments and fallback, and hands
 * back either Java's answer or the fallback. callStatic gets the thread's environment and opens a
 * local frame; attempt looks up the method, converts the arguments through ToArgument and lets
 * Invoke pick the JNI call. Failures travel as a pending Java exception, which callStatic clears
 * before it returns the fallback.
 */
#include "jni_java.h"

#include "java_strings.h"

namespace tresk::jni {
namespace {

using engine::JavaCall;
using engine::JavaValue;

constexpr std::string_view kPackage = "com/torvani/tresk/";

struct ToArgument {
    JNIEnv& env;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    // Makes a new local reference for each text, which lives until callStatic pops its frame.
    jvalue operator()(const std::string& value) const { return {.l = toJava(env, value)}; }
};

/// Makes the call in the form that the type of the fallback asks for.
struct Invoke {
    JNIEnv& env;
    jclass type;
    jmethodID method;
    const jvalue* args;

    JavaValue operator()(std::monostate) const {
        env.CallStaticVoidMethodA(type, method, args);
        return {};
    }
    JavaValue operator()(bool) const { return env.CallStaticBooleanMethodA(type, method, args) != JNI_FALSE; }
    JavaValue operator()(int) const { return env.CallStaticIntMethodA(type, method, args); }
    JavaValue operator()(std::int64_t) const { return std::int64_t{env.CallStaticLongMethodA(type, method, args)}; }
    JavaValue operator()(float) const { return env.CallStaticFloatMethodA(type, method, args); }
    JavaValue operator()(double) const { return env.CallStaticDoubleMethodA(type, method, args); }
    JavaValue operator()(const std::string& fallback) const {
        jobject answer = env.CallStaticObjectMethodA(type, method, args);
        // The exception test comes first because fromJava makes further JNI calls, which are not
        // allowed while an exception is pending. A null answer also yields the fallback.
        return env.ExceptionCheck() || !answer ? fallback : fromJava(env, static_cast<jstring>(answer));
    }
};

/// Every failure leaves a Java exception pending.
JavaValue attempt(JNIEnv& env, const JavaCall& call) {
    jclass type = env.FindClass((std::string(kPackage) + call.className).c_str());
    jmethodID method = type ? env.GetStaticMethodID(type, call.method.c_str(), call.signature().c_str()) : nullptr;
    if (!method) return {};

    std::vector<jvalue> args;
    for (const JavaValue& arg : call.args) {
        args.push_back(std::visit(ToArgument{env}, arg));
        // A text that could not be created stops the work here, before another conversion or the
        // call itself runs with the exception pending.
        if (env.ExceptionCheck()) return {};
    }
    return std::visit(Invoke{env, type, method, args.data()}, call.fallback);
}

}  // namespace

JavaValue JniJava::callStatic(const JavaCall& call) {
    JNIEnv* env = nullptr;
    // A thread that is not attached to the virtual machine gets the fallback, and no Java code
    // runs.
    if (machine_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return call.fallback;

    // The frame holds the class, the texts going in and the text coming back, and releases them together.
    const bool framed = env->PushLocalFrame(static_cast<jint>(call.args.size()) + 2) == JNI_OK;
    // A frame that could not be pushed leaves an OutOfMemoryError pending, so the empty answer is
    // replaced by the fallback just below.
    JavaValue answer = framed ? attempt(*env, call) : JavaValue();
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        answer = call.fallback;
    }
    if (framed) env->PopLocalFrame(nullptr);
    return answer;
}

}  // namespace tresk::jni
