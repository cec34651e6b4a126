#pragma once

#include "platform/sign_in/sign_in_listener.h"

namespace orbis {

/// The check that comes before every use of Google's services.
struct GoogleBase {
  static void Describe(TypeBuilder<GoogleBase>& type);

  /// With `showTips` the player may be shown how to get Play services.
  static bool CheckGoogleService(bool showTips);
};

class GoogleLoginListener final : public SignInListener {
 public:
  static void Describe(TypeBuilder<GoogleLoginListener>& type);

  GoogleLoginListener();

  void OnLoginSuccess(const std::string& account) const { Succeed(account); }
  void OnLoginFailed() const { Fail(); }
  void OnExitLogin() const;

 private:
  void Dispatch(std::string_view method, const JavaArguments& arguments) override;
};

/// Sign-in with Google.
struct GoogleCenter {
  static void Describe(TypeBuilder<GoogleCenter>& type);

  /// Without Play services `loginCb` hears nothing at all.
  static void LoginGoogle(std::shared_ptr<GoogleLoginListener> loginCb, const std::string& clientId);
  /// The MD5 of the account that is signed in.
  static std::optional<std::string> GetGoogleId();
};

}  // namespace orbis
