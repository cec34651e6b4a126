/*
 * Describes a desktop machine from its locale variables and from the kernel's and system's files,
 * which are looked up below a root folder. A file that cannot be read counts as empty, so each
 * question falls through to its next source or to a neutral answer instead of throwing.
 */
#include "platform/host/desktop/desktop_device.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/base/text.h"

namespace orbis {
namespace {

/// Empty for a file that is missing, as many of the kernel's are in a container.
std::vector<std::string> ReadLines(const Path& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::string FirstLine(const Path& path) {
  const auto lines = ReadLines(path);
  return lines.empty() ? "" : lines.front();
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  return {std::istream_iterator<std::string>(stream), {}};
}

/// From "02:42:ac:11:00:02". The zeros of a loopback or a tunnel count as no address.
std::vector<uint8_t> ParseAddress(std::string_view text) {
  std::vector<uint8_t> address;
  // An empty text ends here too, so an interface without an address file gets no bytes.
  if (text.find_first_not_of("0:") == std::string_view::npos) return address;
  for (const std::string_view digits : Split(text, ':')) {
    // The new byte starts at zero and is filled in place: "ac" gives 172, and digits that cannot
    // be read leave the zero.
    std::from_chars(digits.data(), digits.data() + digits.size(), address.emplace_back(), 16);
  }
  return address;
}

std::string DefaultRouteInterface(const Path& root) {
  for (const std::string& line : ReadLines(root / "proc/net/route")) {
    const auto words = Words(line);
    // Columns 1 and 7 are destination and mask; both zero means a route that matches every
    // address. The heading line fails this test by itself.
    if (words.size() >= 8 && words[1] == "00000000" && words[7] == "00000000") return words[0];
  }
  // Asked only when IPv4 has no default route. Column 1 is the prefix length, so "00" marks a
  // default route, and column 9 is the interface.
  for (const std::string& line : ReadLines(root / "proc/net/ipv6_route")) {
    const auto words = Words(line);
    // The kernel keeps a default route to the loopback, which only refuses.
    if (words.size() == 10 && words[1] == "00" && words[9] != "lo") return words[9];
  }
  return "";
}

}  // namespace

SystemLanguage DesktopDevice::language() const {
  // The first variable that is set and not empty decides: with LC_ALL empty and LANG
  // "de_DE.UTF-8", the latter is used.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

NetworkReachability DesktopDevice::reachability() const {
  const std::string name = DefaultRouteInterface(m_Root);
  if (name.empty()) return NetworkReachability::NotReachable;
  // "wwan0" counts as a carrier network, while "wlan0" and "eth0" are local ones. Only the route
  // is looked at; nothing is sent to test it.
  return name.starts_with("ww") ? NetworkReachability::CarrierNetwork : NetworkReachability::LocalAreaNetwork;
}

std::vector<NetworkInterface> DesktopDevice::networkInterfaces() const {
  // A folder is listed in no fixed order, so the interfaces are sorted by the kernel's index;
  // callers that take the first match then get a steady answer. Equal indexes, such as the 0 of an
  // unreadable file, are all kept.
  std::multimap<int, NetworkInterface> byIndex;
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(m_Root / "sys/class/net", unreadable)) {
    const Path& folder = entry.path();
    byIndex.emplace(std::atoi(FirstLine(folder / "ifindex").c_str()),
                    NetworkInterface{folder.filename().string(), ParseAddress(FirstLine(folder / "address"))});
  }
  std::vector<NetworkInterface> interfaces;
  for (auto& entry : byIndex) interfaces.push_back(std::move(entry.second));
  return interfaces;
}

bool DesktopDevice::isDevelopmentBuild() const {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::string DesktopDevice::machineId() const {
  // The host name serves only when neither id file has a first line; ids derived from it change
  // when the machine is renamed.
  for (const char* file : {"etc/machine-id", "var/lib/dbus/machine-id", "proc/sys/kernel/hostname"}) {
    if (std::string id = FirstLine(m_Root / file); !id.empty()) return id;
  }
  return std::to_string(gethostid());
}

}  // namespace orbis
