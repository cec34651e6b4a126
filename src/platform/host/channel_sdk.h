/*
 * Describes the boundary to a channel's log-in and payment SDK: requests go out through one
 * interface, and their outcomes come back as events on a listener. The requests return nothing, so
 * a listener has to be set before any request whose outcome matters.
 */
#pragma once

#include <memory>
#include <string>

namespace orbis {

struct ChannelUserInfo {
  std::string uid;
  std::string userName;
  std::string token;
};

// Shared by payments that succeed, fail or are cancelled. It has no field for the outcome, which
// only the listener method called tells.
struct ChannelPayResult {
  std::string orderId;
  std::string cpOrderId;
  std::string extraParam;
};

struct ChannelErrorMessage {
  std::string errMsg;
};

struct ChannelOrderInfo {
  std::string goodsID;
  std::string goodsName;
  std::string goodsDesc;
  std::string quantifier;
  // Nothing here derives `amount` from `count` and `price`; whoever fills in the order sets all
  // three, and they are zero until then.
  int count = 0;
  double price = 0;
  double amount = 0;
  std::string extrasParams;
  std::string callbackUrl;
  std::string cpOrderID;
};

// Every field is text, levels and balance included, so numbers must be formatted by the caller.
struct ChannelRoleInfo {
  std::string serverName;
  std::string serverID;
  std::string gameRoleName;
  std::string gameRoleID;
  std::string gameRoleBalance;
  std::string vipLevel;
  std::string gameRoleLevel;
  std::string partyName;
  std::string roleCreateTime;
};

/// Hears the channel SDK's events, on any thread.
class ChannelListener {
 public:
  virtual ~ChannelListener() = default;
  virtual void onInitSuccess() = 0;
  virtual void onInitFailed(std::shared_ptr<ChannelErrorMessage> error) = 0;
  virtual void onLoginSuccess(std::shared_ptr<ChannelUserInfo> user) = 0;
  virtual void onSwitchAccountSuccess(std::shared_ptr<ChannelUserInfo> user) = 0;
  virtual void onLoginFailed(std::shared_ptr<ChannelErrorMessage> error) = 0;
  // Logging out and exiting have no event for failure, so a caller must not wait for one.
  virtual void onLogoutSuccess() = 0;
  virtual void onPaySuccess(std::shared_ptr<ChannelPayResult> result) = 0;
  virtual void onPayFailed(std::shared_ptr<ChannelPayResult> result) = 0;
  virtual void onPayCancel(std::shared_ptr<ChannelPayResult> result) = 0;
  virtual void onExitSuccess() = 0;
};

/// A distribution channel's log-in and payment SDK.
class ChannelSdk {
 public:
  virtual ~ChannelSdk() = default;
  /// Null removes it.
  virtual void SetListener(std::shared_ptr<ChannelListener> listener) = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void Pay(const ChannelOrderInfo& order, const ChannelRoleInfo& role) = 0;
  virtual void CreateRole(const ChannelRoleInfo& role) = 0;
  virtual void EnterGame(const ChannelRoleInfo& role) = 0;
  virtual void UpdateRole(const ChannelRoleInfo& role) = 0;
  /// From any thread.
  virtual void ExitGame() = 0;
};

}  // namespace orbis
