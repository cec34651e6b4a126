local Bag = require("Features.Bag")
local Language = require("UI.Language")
local Look = require("UI.Look")

local BagPanel = require("UI.Panel").Extend()

local CAPACITY = 300

function BagPanel:OnOpen()
  local slots = self.controls.BagGridView
  self.grid = slots.component
  -- The icons by name, from a loader that goes with the panel and keeps the atlas open while it is there.
  self.icons = Game.ResourceController.LoadImageAssetLoader("ui/common/LookLoader", self.view.object)
  slots.UpdateCellByIndex = function(item, index) self:Fill(item, index) end
  slots.OnSlotBtnClick = function(item) self:Pick(item.index) end
  -- The bag opens on its first stack, marked as a tapped one is.
  self.picked = 1
  self.grid:InitGrid(#Bag.stacks)
  self:Pick(1)
  local capacity = self.controls.CapacityObj:GetComponent(UIObjectBar)
  capacity:Set(#Bag.stacks, CAPACITY)
  -- A bag that is nearly full says so in red.
  local full = capacity.value_current >= capacity.value_max * 0.9
  capacity.textComponent.color = full and Look.BAD or Engine.Color.Parse("#ffffff")
end

function BagPanel:Fill(item, index)
  local stack = Bag.stacks[index]
  item.index = index
  item.IconImg.sprite = self.icons:GetSprite(stack.kind)
  item.CountTxt.text = Look.Amount(stack.count)
  item.PickedImg.object:SetActive(index == self.picked)
end

--- Marks the stack and names it below the grid.
function BagPanel:Pick(index)
  local before = self.picked
  self.picked = index
  for _, each in ipairs({ before, index }) do
    local item = each and self.grid:GetGridItemByIndex(each)
    if item then item.PickedImg.object:SetActive(each == index) end
  end
  local stack = Bag.stacks[index]
  self.controls.DetailTxt.text = Language.Text("bag_detail", Language.Text("item_" .. stack.kind:lower()), stack.count)
end

return BagPanel
