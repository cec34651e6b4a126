local const        = _G.Database.const
local skill = {
    --主动者行动开始
    [const.TRI_ACTION_BEGIN_NEW]={
        playAnimationAction={
            {
                startTime = 0,
                duration = 700,
                animationName = 'Attack',
                resetActionTo0 = true,
                setNormalTo = 1,
            },
        },
        playSkillNameTips={
            {
                startTime = 0,
                duration = 900,
                assetBundlePath = 'BattleEffectName',
                tipsParent = 'ActionHero|head',
                localizationID = 'skill_1001',
                tipsColor = '#ffe9a0',
            },
        },
    },
    --被动者开始生效
    [const.TRI_SKILL_BEFORE_EFFECT_NEW]={
        playAnimationAction={
            {
                startTime = 250,
                duration = 350,
                animationName = 'Hit',
                resetActionTo0 = true,
                setNormalTo = 1,
            },
        },
        playEffectsAction={
            {
                startTime = 250,
                duration = 700,
                assetBundlePath = 'effects/Slash',
                effectParent = 'ActionHero|hit',
                effectReferTo = 'ActionHero|hit',
                effectRotateTo = '',
                ignoreBlackScreen = true,
            },
        },
        playDmageTipsAction={
            {
                startTime = 250,
                duration = 300,
                times = 1,
            },
        },
    },
}
return skill
