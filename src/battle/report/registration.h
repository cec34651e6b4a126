/*
 * Declares the call that registers the battle report's types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterBattleReportTypes(TypeRegistry& types);

}  // namespace orbis
