-- The phone's services. A desktop has none of them, so there the player is a guest and the shop is closed.
local CoController = require("CoController")

local SDK = VantorSDK

local Platform = {
  --- A hash that names the player: of the Google account, or else of the device.
  account = nil,
  --- Called with each paid purchase, and may wait. Return true once the server has granted the goods.
  onPurchase = nil,
  --- Whether the store takes purchases here; a desktop has none.
  shopOpen = false,
  --- Hears the store's answers, which a test may also give it.
  payListener = nil,
  --- Whether the help screens and the web view are the phone's own; a desktop only notes that it has none.
  onPhone = false,
}

local COME_BACK = { pushId = 1, title = "Orbis", body = "Your troops await orders.", delay = 8 * 60 * 60 }

local translations = {}

-- The framework finds this by its global name.
TranslateHelper = {
  FinishTranslate = function(source, translation) translations[source] = translation end,
}

local function SignIn()
  if not SDK.GoogleBase.CheckGoogleService(false) then return nil end
  local answer
  local function GiveUp() answer = {} end
  local listener = SDK.GoogleLoginListener()
  listener.onLoginSuccess = function(account) answer = { account = account } end
  listener.onLoginFailed, listener.onLoginExit = GiveUp, GiveUp
  SDK.GoogleCenter.LoginGoogle(listener, "sample-client-id")
  CoController.WaitUntil(function() return answer end)
  listener:Release()
  return answer.account
end

--- A purchase is consumed only after it has been granted; until then the store reports it again at every start.
local function Settle(result)
  -- Copied, as the next answer fills the same table.
  local purchase = { data = result.purchaseData, signature = result.signature, payload = result.payload }
  if Platform.onPurchase and Platform.onPurchase(purchase) then
    SDK.GooglePay.Consume(purchase.data, purchase.signature)
  end
end

local function OpenShop()
  local listener = SDK.GooglePayListener()
  listener.luaCallTable = {
    OnPaySuccess = function(answers) Settle(answers.OnPaySuccessResult) end,
    OnCheckSuccess = function(answers) Settle(answers.OnCheckSuccessResult) end,
    OnPayFailed = function(answers) print("The purchase failed, reason " .. answers.OnPayFailedResult.reasonId) end,
  }
  Platform.payListener = listener
  SDK.GooglePay.InitGooglePay(listener, "sample-billing-key")
  SDK.GooglePay.GoogleOrderCheck({})
  return SDK.GooglePay.payHelper ~= nil
end

function Platform.Buy(productId)
  SDK.GooglePay.GooglePurchase(productId, Platform.account)
  SDK.AttributionTool.TrackRichEvent("purchase_started", { product = productId })
end

--- Waits for the text in that language, by default the device's; answers the text itself when no translation comes.
function Platform.Translate(text, language)
  local translator = TranslatorGoogle.Instance
  local function IsIdle() return #translator.TranslatingPool == 0 end
  -- A busy translator ignores what it is offered.
  CoController.WaitUntil(IsIdle)
  if not translations[text] then translator:PushContent(text, language or SDK.DeviceInfo.GetLangCode()) end
  CoController.WaitUntil(function() return translations[text] or IsIdle() end)
  return translations[text] or text
end

function Platform.Start()
  local device = SDK.DeviceInfo
  local account = SignIn()
  Platform.account = account or device.GetOpenUdid()
  Platform.shopOpen, Platform.onPhone = OpenShop(), device.GetOsLevel() > 0
  SDK.CustomerServiceTool.Init("sample-support-key", "localhost", "sample")
  SDK.CustomerServiceTool.LoginCustomerService(Platform.account, "Commander")
  print(string.format("Language %s, network %s. Playing %s; the shop is %s.", device.GetLangCode(),
    device.GetNetSatus(), account and "signed in" or "as a guest", Platform.shopOpen and "open" or "closed"))
end

function Platform.OnPause() SDK.NotificationTool.SendOncePush(COME_BACK) end

function Platform.OnResume() SDK.NotificationTool.CancelPush(COME_BACK.pushId) end

return Platform
