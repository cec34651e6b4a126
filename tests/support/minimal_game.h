#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orbis {

inline constexpr std::string_view kTestSaveFileKey = "0123456789abcdef0123456789abcdef";

/// The least that starts, by path from the data folder: the root's scenes, its settings, the sample's `CoController`,
/// and a `LogicMain` whose functions do nothing. At every start, "LuaScripts/Test.lua" then runs and may replace them.
/// Scripts have the globals `root`, `notes` and `note(...)`, which adds its arguments to `notes` as one text.
std::map<std::string, std::string> MinimalGame();

}  // namespace orbis
