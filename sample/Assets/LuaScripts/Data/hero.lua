-- The heroes of the game.
return {
  { hero_name = "Knight", hero_type = 1001 },
  { hero_name = "Archer", hero_type = 1002 },
  { hero_name = "Mage", hero_type = 1003 },
}
