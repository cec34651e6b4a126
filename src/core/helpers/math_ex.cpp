/*
 * Draws one integer and compares it inclusively: `RandomHit(0, 4)` hits on 0 alone.
 */
#include "core/helpers/math_ex.h"

#include "engine/scene/engine.h"

namespace orbis {

bool MathEx::RandomHit(int point, int range) { return Engine::current().random().Range(0, range) <= point; }

}  // namespace orbis
