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
                localizationID = 'skill_1002',
                tipsColor = '#ffe9a0',
            },
        },
        playEffectsAction={
            {
                startTime = 250,
                duration = 600,
                assetBundlePath = 'effects/Fireball',
                effectParent = 'Global|Battle',
                effectReferTo = 'ActionHero|fire',
                effectRotateTo = '',
                ignoreBlackScreen = true,
                moveArgs = {
                    moveTarget = 'RelatedHero|hit',
                    flyTime = 550,
                },
            },
        },
    },
    --被动者开始生效
    [const.TRI_SKILL_BEFORE_EFFECT_NEW]={
        playAnimationAction={
            {
                startTime = 800,
                duration = 350,
                animationName = 'Hit',
                resetActionTo0 = true,
                setNormalTo = 1,
            },
        },
        playEffectsAction={
            {
                startTime = 800,
                duration = 700,
                assetBundlePath = 'effects/Blast',
                effectParent = 'ActionHero|hit',
                effectReferTo = 'ActionHero|hit',
                effectRotateTo = '',
                ignoreBlackScreen = true,
            },
        },
        playDmageTipsAction={
            {
                startTime = 800,
                duration = 300,
                times = 1,
            },
        },
    },
}
return skill
