#include "platform/platform_fixture.h"

#include "engine/assets/build_settings.h"

namespace orbis {

PlatformTest::PlatformTest() {
  phone->Answer("is64BitImpl", true);
  phone->Answer("checkPlayServices", true);
  engine().services().Provide<PlatformHost>(std::make_shared<PlatformHost>(phone->MakeHost()));
}

PlatformTest::~PlatformTest() {
  StopEngine();
  EXPECT_EQ(phone->liveHandles, 0);
  EXPECT_THAT(console.lines(), testing::Each(testing::Not(testing::HasSubstr("SECRET"))));
}

PlatformTest::Texts PlatformTest::Launch(std::string_view buildSettings) {
  engine().services().Provide<BuildSettings>(std::make_shared<BuildSettings>(buildSettings));
  Boot(R"(
    SDK = VantorSDK
    function Hear(name)
      return function(...) note(table.concat({ name, ... }, " ")) end
    end)");
  TakeNotes();
  return phone->TakeCalls();
}

PlatformTest::Texts PlatformTest::CallsOf(std::string_view script) {
  phone->TakeCalls();
  Lua(script);
  return phone->TakeCalls();
}

PlatformTest::Texts PlatformTest::Heard() {
  Step();
  return TakeNotes();
}

}  // namespace orbis
