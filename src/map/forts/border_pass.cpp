/*
 * Takes the forts through three rounds in order of Index, one fort a step, and finishes a round
 * before the next, which reads its results. Step may only be called until done() is true, since
 * the index would wrap below zero after that.
 */
#include "map/forts/border_pass.h"

namespace orbis {

BorderPass::BorderPass(std::vector<std::shared_ptr<Fort>> forts) : m_Forts(std::move(forts)) {
  std::erase(m_Forts, nullptr);
  std::stable_sort(m_Forts.begin(), m_Forts.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
  m_Reaches.reserve(m_Forts.size());
}

void BorderPass::Step(int radius, int tileLength) {
  const size_t count = m_Forts.size();
  const size_t step = m_Step++;
  if (step < count) {
    m_Forts[step]->GenerateOriginLines(radius, tileLength);
    // Territories that only touch share a line too.
    const Rect& range = m_Forts[step]->Range();
    m_Reaches.push_back(Rect::FromMinMax(range.min() - 0.5f, range.max() + 0.5f));
  } else if (step < 2 * count) {
    Fort& fort = *m_Forts[step - count];
    std::vector<Fort*> earlier = Neighbours(step - count);
    // A fort gives way only to those of a lower Index, whose own lines are finished by now.
    std::erase_if(earlier, [&](const Fort* other) { return other->Index >= fort.Index; });
    fort.GenerateSelfLines(earlier);
  } else {
    // With 3 forts, steps 6, 7 and 8 take the indices 2, 1 and 0.
    const size_t index = 3 * count - 1 - step;
    m_Forts[index]->GenerateMergedLines(Neighbours(index));
  }
}

std::vector<Fort*> BorderPass::Neighbours(size_t index) const {
  std::vector<Fort*> neighbours;
  for (size_t other = 0; other < m_Reaches.size(); ++other) {
    if (m_Reaches[other].Overlaps(m_Reaches[index]) && m_Forts[other] != m_Forts[index]) {
      neighbours.push_back(m_Forts[other].get());
    }
  }
  return neighbours;
}

}  // namespace orbis
