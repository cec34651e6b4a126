#include "platform/host/desktop/desktop_device.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace orbis {
namespace {

TEST(DesktopDevice, LocalesNameTheirLanguage) {
  const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "Portuguese"},
                                                       {"he_IL", "Hebrew"},
                                                       {"sr_RS@latin", "SerboCroatian"},
                                                       {"zh_CN.UTF-8", "ChineseSimplified"},
                                                       {"zh", "Chinese"},
                                                       {"zh-Hant-TW", "ChineseTraditional"},
                                                       {"C.UTF-8", "Unknown"},
                                                       {"", "Unknown"}};
  for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageName(LanguageOfLocale(locale)), name) << locale;
}

TEST(DesktopDevice, ReadsTheNetworkAndTheMachineIdFromTheSystem) {
  const TempFolder folder;
  const Path& root = folder.path();
  const DesktopDevice device(root);
  EXPECT_TRUE(device.networkInterfaces().empty());

  const std::string localRoute = "eth0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n";
  const std::string defaultRoute = "\t00000000\t010011AC\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
  SafeWrite(root / "proc/net/route", localRoute);
  EXPECT_EQ(device.reachability(), NetworkReachability::NotReachable);
  SafeWrite(root / "proc/net/route", localRoute + "eth0" + defaultRoute);
  EXPECT_EQ(device.reachability(), NetworkReachability::LocalAreaNetwork);
  SafeWrite(root / "proc/net/route", "wwan0" + defaultRoute);
  EXPECT_EQ(device.reachability(), NetworkReachability::CarrierNetwork);

  SafeWrite(root / "sys/class/net/eth0/ifindex", "10\n");
  SafeWrite(root / "sys/class/net/eth0/address", "02:42:ac:11:00:0f\n");
  SafeWrite(root / "sys/class/net/lo/ifindex", "2\n");
  SafeWrite(root / "sys/class/net/lo/address", "00:00:00:00:00:00\n");
  const auto interfaces = device.networkInterfaces();
  ASSERT_EQ(interfaces.size(), 2u);
  EXPECT_EQ(interfaces[0].description, "lo");
  EXPECT_TRUE(interfaces[0].physicalAddress.empty());
  EXPECT_THAT(interfaces[1].physicalAddress, testing::ElementsAre(2, 0x42, 0xac, 0x11, 0, 0x0f));

  SafeWrite(root / "etc/machine-id", "");
  SafeWrite(root / "var/lib/dbus/machine-id", "abc123\n");
  EXPECT_EQ(device.machineId(), "abc123");
}

}  // namespace
}  // namespace orbis
