/*
 * Runs both translators against a local HTTP server and checks the requests they send and the
 * texts they hand to TranslateHelper.FinishTranslate. Pushed texts wait in a pool until a frame
 * whose number is a multiple of 30 starts the work, and are then asked for one after the other.
 */
#include "platform/platform_fixture.h"
#include "platform/translation/translators.h"
#include "support/test_http_server.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBaiduPath = "/api/trans/vip/translate";
constexpr const char* kGooglePath = "/language/translate/v2";

class TranslationThread : public PlatformTest {
 protected:
  // The server's address goes into the settings, so the server has to exist before Launch; as a
  // member it does.
  TranslationThread() {
    Answer(kBaiduPath, R"({"trans_result": [{"dst": "bonjour"}]})");
    Answer(kGooglePath, R"({"data": {"translations": [{"translatedText": "hallo"}]}})");
    Launch(
        fmt::format("BaiduTranslateAddress = '{0}'\nBaiduAppId = '17'\nBaiduSecretKey = 'SECRET'\n"
                    "GoogleTranslateAddress = '{0}'\nGoogleTranslateKey = 'SECRET'",
                    server.Url()));
    Lua("TranslateHelper = { FinishTranslate = Hear('done') }");
  }

  void Answer(const char* path, std::string body, int status = 200) {
    ServedAnswer answer;
    answer.body = std::move(body);
    answer.status = status;
    server.Answer(path, answer);
  }

  // The pool also empties when answers are bad, so this ends in either case. Heard then steps one
  // more frame.
  Texts Finish(const TranslatorBase& translator) {
    StepUntil([&] { return translator.TranslatingPool.empty(); });
    return Heard();
  }

  void StepUntilBusy(const TranslatorBase& translator) {
    StepUntil([&] { return !translator.TranslatingContent.empty(); });
    EXPECT_EQ(engine().clock().frameCount() % 30, 0);
  }

  TestHttpServer server;
};

TEST_F(TranslationThread, BaiduRequestsAreSignedOverTheTextWithoutMarkers) {
  Lua("TranslatorBaidu.Instance:PushContent('a[3] & é', 'FR')");
  // Stops one frame short of a multiple of 30: from frame 5 it steps 24 to reach 29. The clock is
  // then set for the very frame that sends, and 1000.2505 seconds give the salt 250, the
  // milliseconds.
  Step(29 - static_cast<int>(engine().clock().frameCount() % 30));
  clock->SetUtc(1000.2505);
  Step(1, 0);
  EXPECT_THAT(Finish(TranslatorBaidu::Instance()), ElementsAre("done a[3] & é bonjour"));
  // The signature is by md5sum.
  EXPECT_EQ(server.requests().at(0).target,
            std::string(kBaiduPath) +
                "?q=a%20%26%20%C3%A9&from=en&to=fr&appid=17&salt=250&sign=27d61f7e2edf599666eb26832e66c441");
}

TEST_F(TranslationThread, GoogleTranslatesThePoolIntoTheLastLanguage) {
  // The repeated "one", the bare marker and the empty text are dropped along with their "it". The
  // last language kept is then the empty one of "two", which means en, and it applies to "one" as
  // well in place of fr.
  Lua(R"(for _, push in ipairs({ { "one", "fr" }, { "two", "" }, { "one", "it" }, { "[3]", "it" }, { "", "it" } }) do
           TranslatorGoogle.Instance:PushContent(unpack(push))
         end)");
  StepUntilBusy(TranslatorGoogle::Instance());
  // A text pushed during the work is not taken.
  Lua("TranslatorGoogle.Instance:PushContent('while busy', 'it')");
  EXPECT_THAT(Finish(TranslatorGoogle::Instance()), ElementsAre("done one hallo", "done two hallo"));

  const ServedRequest first = server.requests().at(0);
  EXPECT_EQ(first.target, std::string(kGooglePath) + "?key=SECRET&q=one&target=en&format=text");
  EXPECT_EQ(FindHeader(first.headers, "authority"), "127.0.0.1");
  EXPECT_EQ(FindHeader(first.headers, "accept-language"), "zh-CN,zh;q=0.9");
}

TEST_F(TranslationThread, ABadAnswerDeliversNothingAndFreesTheTranslator) {
  const std::pair<std::string, int> answers[] = {
      {"<html>", 200},
      {R"({"trans_result": [], "data": {"translations": 3}})", 200},
      {R"({"trans_result": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}", 200},
      {R"({"trans_result": [{"dst": "x"}], "error": "the key SECRET is suspended"})", 403}};
  for (const auto& [body, status] : answers) {
    Answer(kBaiduPath, body, status);
    Answer(kGooglePath, body, status);
    Lua("TranslatorBaidu.Instance:PushContent('hi', 'de'); TranslatorGoogle.Instance:PushContent('hi', 'de')");
    EXPECT_THAT(Finish(TranslatorBaidu::Instance()), IsEmpty());
    EXPECT_THAT(Finish(TranslatorGoogle::Instance()), IsEmpty());
  }
  // Four rounds for two translators make eight requests, so a failure is not tried again.
  EXPECT_EQ(server.requests().size(), 8u);
}

TEST_F(TranslationThread, AnAnswerBelongsOnlyToTheTextThatItWasAskedFor) {
  TranslatorBase& translator = TranslatorGoogle::Instance();
  for (const char* text : {"cleared", "second", "third"}) translator.PushContent(text, "de");
  StepUntilBusy(translator);
  while (server.requests().empty()) std::this_thread::yield();
  // The first request has arrived by now, so "hallo" can only belong to "cleared", and neither may
  // be heard. ClearContent drops the text being translated, while those waiting go on.
  Answer(kGooglePath, R"({"data": {"translations": [{"translatedText": "later"}]}})");
  Lua(R"(
    TranslatorGoogle.Instance:ClearContent()
    function TranslateHelper.FinishTranslate(...)
      Hear("done")(...)
      TranslatorGoogle.Instance:ClearContent()
    end)");
  EXPECT_THAT(Finish(translator), ElementsAre("done second later", "done third later"));

  RestartGame();
  Lua("TranslateHelper = { FinishTranslate = Hear('anew') }; TranslatorGoogle.Instance:PushContent('fourth', 'de')");
  EXPECT_THAT(Finish(translator), ElementsAre("anew fourth later"));
}

}  // namespace
}  // namespace orbis
