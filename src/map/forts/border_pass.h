#pragma once

#include <memory>
#include <vector>

#include "map/forts/fort.h"

namespace orbis {

/// Works out all borders of a list of forts in small steps: every square, then every own border, then every merged one.
class BorderPass {
 public:
  /// Empty entries are left out.
  explicit BorderPass(std::vector<std::shared_ptr<Fort>> forts);

  /// In order of `Index`.
  const std::vector<std::shared_ptr<Fort>>& forts() const { return m_Forts; }
  bool done() const { return m_Step == 3 * m_Forts.size(); }
  /// Does one of the three things for one fort.
  void Step(int radius, int tileLength);

 private:
  /// The other forts whose territories meet that of the one at `index`; no others can change its borders.
  std::vector<Fort*> Neighbours(size_t index) const;

  std::vector<std::shared_ptr<Fort>> m_Forts;
  /// Side by side and slightly widened, so that looking through a thousand costs less than comparing one pair of
  /// borders.
  std::vector<Rect> m_Reaches;
  size_t m_Step = 0;
};

}  // namespace orbis
