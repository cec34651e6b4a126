-- The messages of server/messages.proto: each one's id, and its schema as Protobuf.lua reads it.
local Stock = {
  { 1, "resource", "string" },
  { 2, "amount", "int64" },
}

local Alliance = {
  { 1, "id", "string" },
  { 2, "name", "string" },
  { 3, "color", "string" },
}

local Fort = {
  { 1, "rid", "string" },
  { 2, "alliance", "string" },
  { 3, "index", "int32" },
  { 4, "x", "int32" },
  { 5, "z", "int32" },
  { 6, "name", "string" },
}

local March = {
  { 1, "fromRid", "string" },
  { 2, "toRid", "string" },
  { 3, "alliance", "string" },
}

local Festival = {
  { 1, "fortRid", "string" },
  { 2, "endTime", "int64" },
}

return {
  LoginRequest = {
    id = 1,
    { 1, "account", "string" },
    { 2, "contentVersion", "string" },
  },
  LoginReply = {
    id = 2,
    { 1, "refusal", "string" },
    { 2, "playerId", "int64" },
    { 3, "name", "string" },
    { 4, "level", "int32" },
    { 5, "stocks", Stock, repeated = true },
    { 6, "address", "string" },
    { 7, "serverTimeMs", "int64" },
  },
  Heartbeat = {
    id = 3,
    { 1, "serverTimeMs", "int64" },
  },
  WorldRequest = {
    id = 20,
  },
  WorldReply = {
    id = 21,
    { 1, "alliances", Alliance, repeated = true },
    { 2, "forts", Fort, repeated = true },
    { 3, "marches", March, repeated = true },
    { 4, "festival", Festival },
  },
}
