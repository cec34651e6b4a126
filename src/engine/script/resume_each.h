#pragma once

#include <vector>

#include "engine/script/lua_value.h"

namespace orbis {

/// Resumes coroutines of one state in order, for much less than a `Resume` each, and keeps only those that yield again.
/// An error in one is reported. Nothing else may change the list meanwhile. `before`, if given, hears of each just
/// before its resume.
void ResumeEach(std::vector<LuaThreadRef>& threads, void (*before)(const LuaThreadRef& thread) = nullptr);

}  // namespace orbis
