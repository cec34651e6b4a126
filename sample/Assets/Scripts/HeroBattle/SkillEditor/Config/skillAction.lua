-- The kinds of presentation, by the key that the skill files use.
return {
  playRotationAction = "转向",
  playAnimationAction = "播放动画",
  playEffectsAction = "播放特效",
  playAudioAction = "播放音效",
  playDmageTipsAction = "伤害数字",
  playActiveAction = "显隐节点",
  playPauseAction = "暂停",
  playSkillNameTips = "技能名",
  playValueChangeTipsAction = "属性变化",
  playShakeAction = "震屏",
  playTimeLineAction = "屏幕时间轴",
  playOutLineAction = "描边",
}
