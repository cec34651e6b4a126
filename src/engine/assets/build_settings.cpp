/*
 * Parses the settings from a text resource or a given string, a missing resource counting as empty
 * text, and shares one table through the service.
 */
#include "engine/assets/build_settings.h"

#include "engine/assets/resources.h"
#include "engine/scene/services.h"

namespace orbis {

BuildSettings::BuildSettings() : BuildSettings(Resources::ReadText("BuildSettings").value_or("")) {}

BuildSettings::BuildSettings(std::string_view toml) : m_Table(TomlTable::Parse(toml, "Resources/BuildSettings.toml")) {}

const TomlTable& BuildSettings::table() { return Service<BuildSettings>().m_Table; }

}  // namespace orbis
