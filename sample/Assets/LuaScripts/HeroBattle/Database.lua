-- The constants that skill files name their triggers by: `[const.TRI_ACTION_BEGIN_NEW]` is what the caster plays,
-- `[const.TRI_SKILL_BEFORE_EFFECT_NEW]` what each target plays.
_G.Database = _G.Database or {}
_G.Database.const = {
  TRI_ACTION_BEGIN_NEW = 1,
  TRI_SKILL_BEFORE_EFFECT_NEW = 2,
}
return _G.Database
