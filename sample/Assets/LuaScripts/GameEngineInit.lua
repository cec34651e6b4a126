-- The first file that the framework runs, at every start and restart. It only defines things: the game begins when
-- the framework calls LogicMain.StartGame.

-- The framework finds these by their global names.
CoController = require("CoController")
LogicMain = require("LogicMain")
-- The battle test scene's battles.
HeroBattlePlayer = require("HeroBattle.HeroBattlePlayer")

-- The features of the game, in the order in which they start. LogicMain.lua says what a feature may define.
LogicMain.AddFeatures({
  "Features.Splash",
  "Features.ContentUpdate",
  "Features.Profile",
  "Features.Stage",
  "Features.Platform",
  "Features.Shop",
  "Features.Title",
  "Features.Login",
  "Features.Hud",
  "Features.Village",
  "Features.VillageLife",
  "Features.Festival",
  "Features.Settings",
  "Features.Mail",
  "Features.Battle",
  "Features.Ranking",
  "Features.Bag",
  "Features.Chat",
  "Features.WorldMap",
  "Features.Battles",
})
