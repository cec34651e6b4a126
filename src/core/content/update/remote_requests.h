#pragma once

#include "core/content/update/request_table.h"

// Small questions to the update server. Each reads the table's "url".
namespace orbis {

/// Stores the body under "result", also that of an error page.
void RequestRemoteText(const RequestTable& table);
/// Stores the length that the server announces under "size", and 1 under "count".
void RequestRemoteFileSize(const RequestTable& table);

}  // namespace orbis
