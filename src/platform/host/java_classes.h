/*
 * Holds the Java names by which C++ code finds classes and names the interfaces it implements;
 * google_pay.cpp, for one, passes kJavaGooglePayHelper to JavaBridge::New. The views point at
 * string literals, which last as long as the program, so ListenerProxy can keep such a view
 * without copying the text.
 */
#pragma once

#include <string_view>

// Every class and interface that the wrappers reach over the bridge; docs/porting.md lists their members.
namespace orbis {

inline constexpr std::string_view kJavaPlayer = "com.orbis.player.OrbisPlayer";
// The "$" separates a nested class from its outer one in Java's binary names; with a dot, lookup
// by name would not find the class.
inline constexpr std::string_view kJavaSecureSettings = "android.provider.Settings$Secure";
inline constexpr std::string_view kJavaBuildVersion = "android.os.Build$VERSION";
inline constexpr std::string_view kJavaDeviceInfo = "com.vantor.sdk.deviceinfo.DeviceInfo";
inline constexpr std::string_view kJavaGoogleUtils = "com.vantor.sdk.googlebase.GoogleUtils";
inline constexpr std::string_view kJavaGoogleHelper = "com.vantor.sdk.googlecenter.GoogleHelper";
inline constexpr std::string_view kJavaGoogleLoginListener = "com.vantor.sdk.googlecenter.GoogleLoginListener";
inline constexpr std::string_view kJavaFacebookHelper = "com.vantor.sdk.fbtool.FacebookHelper";
inline constexpr std::string_view kJavaFacebookListener = "com.vantor.sdk.fbtool.FaceBookListener";
inline constexpr std::string_view kJavaGooglePayHelper = "com.vantor.sdk.googlepay.GooglePayHelper";
inline constexpr std::string_view kJavaGooglePayListener = "com.vantor.sdk.googlepay.GooglePayListener";
inline constexpr std::string_view kJavaRemotePush = "com.vantor.sdk.remotepush.RemotePush";
inline constexpr std::string_view kJavaRemotePushListener = "com.vantor.sdk.remotepush.RemotePushListener";

}  // namespace orbis
