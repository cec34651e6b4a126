local Language = require("UI.Language")
local Login = require("Features.Login")
local Look = require("UI.Look")
local Ranking = require("Features.Ranking")

local RankingPanel = require("UI.Panel").Extend()

local MEDALS = { "#ffd24a", "#d9e1ec", "#e0975a" }
--- The room for a name in a row, and for the line above the list, less a little for bold letters and the "...".
local NAME_WIDTH, LINE_WIDTH = 290, 840

--- Players choose their names, and some are longer than the room for them. The cut measures at the font's own size.
local function Shorten(text, width) InterceptLongContent.SetTextAfterCut(text, width * text.font.fontSize / text.fontSize) end

function RankingPanel:OnOpen()
  local ranks = self.controls.RankListView
  self.list = ranks.component
  -- The view asks for each row that comes into sight, with its place from 1. The player's own row has a look of its own.
  ranks.GetCellName = function(index) return index == Ranking.MY_RANK and "MeLoopListItem" or "LoopListItem" end
  ranks.UpdateCellByIndex = function(item, index) self:Fill(item, self:Commander(index)) end
  ranks.OnProfileBtnClick = function(item) self:Select(item.commander) end
  self.list:InitList(Ranking.COUNT)
  self:Select(self:Commander(Ranking.MY_RANK))
end

--- The player's own row bears the name that the server knows them by.
function RankingPanel:Commander(rank)
  local commander = Ranking.At(rank)
  if rank == Ranking.MY_RANK and Login.player then commander.name = Login.player.name end
  return commander
end

function RankingPanel:Fill(item, commander)
  item.commander = commander
  local medal = MEDALS[commander.rank]
  item.MedalImg.object:SetActive(medal ~= nil)
  if medal then item.MedalImg.color = Engine.Color.Parse(medal) end
  item.RankTxt.text = tostring(commander.rank)
  item.RankTxt.fontSize = commander.rank < 10000 and 36 or 28
  item.NameTxt.text = commander.name
  -- The player's row wraps the name over two lines; another's is cut.
  if commander.rank ~= Ranking.MY_RANK then Shorten(item.NameTxt, NAME_WIDTH) end
  item.AllianceTxt.text = commander.alliance
  if commander.rank == Ranking.MY_RANK then self:Centre(item) end
  item.PowerTxt.text = Look.Amount(commander.power)
  item.FaceImg:GetComponent(SpriteSet).index = commander.face
end

--- The player's row keeps its name, of one line or more, and its alliance together in its middle: the name's room is
--- for the longest, and a short name at its foot would leave the row's top empty.
function RankingPanel:Centre(item)
  local name, alliance = item.NameTxt.transform, item.AllianceTxt.transform
  item.rests = item.rests or { name = name.anchoredPosition, alliance = alliance.anchoredPosition }
  local lift = math.max(name.rect.height - item.NameTxt.preferredHeight, 0) / 2
  name.anchoredPosition = Engine.Vector2(item.rests.name.x, item.rests.name.y + lift)
  alliance.anchoredPosition = Engine.Vector2(item.rests.alliance.x, item.rests.alliance.y + lift)
end

function RankingPanel:Select(commander)
  self.controls.MeTxt.text = Language.Text("rank_line", commander.rank, commander.name, Look.Amount(commander.power))
  Shorten(self.controls.MeTxt, LINE_WIDTH)
end

function RankingPanel:OnTopBtnClick() self.list:JumpToIndex(0) end

--- Puts the player's row in the middle of the view.
function RankingPanel:OnMeBtnClick() self.list:JumpToIndex(Ranking.MY_RANK - 4) end

return RankingPanel
