-- The moments of a battle at which a skill can show something. The skill files name them through Database.const.
_G.Database = _G.Database or {}
_G.Database.const = _G.Database.const or {}
local const = _G.Database.const
const.TRI_ACTION_BEGIN_NEW = 101
const.TRI_SKILL_BEFORE_EFFECT_NEW = 102
const.TRI_SKILL_EFFECT_NEW = 103
const.TRI_HURT_NEW = 104
const.TRI_DEAD_NEW = 105
const.DEF = "DEF"
const.ATK = "ATK"

return {
  [101] = { toLuaKey = "const.TRI_ACTION_BEGIN_NEW", textInEditor = "主动者行动开始" },
  [102] = { toLuaKey = "const.TRI_SKILL_BEFORE_EFFECT_NEW", textInEditor = "被动者开始生效" },
  [103] = { toLuaKey = "const.TRI_SKILL_EFFECT_NEW", textInEditor = "技能生效" },
  [104] = { toLuaKey = "const.TRI_HURT_NEW", textInEditor = "受到伤害" },
  [105] = { toLuaKey = "const.TRI_DEAD_NEW", textInEditor = "死亡" },
}
