#pragma once

#include "battle/timeline/references/reference_name.h"
#include "engine/base/console.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_builder.h"

// Values that are stored as JSON text. Each is registered for the kind of value that it is to hold.
namespace orbis {

/// An identity and a JSON text.
struct SerializationData {
  static void Describe(TypeBuilder<SerializationData>& type) {
    type.Stored("uuid", &SerializationData::uuid).Stored("data", &SerializationData::data).NotExported();
  }

  std::string uuid;
  std::string data;
};

class ISerializationNode {
 public:
  virtual const SerializationData& GetSerializationData() const = 0;
  virtual void SetSerializationData(const SerializationData& record) = 0;

 protected:
  ~ISerializationNode() = default;
};

/// One value, which is given its identity when it is first saved.
template <class T>
class SerializationNode final : public ISerializationNode {
 public:
  static void Describe(TypeBuilder<SerializationNode>& type) {
    type.Stored("_SerializationData", &SerializationNode::m_SerializationData)
        .Stored("_Data", &SerializationNode::m_Data)
        .BeforeWrite(&SerializationNode::WriteText)
        .AfterRead(&SerializationNode::ReadText)
        .NotExported();
  }

  /// Null where content says so.
  T* data() { return m_Data ? &*m_Data : nullptr; }

  const SerializationData& GetSerializationData() const override { return m_SerializationData; }
  /// Has no effect: the record is made from the value.
  void SetSerializationData(const SerializationData&) override {}

 private:
  void WriteText() {
    if (!m_Data) return;
    if (m_SerializationData.uuid.empty()) m_SerializationData.uuid = NewReferenceName();
    m_SerializationData.data = ToJson(*m_Data);
  }

  void ReadText() {
    if (!m_SerializationData.data.empty()) m_Data = FromJson<T>(m_SerializationData.data);
  }

  SerializationData m_SerializationData;
  std::optional<T> m_Data = T();
};

/// A list of values, one text each, which it writes to the console as it saves and loads them.
template <class T>
class ListTextSerializer {
 public:
  static void Describe(TypeBuilder<ListTextSerializer>& type) {
    type.Stored("listString", &ListTextSerializer::listString)
        .BeforeWrite(&ListTextSerializer::WriteTexts)
        .AfterRead(&ListTextSerializer::ReadTexts)
        .NotExported();
  }

  std::vector<std::string> listString;
  /// While there is none, saving leaves the texts as they are.
  std::optional<std::vector<T>> listData;

 private:
  void WriteTexts() {
    Console::Info("serialize" + ToJson(listData));
    if (!listData) return;
    Console::Info(fmt::format("count {}", listData->size()));
    listString.clear();
    for (const T& value : *listData) Console::Info(listString.emplace_back(ToJson(value)));
  }

  void ReadTexts() {
    listData.emplace();
    for (const std::string& text : listString) {
      Console::Info(text);
      listData->push_back(FromJson<T>(text));
    }
  }
};

}  // namespace orbis
