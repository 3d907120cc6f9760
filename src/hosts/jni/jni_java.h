#pragma once

#include <jni.h>

#include "engine/platform/java.h"

namespace tresk::jni {

/// Calls the app's classes, in the package com.torvani.tresk, in a real virtual machine.
class JniJava : public engine::JavaVm {
public:
    explicit JniJava(JavaVM& machine) : machine_(machine) {}

    engine::JavaValue callStatic(const engine::JavaCall& call) override;

private:
    JavaVM& machine_;
};

}  // namespace tresk::jni
