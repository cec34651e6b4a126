local const        = _G.Database.const
local skill = {
    --主动者行动开始
    [const.TRI_ACTION_BEGIN_NEW]={
        playAnimationAction={
            {
                startTime = 0,
                duration = 500,
                animationName = 'Attack',
                resetActionTo0 = true,
                setNormalTo = 1,
            },
        },
        playShakeAction={
            {
                startTime = 200,
                duration = 300,
                strength = 0.2,
                vibrato = 30,
            },
        },
    },
    --被动者开始生效
    [const.TRI_SKILL_BEFORE_EFFECT_NEW]={
        playDmageTipsAction={
            {
                startTime = 0,
                duration = 300,
                times = 3,
            },
        },
    },
}
return skill
