local Hud = require("Features.Hud")
local Language = require("UI.Language")
local Login = require("Features.Login")
local Look = require("UI.Look")
local Wallet = require("Wallet")

local HudPanel = require("UI.Panel").Extend()

local COUNTERS = { food = "Food", wood = "Wood", gold = "Gold" }
local FOLD_SECONDS = 0.2

function HudPanel:OnOpen()
  self.menuRest = self.controls.MenuNode.anchoredPosition
  self.controls.MenuList.OnEntryBtnClick = function(item) item.entry.action() end
  self:Listen(Hud.onChanged, self.ShowMenu)
  self:Listen(Hud.onChanged, self.ShowNotice)
  self:Listen(Language.onChanged, self.ShowMenu)
  self:Listen(Language.onChanged, self.ShowPlayer)
  self:Listen(Wallet.onChanged, self.ShowAmount)
  self:ShowMenu()
  self:ShowNotice()
  for resource, amount in pairs(Wallet.Amounts()) do self:ShowAmount(resource, amount) end
end

function HudPanel:Update()
  if self.shownState ~= Login.state then self:ShowPlayer() end
end

function HudPanel:ShowPlayer()
  local controls, player, online = self.controls, Login.player, Login.state == "online"
  self.shownState = Login.state
  controls.NameTxt.text = player and player.name or Language.Text("hud_commander")
  controls.LevelTxt.text = tostring(player and player.level or 1)
  controls.LinkTxt.text = Language.Text(online and "hud_online" or "hud_offline")
  controls.LinkImg.color = online and Look.GOOD or Look.MUTED
end

function HudPanel:ShowNotice()
  self.controls.NoticeNode.object:SetActive(Hud.notice ~= nil)
  self.controls.NoticeTxt.text = Hud.notice or ""
end

--- The "Txt" or the "Img" of a resource's counter; nil for a resource that has none.
function HudPanel:Counter(resource, part)
  return COUNTERS[resource] and self.controls[COUNTERS[resource] .. part]
end

function HudPanel:ShowAmount(resource, amount)
  local counter = self:Counter(resource, "Txt")
  if counter then counter.text = Look.Amount(amount) end
end

function HudPanel:ShowMenu()
  local list, template = self.controls.MenuList.component, self.controls.MenuList.EntryListItem.component
  for index, entry in ipairs(Hud.entries) do
    local item = index <= list:GetItemCount() and list:GetItemByIndex(index - 1) or list:NewItem(template)
    item.entry = entry
    item.IconImg.sprite = Look.Sprite(entry.icon)
    item.TitleTxt.text = Language.Text(entry.title)
    item.BadgeObj:SetActive(entry.badge > 0)
    item.BadgeTxt.text = tostring(math.min(entry.badge, 99))
  end
end

function HudPanel:OnFoldBtnClick()
  local menu = self.controls.MenuNode
  self.folded = not self.folded
  Engine.Tween.KillAll(menu)
  menu:DOAnchorPos(self.folded and Engine.Vector2(0, 24 - menu.rect.height) or self.menuRest, FOLD_SECONDS)
  self.controls.FoldImg.transform.localEulerAngles = Engine.Vector3(0, 0, self.folded and 180 or 0)
end

return HudPanel
