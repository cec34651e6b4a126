#include "battle/timeline/event_clips/hit_pieces.h"

#include "engine/base/random.h"

namespace orbis {
namespace {

constexpr int kMostPieces = 1000;
constexpr float kFirstPieceTime = -0.000001f;
constexpr float kPiecesSpan = 0.99f;

}  // namespace

std::vector<HitPiece> SplitHit(int value, int count, Random& random) {
  count = std::clamp(count, 1, kMostPieces);
  const int share = TruncateToInt(static_cast<float>(value) / count);
  const int leeway = TruncateToInt(share * 0.1f);

  std::vector<HitPiece> pieces;
  HitPiece rest{kFirstPieceTime, value};
  for (int piece = 1; piece < count; ++piece) {
    const int further = random.Range(0, 2 * std::abs(leeway));
    const int drawn = share - leeway + (value < 0 ? -further : further);
    pieces.push_back({rest.time, drawn});
    rest.time += kPiecesSpan / (count - 1);
    rest.value -= drawn;
  }
  pieces.push_back(rest);
  return pieces;
}

}  // namespace orbis
