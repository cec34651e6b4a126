#pragma once

#include <functional>

#include "core/content/update/request_table.h"
#include "engine/base/files.h"
#include "engine/scene/routine.h"

namespace orbis {

class ZipReader;

/// Writes each file of the zip below `folder`, over what is there, and calls `onFile` after each. Throws before it
/// writes anything if a name leaves the folder. An entry that is a link becomes a plain file.
void ExtractAll(const ZipReader& zip, const Path& folder, const std::string& password = {},
                const std::function<void()>& onFile = {});

/// Extracts the table's "zipfile" on a worker, provided that its SHA-256 is the table's "sha256". A zip with another
/// digest is deleted.
Routine CoExtractZip(Path zipDir, Path folder, RequestTable table);

}  // namespace orbis
