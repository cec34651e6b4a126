/*
 * Runs a random series of reads, limit changes and offset moves on one message buffer made from
 * the fuzzer's input. The loop picks operations from a table until the input is used up. An
 * orbis::Error ends only the step that threw it, so later steps meet the buffer in whatever state
 * that step left.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include "engine/base/error.h"
#include "net/buffers/net_content.h"

namespace {

using orbis::NetContent;
using Step = void (*)(NetContent&, int argument);

constexpr Step kSteps[] = {
    [](NetContent& content, int) { content.ReadTag(); },
    [](NetContent& content, int) { content.SkipLastField(); },
    [](NetContent& content, int) { content.ReadInt32(); },
    [](NetContent& content, int) { content.ReadInt64(); },
    [](NetContent& content, int) { content.ReadFloat(); },
    [](NetContent& content, int) { content.ReadDouble(); },
    [](NetContent& content, int) { content.ReadString(); },
    [](NetContent& content, int) { content.PushLimit(content.ReadLength()); },
    [](NetContent& content, int) { content.ReadUInt16(); },
    [](NetContent& content, int) { content.CopyFromOffset(content); },
    [](NetContent& content, int) { content.InitInputStream(); },
    [](NetContent& content, int argument) { content.MaybeConsumeTag(argument); },
    [](NetContent& content, int argument) { content.PushLimit(argument); },
    [](NetContent& content, int argument) { content.PopLimit(argument); },
    [](NetContent& content, int argument) { content.offset = argument; },
};

}  // namespace

// A careless script reads a hostile message: any reader, in any order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  NetContent content(input.ConsumeRandomLengthString());
  content.InitInputStream();
  while (input.remaining_bytes() > 0) {
    const Step step = input.PickValueInArray(kSteps);
    try {
      // The first choice gives an argument from -128 to 127, which often falls near the ends of a
      // short message; the second reaches the far ends of int. Steps that ignore the argument
      // still use up input for it.
      step(content, input.ConsumeBool() ? input.ConsumeIntegral<int8_t>() : input.ConsumeIntegral<int>());
    } catch (const orbis::Error&) {
      // The script would see it, and may read on.
    }
  }
  return 0;
}
