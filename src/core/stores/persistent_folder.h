#pragma once

namespace orbis {

/// Deletes everything in the persistent folder, and keeps the folder.
void ClearPersistentFolder();

}  // namespace orbis
