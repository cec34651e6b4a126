-- The news page in a web view, and the ways to the help articles and to the staff. Where the device has no such
-- screens, the panel says so.
local Language = require("UI.Language")
local Platform = require("Features.Platform")
local Web = require("Network.Web")

local HelpPanel = require("UI.Panel").Extend()

function HelpPanel:OnOpen()
  if Web.address ~= "" then self.controls.NewsWebView:LoadUrl(Web.address .. "/news") end
end

function HelpPanel:Show(screen)
  screen()
  if not Platform.onPhone then self.controls.NoticeTxt.text = Language.Text("help_on_phone") end
end

function HelpPanel:OnFaqBtnClick() self:Show(VantorSDK.CustomerServiceTool.ShowFAQs) end

function HelpPanel:OnContactBtnClick() self:Show(VantorSDK.CustomerServiceTool.ShowContactUs) end

return HelpPanel
