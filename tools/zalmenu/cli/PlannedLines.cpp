#include "PlannedLines.h"

#include "ToolError.h"

#include "Messages.h"
#include "Session.h"

#include "CommandWords.h"

namespace Zalvoria::Tool {

namespace {

// The symbologies other than `symbology`, for a message that suggests one.
std::string otherSymbologies(Symbology symbology)
{
    std::string names;
    for (const Symbology other :
        {Symbology::QrCode, Symbology::DataMatrix, Symbology::Pdf417, Symbology::Code128}) {
        if (other != symbology)
            names += (names.empty() ? "" : ", ") + std::string(symbologyName(other));
    }
    return names;
}

} // namespace

std::string leftOutWords(const UnreproducibleSetting& setting)
{
    return setting.setting + ": " + setting.why;
}

SettingsLines planLines(Session& session, Console& console, BarcodeRenderer* renderer, Symbology symbology)
{
    BarcodeShape shape;
    const LineFits fits = [&](const std::string& line) {
        return renderer->render(symbology, kMenuCodeLeadIn + line, shape).ok();
    };
    SettingsLines plan(session.settings(), renderer ? fits : LineFits());
    for (const UnreproducibleSetting& setting : plan.unreproducible())
        console.say(say(Message::LeftOut, {setting.setting, setting.why}));
    for (size_t i = 0; i < plan.lines().size(); ++i) {
        const PlannedLine& line = plan.lines()[i];
        if (line.fits)
            continue;
        const Outcome rendered = renderer->render(symbology, kMenuCodeLeadIn + line.line, shape);
        throw ToolError(ExitCode::Usage,
            say(Message::LineDoesNotFit,
                {std::to_string(i + 1), line.sets.empty() ? line.line : line.sets.front(),
                    symbologyTitle(symbology), rendered.why(), otherSymbologies(symbology)}));
    }
    return plan;
}

} // namespace Zalvoria::Tool
