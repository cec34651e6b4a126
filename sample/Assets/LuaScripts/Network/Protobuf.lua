-- Tables to Protocol Buffers bodies and back, by a schema: a list of { number, name, kind, repeated = true or nil }.
-- A kind is one of the names below, or the schema of an inner message.
local Protobuf = {}

local VARINT, FIXED64, DELIMITED, FIXED32 = 0, 1, 2, 5

local function Scalar(name, wire, default)
  return {
    wire = wire, default = default,
    Size = NetStreamTools["Compute" .. name .. "Size"], write = "Write" .. name, read = "Read" .. name,
  }
end

local SCALARS = {
  int32 = Scalar("Int32", VARINT, 0),
  int64 = Scalar("Int64", VARINT, 0),
  uint32 = Scalar("UInt32", VARINT, 0),
  enum = Scalar("Enum", VARINT, 0),
  bool = Scalar("Bool", VARINT, false),
  float = Scalar("Float", FIXED32, 0),
  double = Scalar("Double", FIXED64, 0),
  string = Scalar("String", DELIMITED, ""),
}

--- Calls `visit(tag, scalar, value)` for each value of a message. An inner message is given as a string of bytes.
local function ForEachValue(schema, message, visit)
  for _, field in ipairs(schema) do
    local number, name, kind = unpack(field)
    local scalar = SCALARS[kind] or SCALARS.string
    for _, value in ipairs(field.repeated and (message[name] or {}) or { message[name] }) do
      if not SCALARS[kind] then value = Protobuf.Encode(kind, value).buffer end
      visit(number * 8 + scalar.wire, scalar, value)
    end
  end
end

--- Returns a NetContent that is exactly as long as the body.
function Protobuf.Encode(schema, message)
  local size, writes = 0, {}
  ForEachValue(schema, message, function(tag, scalar, value)
    size = size + NetStreamTools.ComputeRawVarint32Size(tag) + scalar.Size(value)
    table.insert(writes, { tag = tag, method = scalar.write, value = value })
  end)

  local content = NetContent()
  content:SetBuffer(size)
  content:InitOutputStream()
  for _, write in ipairs(writes) do
    content:WriteTag(write.tag)
    content[write.method](content, write.value)
  end
  return content
end

local ReadMessage

--- Adds what follows a tag to `values`: one value, or a packed run of them.
local function ReadValues(content, kind, wire, values)
  local scalar = SCALARS[kind]
  if scalar and wire == scalar.wire then
    table.insert(values, content[scalar.read](content))
    return
  end
  assert(wire == DELIMITED, "a field has the wrong wire type")
  local outerLimit = content:PushLimit(content:ReadLength())
  if scalar then
    while not content.ReachedLimit do table.insert(values, content[scalar.read](content)) end
  else
    table.insert(values, ReadMessage(content, kind))
  end
  content:PopLimit(outerLimit)
end

function ReadMessage(content, schema)
  local kinds, values = {}, {}
  for _, field in ipairs(schema) do
    kinds[field[1]], values[field[1]] = field[3], {}
  end

  while content:ReadTag() ~= 0 do
    local number, wire = math.floor(content.LastTag / 8), content.LastTag % 8
    if kinds[number] then ReadValues(content, kinds[number], wire, values[number]) else content:SkipLastField() end
  end

  local message = {}
  for _, field in ipairs(schema) do
    local number, name, kind = unpack(field)
    local found = values[number]
    message[name] = field.repeated and found or found[#found]
    if message[name] == nil and SCALARS[kind] then message[name] = SCALARS[kind].default end
  end
  return message
end

--- Reads the rest of a NetBuffer. Fields that the schema lacks are skipped, and absent ones get their defaults.
function Protobuf.Decode(schema, buffer)
  local content = NetContent()
  content:CopyFromOffset(buffer)
  content:InitInputStream()
  return ReadMessage(content, schema)
end

return Protobuf
