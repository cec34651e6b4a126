#include <atomic>

#include "platform/platform_fixture.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PayThread = PlatformTest;

TEST_F(PayThread, GoogleBillingGoesOutAndComesBack) {
  Launch();
  EXPECT_THAT(CallsOf("SDK.GooglePay.Consume('data', 'signature'); SDK.GooglePay.GoogleOrderCheck({})"), IsEmpty());
  Texts calls = CallsOf(R"(
    local callTable = {}
    for _, name in ipairs({ "OnPaySuccess", "OnCheckSuccess", "OnPayFailed", "OnConsumeFailed" }) do
      callTable[name] = function(self)
        local result, fields = self[name .. "Result"], {}
        for key, value in pairs(result) do table.insert(fields, key .. "=" .. cjson.encode(value)) end
        table.sort(fields)
        result.stale = true
        Hear(name)(unpack(fields))
      end
    end
    cjson, listener = require("cjson"), SDK.GooglePayListener()
    listener.luaCallTable = callTable
    SDK.GooglePay.InitGooglePay(listener, "SECRET-key")
    SDK.GooglePay.payHelper = SDK.GooglePay.payHelper
    SDK.GooglePay.GooglePurchase("gems", "p")
    SDK.GooglePay.GoogleOrderCheck({})
    SDK.GooglePay.Consume("SECRET-data", "SECRET-signature"))");
  std::erase_if(calls, [](const std::string& call) { return call.starts_with("GoogleUtils.new"); });
  EXPECT_THAT(calls, ElementsAre("static GoogleUtils.checkPlayServices(false)", "GooglePayHelper.new(<Activity>)",
                                 "GooglePayHelper.Init('SECRET-key', <GooglePayListener>)",
                                 "static GoogleUtils.checkPlayServices(true)", "GooglePayHelper.GoogleBuy('gems', 'p')",
                                 "GooglePayHelper.CheckOrder()",
                                 "GooglePayHelper.GoogleConsume('SECRET-data', 'SECRET-signature')"));

  phone->CallListener("PaySuccess", {"SECRET-1", "s1", "p1"});
  phone->CallListener("PaySuccess", {"d2", "s2", "p2"});
  phone->CallListener("CheckSuccess", {"d3", "s3", "p3", "gems"});
  phone->CallListener("PayFailed", {7, "gems"});
  phone->CallListener("PayConsumeSuccess", {"nobody listens"});
  phone->CallListener("PayConsumeFailed");
  Lua("listener:Release(); collectgarbage()");
  phone->CallListener("PayConsumeFailed");
  EXPECT_THAT(Heard(), ElementsAre(R"(OnPaySuccess payload="p1" purchaseData="SECRET-1" signature="s1")",
                                   R"(OnPaySuccess payload="p2" purchaseData="d2" signature="s2")",
                                   R"(OnCheckSuccess payload="p3" productId="gems" purchaseData="d3" signature="s3")",
                                   R"(OnPayFailed productId="gems" reasonId=7)", "OnConsumeFailed"));
  EXPECT_THROW(phone->listener->Invoke("PayFailed", {"seven"}), BridgeError);
}

TEST_F(PayThread, ResultsRunOffTheMainThreadWarnUnlessTheyArePurchaseSuccesses) {
  Launch();
  Lua("SDK.GooglePay.InitGooglePay(SDK.GooglePayListener(), 'key')");
  phone->CallListener("PaySuccess", {"d", "s", "p"});
  phone->CallListener("CheckSuccess", {"d", "s", "p", "gems"});
  phone->CallListener("PayFailed", {7, "gems"});
  phone->CallListener("PayConsumeSuccess", {"p"});
  phone->CallListener("PayConsumeFailed");
  OnAnotherThread([&] { Step(); });
  EXPECT_EQ(console.Count("这不是主线程啊"), 4);

  phone->CallListener("PayFailed", {7, "gems"});
  Step();
  EXPECT_EQ(console.Count("这不是主线程啊"), 4);
}

TEST_F(PayThread, TenThousandResultsArriveOnceAndInOrderWhileTheScriptReplacesItsTable) {
  constexpr int kThreads = 4;
  constexpr int kEach = 2500;
  Launch();
  Lua(R"(
    last, disorder, listener = { 0, 0, 0, 0 }, 0, SDK.GooglePayListener()
    function Replace()
      listener.luaCallTable = { OnPaySuccess = function(self)
        local thread, number = tonumber(self.OnPaySuccessResult.signature), tonumber(self.OnPaySuccessResult.payload)
        if number ~= last[thread] + 1 then disorder = disorder + 1 end
        last[thread] = number
        if number % 10 == 0 then Replace() end
      end }
    end
    Replace()
    SDK.GooglePay.InitGooglePay(listener, "key"))");

  std::atomic<int> running = kThreads;
  std::vector<std::jthread> threads;
  for (int thread = 1; thread <= kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      for (int number = 1; number <= kEach; ++number) {
        phone->listener->Invoke("PaySuccess", {"data", std::to_string(thread), std::to_string(number)});
      }
      --running;
    });
  }
  while (running > 0) {
    Lua("Replace(); collectgarbage('step')");
    Step();
  }
  Step();

  EXPECT_THAT(Lua<std::vector<int>>("return last"), ElementsAre(kEach, kEach, kEach, kEach));
  EXPECT_EQ(Lua<int>("return disorder"), 0);
}

TEST_F(PayThread, AnAppStoreProductIdMayHoldUnderscores) {
  Launch();
  Lua(R"(
    InAppPurchase = { OnIosPaySuccess = function(result) Hear(result.productId)(result.rid, result.receiptData) end }
    SDK.AppStoreTool.FetchPackage({})
    assert(not SDK.AppStoreTool.CanRestore("gem")))");
  EXPECT_EQ(console.Count("products is  empty"), 1);

  for (const char* message : {"gem_100_SECRET", "gem_pack_2_100_SECRET", "gem_100"}) {
    SendSceneMessage("IAPHandler", "OnPaySuccess", message);
  }
  SendSceneMessage("IAPHandler", "OnPayFailed", "declined");
  EXPECT_THAT(Heard(), ElementsAre("gem 100 SECRET", "gem_pack_2 100 SECRET"));
  console.ExpectError("支付失败：declined");
}

}  // namespace
}  // namespace orbis
