// The five reports that the app's Java classes make, from any thread.

#include "client/native_callback.h"
#include "java_strings.h"

using tresk::NativeCallBack;

extern "C" {

// The virtual machine binds a native method by its exported name, which spells out package, class
// and method; renaming either side alone breaks the link when Java makes the call.
JNIEXPORT void JNICALL Java_com_torvani_tresk_AdManager_interstitialHide(JNIEnv* env, jclass, jstring place,
                                                                         jboolean closed) {
    // A null place arrives as empty text, and comparing with JNI_FALSE turns the jboolean into a
    // C++ bool.
    NativeCallBack::interstitialHide(tresk::jni::fromJava(*env, place), closed != JNI_FALSE);
}

// The number is passed on as it came, with no range check here.
JNIEXPORT void JNICALL Java_com_torvani_tresk_AdManager_watchVideoCompleted(JNIEnv*, jclass, jint source) {
    NativeCallBack::watchVideoCompleted(source);
}

JNIEXPORT void JNICALL Java_com_torvani_tresk_PlayGameService_onPlayGameServiceSignedIn(JNIEnv*, jclass) {
    NativeCallBack::onPlayGameServiceSignedIn();
}

JNIEXPORT void JNICALL Java_com_torvani_tresk_PlayGameService_onPlayGameServiceSignedOut(JNIEnv*, jclass) {
    NativeCallBack::onPlayGameServiceSignedOut();
}

JNIEXPORT void JNICALL Java_com_torvani_tresk_StoreService_completedAppReview(JNIEnv*, jclass) {
    NativeCallBack::completedAppReview();
}
}
