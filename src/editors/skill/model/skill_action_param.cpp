/*
 * Gives the parameter kinds their shared services: loading a battle sound by name, and the start
 * and duration fields that begin a kind's group.
 */
#include "editors/skill/model/skill_action_param.h"

#include "core/content/resource_controller.h"
#include "engine/audio/audio_clip.h"

namespace orbis {

Ref<AudioClip> SkillActionParam::LoadAudioClip(std::string_view clipName) {
  return clipName.empty() ? nullptr : ResourceController::Load<AudioClip>("music/battle", clipName);
}

FieldGroup SkillActionParam::TimesAnd(std::vector<ParamField> more) {
  const auto time = [](const ConfigKey<int>& key, int& value, std::string_view control) {
    return ParamField{.key = key, .value = &value, .control = control, .refusal = "请输入数字", .quiet = true};
  };
  // The fields point at this object's own StartTime and Duration, so the group must not outlive
  // it.
  more.insert(more.begin(), {time(CommonConfig::startTime, StartTime, "CommonStart/StartTimeInput"),
                             time(CommonConfig::duration, Duration, "CommonDuration/DurationInput")});
  return {std::move(more)};
}

}  // namespace orbis
