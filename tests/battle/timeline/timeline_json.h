#pragma once

#include <fmt/format.h>

#include <string>

namespace orbis {

/// A clip whose asset is of the class `type`, with further `fields` as JSON members.
inline std::string ClipJson(double start, double duration, const std::string& type, const std::string& fields = "") {
  return fmt::format(R"({{"start": {}, "duration": {}, "asset": {{"type": "{}"{}{}}}}})", start, duration, type,
                     fields.empty() ? "" : ", ", fields);
}

/// A director that waits to be played, with one track "Main" of these clips.
inline std::string DirectorJson(const std::string& clips, const std::string& references = "") {
  return R"({"type": "PlayableDirector", "playOnAwake": false, "references": {)" + references + R"(}, "playableAsset":
    {"type": "TimelineAsset", "tracks": [{"type": "PlayableTrack", "name": "Main", "clips": [)" +
         clips + "]}]}}";
}

}  // namespace orbis
