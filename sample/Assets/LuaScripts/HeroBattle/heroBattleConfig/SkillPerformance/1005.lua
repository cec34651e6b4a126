local const        = _G.Database.const
local skill = {
    --主动者行动开始
    [const.TRI_ACTION_BEGIN_NEW]={
        playAnimationAction={
            {
                startTime = 0,
                duration = 800,
                animationName = 'Cast',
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
                localizationID = 'skill_1005',
                tipsColor = '#ffe9a0',
            },
        },
    },
    --被动者开始生效
    [const.TRI_SKILL_BEFORE_EFFECT_NEW]={
        playEffectsAction={
            {
                startTime = 250,
                duration = 1200,
                assetBundlePath = 'effects/Heal',
                effectParent = 'ActionHero|feet',
                effectReferTo = 'ActionHero|feet',
                effectRotateTo = '',
                ignoreBlackScreen = true,
            },
        },
        playDmageTipsAction={
            {
                startTime = 450,
                duration = 300,
                times = 1,
            },
        },
    },
}
return skill
