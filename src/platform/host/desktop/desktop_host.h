#pragma once

#include "platform/host/platform_host.h"

namespace orbis {

/// The host of a Linux desktop. It reports the real machine, and has no Play services, store, push service or outside
/// SDK: requests to those fail, and it never makes up a sign-in, a purchase or a token.
PlatformHost MakeDesktopHost();

}  // namespace orbis
