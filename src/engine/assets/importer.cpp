/*
 * Keeps the tables of importers, part finders and engine assets, and runs the importer that fits a
 * file's extension. `Decode` does the thread-independent half and wraps the maker that it gets, so
 * that the later half also names the file in its errors and the asset after the file. The tables
 * have no lock, so every `Add` must come before the first lookup from another thread.
 */
#include "engine/assets/importer.h"

#include <map>

#include "engine/assets/asset_source.h"
#include "engine/assets/text_asset.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

template <class Entry>
std::map<std::string, Entry>& TableOf() {
  // Each entry type gets its own table, created on first use, so that registration does not depend
  // on the order in which static objects are set up.
  static std::map<std::string, Entry> table;
  return table;
}

template <class Entry>
const Entry* Lookup(const std::string& key) {
  const auto found = TableOf<Entry>().find(key);
  return found == TableOf<Entry>().end() ? nullptr : &found->second;
}

template <class Work>
auto Naming(const std::string& label, const Work& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    // A nested `Naming` with the same label passes the error on unchanged. An error from another
    // file gets this label in front, which shows the chain of files that led to it.
    if (std::string_view(error.what()).starts_with(label)) throw;
    throw Error("{}: {}", label, error.what());
  }
}

Ref<Object> FacetOf(const Ref<Object>& object, const TypeInfo& wanted) {
  return object ? object->FindFacet(wanted) : nullptr;
}

}  // namespace

std::string AssetFile::assetName() const { return Path(path).stem().string(); }

std::string AssetFile::label() const { return source.label() + "/" + path; }

Ref<Object> ImportedAsset::Find(const TypeInfo& wanted) const {
  Ref<Object> found = FacetOf(asset, wanted);
  // The parts are searched only if the asset has nothing that fits, and in their stored order.
  for (auto part = parts.begin(); !found && part != parts.end(); ++part) found = FacetOf(part->second, wanted);
  return found;
}

Ref<Object> ImportedAsset::FindPart(std::string_view name, const TypeInfo& wanted) const {
  for (const auto& [partName, part] : parts) {
    if (ToLower(partName) != ToLower(name)) continue;
    // A part of the right name but the wrong type does not end the search, as a later part may
    // share the name.
    if (Ref<Object> found = FacetOf(part, wanted)) return found;
  }
  return nullptr;
}

void Importers::Add(std::string extension, Importer importer, PartFinder parts) {
  // The extension is copied here and moved on the next line, so this order must stay.
  if (parts) TableOf<PartFinder>()[extension] = std::move(parts);
  TableOf<Importer>()[std::move(extension)] = std::move(importer);
}

bool Importers::HasParts(std::string_view file) { return Lookup<PartFinder>(ExtensionOf(file)) != nullptr; }

std::vector<std::string> Importers::PartsOf(const AssetSource& source, const std::string& file) {
  const PartFinder* parts = Lookup<PartFinder>(ExtensionOf(file));
  if (!parts) return {};
  const AssetFile input{source, file, source.Read(file)};
  return Naming(input.label(), [&] { return (*parts)(input); });
}

DecodedAsset Importers::Decode(const AssetSource& source, const std::string& file) {
  AssetFile input{source, file, source.Read(file)};
  // The label and name are taken before `input` is moved into the importer.
  const std::string label = input.label();
  const std::string name = input.assetName();
  const Importer* importer = Lookup<Importer>(ExtensionOf(file));
  DecodedAsset decoded = Naming(
      label, [&] { return importer ? (*importer)(std::move(input)) : ImportBytes<TextAsset>(std::move(input)); });
  // The label and name are captured by value, as the maker may run long after this call and must
  // not need the source.
  decoded.make = [label, name, make = std::move(decoded.make)] {
    ImportedAsset imported = Naming(label, make);
    // A name that the importer chose is kept. The maker must return an asset, as it is used here
    // without a check for null.
    if (imported.asset->name().empty()) imported.asset->SetName(name);
    return imported;
  };
  return decoded;
}

void Importers::AddEngineAsset(std::string_view name, EngineAsset get) {
  TableOf<EngineAsset>()[ToLower(name)] = std::move(get);
}

const Importers::EngineAsset* Importers::FindEngineAsset(std::string_view name) {
  return Lookup<EngineAsset>(ToLower(name));
}

}  // namespace orbis
