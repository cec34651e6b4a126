-- The bar over a battle report: the coins won so far, the action, the speed and the skip; and at the end, the result,
-- from which the reward flies to the coins.
local Language = require("UI.Language")
local RewardFly = require("RewardFly")

local UIPveBattle = require("UI.Panel").Extend()

--- Coins that fly at the end, however large the reward.
local FLYING_COINS = 8

--- `battle` is the report that plays; without one, as in the battle test scene, the bar only counts rounds.
function UIPveBattle:OnOpen(battle)
  self.battle, self.coins, self.speed = battle, 0, 1
  local controls = self.controls
  controls.CoinTxt.text = "0"
  controls.SpeedBtn.object:SetActive(battle ~= nil)
  controls.SkipBtn.object:SetActive(battle ~= nil)
  if battle then self:ShowAction(0) else self:ShowRound(nil) end
end

--- The round of a battle that is no report; nil before the first.
function UIPveBattle:ShowRound(round)
  self.controls.RoundTxt.text = round and Language.Text("battle_test_round", round) or Language.Text("battle_test_running")
end

function UIPveBattle:ShowAction(index)
  self.action = index
  self.controls.RoundTxt.text = Language.Text("battle_round", index, #self.battle.report.actions)
  self.controls.SpeedTxt.text = "×" .. self.speed
end

function UIPveBattle:OnSpeedBtnClick()
  self.speed = self.speed == 1 and 2 or 1
  HeroBattleManager.Instance.BattleTimeSpeed = self.speed
  self:ShowAction(self.action)
end

--- The report jumps to its end, and the bar says so at once.
function UIPveBattle:OnSkipBtnClick()
  self.battle:Skip()
  self:ShowAction(#self.battle.report.actions)
end

--- The key skips to the end, as the bar's button does; at the end it has nothing left to do.
function UIPveBattle:Back()
  if self.battle and self.controls.SkipBtn.object.activeSelf then self:OnSkipBtnClick() end
  return true
end

--- Shows who won, and flies the reward over; each coin that arrives adds its share. A reward that was `taken` before
--- says so, and nothing flies.
function UIPveBattle:ShowResult(won, reward, taken)
  local controls = self.controls
  controls.SpeedBtn.object:SetActive(false)
  controls.SkipBtn.object:SetActive(false)
  controls.ResultNode.object:SetActive(true)
  controls.ResultTxt.text = Language.Text(won and "battle_victory" or "battle_defeat")
  controls.RewardTxt.text = taken and Language.Text("battle_reward_taken") or "+" .. reward
  self.reward, self.arrived = taken and 0 or reward, 0
  if self.reward > 0 then RewardFly.Coins(controls.RewardImg.transform, controls.CoinImg.transform, FLYING_COINS) end
end

function UIPveBattle:IncreaseCompleteItemNum()
  self.arrived = self.arrived + 1
  local share = math.floor(self.reward * self.arrived / FLYING_COINS) - self.coins
  self.coins = self.coins + share
  self.controls.CoinTxt.text = tostring(self.coins)
  require("Wallet").Add("gold", share)
end

return UIPveBattle
