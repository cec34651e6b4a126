#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Bytes travel as std::string throughout, which is also what they are in Lua. Every failure is an Error with the path.
namespace orbis {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

/// Replaces the file so that, whenever the process or the power dies, it holds either the old bytes or the new.
/// Missing folders are created.
void SafeWrite(const Path& path, std::string_view bytes);

/// Whether a file is what an interrupted `SafeWrite` left behind; listings pass over these.
bool IsUnfinishedWrite(const Path& path);

/// `root / relative`, for a path that comes from outside: throws if it is rooted or has a ".." step.
Path PathInside(const Path& root, std::string_view relative);

}  // namespace orbis
