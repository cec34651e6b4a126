#pragma once

namespace orbis {

class TypeRegistry;

void RegisterBattleRecordTypes(TypeRegistry& types);

}  // namespace orbis
