#pragma once

#include "platform/sign_in/sign_in_listener.h"

namespace orbis {

class FacebookListener final : public SignInListener {
 public:
  static void Describe(TypeBuilder<FacebookListener>& type);

  FacebookListener();

 private:
  void Dispatch(std::string_view method, const JavaArguments& arguments) override;
};

/// Log-in with Facebook. Logging in and asking for the id throw until it has been initialised.
struct FacebookTool {
  static void Describe(TypeBuilder<FacebookTool>& type);

  /// Only the first call does anything.
  static void InitFacebook();
  static void LoginFacebook(std::shared_ptr<FacebookListener> fbCallback);
  /// The MD5 of the account that is logged in.
  static std::optional<std::string> GetFacebookId();
  /// Does nothing.
  static void ShareFacebook() {}
};

}  // namespace orbis
