-- Rewards that fly to a counter. `from` and `target` are rectangles of one panel, and the panel's table hears of each
-- arrival through IncreaseCompleteItemNum(self). A director named "Timeline" beside the target plays then too.
local RewardFly = {}

local Resources = Game.ResourceController

--- Longer than any of the effects takes.
local LIFETIME = 3

local function Launch(path, class, from, target, fields)
  local effect = Resources.LoadObject(path)
  effect.transform:SetParent(from, false)
  local control = effect:GetComponent(class)
  control.TargetRectTransform = target
  for name, value in pairs(fields) do control[name] = value end
  effect:SetActive(true)
  Engine.Object.Destroy(effect, LIFETIME)
end

--- Scatters `count` coins, one after the other.
function RewardFly.Coins(from, target, count)
  local pause = Resources.LoadScriptableObject("ui/uiresobtain/UIResObtainParams").TimeRange
  CoController.Spawn(function()
    for _ = 1, count do
      if not (Engine.Object.IsAlive(from) and Engine.Object.IsAlive(target)) then return end
      Launch("ui/uiresobtain/UIResObtain", UIResObtainItemFlyControl, from, target, { TargetPosition = target.position })
      CoController.WaitSeconds(Engine.Random.Range(pause.x, pause.y))
    end
  end)
end

--- One item, in the style of its id: 10001 flies itself, 210000 as a spark, and 1 as a spark that ends in a shine.
function RewardFly.Item(from, target, itemId)
  Launch("ui/uipropacquisition/UIPropAcquisition", UIPropAcquisitionItemFlyControl, from, target, { ItemId = itemId })
end

--- A harvest of the resource 1, 2 or 3, which ends in a glow of its colour.
function RewardFly.Harvest(from, target, resourceId)
  Launch("ui/uiresourcefield/UIResourceField", UIResourceFieldItemFlyControl, from, target, { ResourceId = resourceId })
end

return RewardFly
