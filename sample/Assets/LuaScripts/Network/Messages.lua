-- The messages of server/messages.proto: each one's id, and its schema as Protobuf.lua reads it.
local Stock = {
  { 1, "resource", "string" },
  { 2, "amount", "int64" },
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
  },
  Heartbeat = {
    id = 3,
    { 1, "serverTimeMs", "int64" },
  },
}
