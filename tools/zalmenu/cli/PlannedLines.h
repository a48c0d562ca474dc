#pragma once

#include "Console.h"

#include "BarcodeRenderer.h"
#include "SettingsLines.h"

namespace Zalvoria::Tool {

class Session;

// The command lines for the session's settings. With a renderer, each line is planned
// to fit one symbol of the symbology with its lead-in, and a line that cannot be made
// to fit ends the tool, naming it and why. Settings that no line gives are named in
// warnings.
SettingsLines planLines(Session& session, Console& console, BarcodeRenderer* renderer, Symbology symbology);

// What a left-out setting is, in a sentence: "KBDALT: its value 7 is outside ...".
std::string leftOutWords(const UnreproducibleSetting& setting);

} // namespace Zalvoria::Tool
