-- Which child of a hero's model each alias of a node names; heroes without their own table use the default one.
BattleHeroNodeConfig = {
  defaultNodeConfig = { hit = "node_hit", fire = "node_fire", head = "node_head", foot = "node_foot" },
}
