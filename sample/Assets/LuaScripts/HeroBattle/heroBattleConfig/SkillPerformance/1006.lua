local const        = _G.Database.const
local skill = {
    --主动者行动开始
    [const.TRI_ACTION_BEGIN_NEW]={
        playPauseAction={
            {
                startTime = 0,
                duration = 100,
            },
        },
        playAnimationAction={
            {
                startTime = 0,
                duration = 1200,
                animationName = 'Cast',
                resetActionTo0 = true,
                setNormalTo = 1,
            },
        },
        playSkillNameTips={
            {
                startTime = 60,
                duration = 900,
                assetBundlePath = 'BattleEffectName',
                tipsParent = 'ActionHero|head',
                localizationID = 'skill_1006',
                tipsColor = '#ffe9a0',
            },
        },
        playOutLineAction={
            {
                startTime = 0,
                duration = 1000,
                outlineColor = 'white',
            },
        },
        playEffectsAction={
            {
                startTime = 0,
                duration = 1400,
                assetBundlePath = 'effects/Aura',
                effectParent = 'ActionHero|feet',
                effectReferTo = 'ActionHero|feet',
                effectRotateTo = '',
                ignoreBlackScreen = true,
            },
        },
    },
    --被动者开始生效
    [const.TRI_SKILL_BEFORE_EFFECT_NEW]={
        playEffectsAction={
            {
                startTime = 350,
                duration = 550,
                assetBundlePath = 'effects/Meteor',
                effectParent = 'Global|Battle',
                effectReferTo = 'ActionHeroTeam|sky',
                effectRotateTo = '',
                ignoreBlackScreen = true,
                moveArgs = {
                    moveTarget = 'ActionHero|hit',
                    flyTime = 500,
                },
            },
            {
                startTime = 900,
                duration = 700,
                assetBundlePath = 'effects/Blast',
                effectParent = 'ActionHero|hit',
                effectReferTo = 'ActionHero|hit',
                effectRotateTo = '',
                ignoreBlackScreen = true,
            },
        },
        playAnimationAction={
            {
                startTime = 900,
                duration = 350,
                animationName = 'Hit',
                resetActionTo0 = true,
                setNormalTo = 1,
            },
        },
        playDmageTipsAction={
            {
                startTime = 900,
                duration = 250,
                times = 2,
            },
        },
    },
}
return skill
