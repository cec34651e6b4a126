local const        = _G.Database.const
local skill = {
    --主动者行动开始
    [const.TRI_ACTION_BEGIN_NEW]={
        playAnimationAction={
            {
                startTime = 0,
                duration = 600,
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
                localizationID = 'skill_1004',
                tipsColor = '#ffe9a0',
            },
        },
        playRotationAction={
            {
                startTime = 0,
                duration = 200,
                lookAtTR = 'RelatedHero|hit',
            },
            {
                startTime = 700,
                duration = 250,
                lookAtVector = {
                    x = 0,
                    y = 0,
                    z = 0,
                },
            },
        },
        playAudioAction={
            {
                startTime = 200,
                duration = 400,
                audioClipName = 'Twang',
            },
        },
        playEffectsAction={
            {
                startTime = 200,
                duration = 650,
                assetBundlePath = 'effects/Arrow',
                effectParent = 'Global|Battle',
                effectReferTo = 'ActionHero|fire',
                effectRotateTo = 'RelatedHero|hit',
                ignoreBlackScreen = true,
                bezierArgs = {
                    bezierTarget = 'RelatedHero|hit',
                    bezierPower = -2.5,
                    flyTime = 600,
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
