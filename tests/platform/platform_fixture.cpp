#include "platform/platform_fixture.h"

#include "core/log/log.h"
#include "engine/assets/build_settings.h"

namespace orbis {

PlatformTest::PlatformTest() {
  phone->Answer("is64BitImpl", true);
  phone->Answer("checkPlayServices", true);
  engine().services().Provide<PlatformHost>(std::make_shared<PlatformHost>(phone->MakeHost()));
  // The log files are searched as well as the console, and this line shows that they were written and found.
  Log::PrepareLogSystem();
  Log::Info("the phone is ready");
}

PlatformTest::~PlatformTest() {
  StopEngine();
  EXPECT_EQ(phone->liveHandles, 0);
  EXPECT_THAT(console.lines(), testing::Each(testing::Not(testing::HasSubstr("SECRET"))));

  std::string logged;
  for (const auto& file : std::filesystem::directory_iterator(folder / "Persistent/log")) logged += ReadFile(file);
  EXPECT_THAT(logged, testing::HasSubstr("the phone is ready"));
  EXPECT_THAT(logged, testing::Not(testing::HasSubstr("SECRET")));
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
