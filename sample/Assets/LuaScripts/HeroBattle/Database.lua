-- The constants that skill files name their triggers by: `[const.TRI_ACTION_BEGIN_NEW]` is what the caster plays,
-- `[const.TRI_SKILL_BEFORE_EFFECT_NEW]` what each target plays. The skill editor offers the other three as well, with
-- these very numbers (its skillTrigger.lua), so that every file it saves also loads here.
_G.Database = _G.Database or {}
_G.Database.const = {
  TRI_ACTION_BEGIN_NEW = 101,
  TRI_SKILL_BEFORE_EFFECT_NEW = 102,
  TRI_SKILL_EFFECT_NEW = 103,
  TRI_HURT_NEW = 104,
  TRI_DEAD_NEW = 105,
}
return _G.Database
