-- The base class of every panel.
--
--   local Mail = require("UI.Panel").Extend()
--   function Mail:OnOpen(folder) self.controls.TitleTxt.text = folder end
--   function Mail:OnSendBtnClick(button) ... end
--   return Mail
--
-- A panel has `controls`, which the framework fills by the names of the template's objects, `view`, its UIBase
-- component, and `isOpen`. It may define:
--   OnOpen(...), OnClose()     OnOpen may wait
--   Update()                   once a frame
--   Back()                     what Escape or a phone's Back key does while the panel is on top; answers whether it
--                              did anything. By default a window that has a close button closes, and others let the
--                              key pass to the panel below
--   On<Name>Click(button)      and the framework's own handlers, which docs/panels.md lists. They may wait
-- Whatever waits must look at `isOpen` afterwards: the controls of a closed panel are gone.
local CoController = require("CoController")
local UIController = require("UIController")

local Panel = {}
Panel.__index = Panel

local POP_SECONDS = 0.18

function Panel.Extend()
  local class = setmetatable({}, Panel)
  class.__index = class
  return class
end

function Panel:New(name)
  return setmetatable({ name = name, controls = {}, isOpen = false, subscriptions = {} }, self)
end

function Panel:OnOpen() end

function Panel:OnClose() end

function Panel:Close()
  if self.isOpen then UIController.Close(self.name) end
end

--- A window pops up; any other panel is simply there.
function Panel:Appear()
  local window = self.controls.WindowNode
  if not window then return end
  window.localScale = Engine.Vector3(0.85, 0.85, 1)
  window:DOScale(Engine.Vector3(1, 1, 1), POP_SECONDS):SetEase(Engine.Ease.OutBack):SetUnscaled(true)
end

--- Keeps `method` in a list of listeners, such as Wallet.onChanged, for as long as the panel is open.
function Panel:Listen(listeners, method)
  local function Listener(...) method(self, ...) end
  table.insert(listeners, Listener)
  self.subscriptions[Listener] = listeners
end

function Panel:WaitUntilClosed()
  CoController.WaitUntil(function() return not self.isOpen end)
end

function Panel:Dispose()
  self.isOpen = false
  UIController.UIList[self.name] = nil
  for listener, listeners in pairs(self.subscriptions) do
    for index = #listeners, 1, -1 do
      if listeners[index] == listener then table.remove(listeners, index) end
    end
  end
  CoController.Spawn(self.OnClose, self)
end

-- The framework calls these.

function Panel:OnChildButtonClick(button)
  local handler = self["On" .. button.name .. "Click"]
  if not handler then error(("the panel %s has no On%sClick"):format(self.name, button.name)) end
  self.view:PlaySound("click")
  handler(self, button)
end

--- Comes before the list's own handler for a button in a row, and whenever a toggle is turned on.
function Panel:OnItemChildButtonClick() self.view:PlaySound("click") end

--- Something other than Close has destroyed the panel.
function Panel:OnDestroy() self:Dispose() end

function Panel:OnCloseBtnClick() self:Close() end

function Panel:Back()
  if not self.controls.CloseBtn then return false end
  self:OnCloseBtnClick(self.controls.CloseBtn)
  return true
end

return Panel
