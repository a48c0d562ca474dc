#pragma once

#include "menu/TableMenu.h"

namespace Zalvoria {
class TraceSink;
}

namespace Zalvoria::Menu {

// The last menu of the container: holds WRNSAME and traces its command handling.
// Because every command the other menus refused reaches it, its trace also records
// every unknown command of a line.
class Gs1DebugMenu final : public TableMenu {
public:
    explicit Gs1DebugMenu(TraceSink& trace);

    CommandAnswer checkCommand(const char* text) override;
    CommandAnswer doCommand(const char* command, CommandReport& report) override;

private:
    TraceSink& mTrace;
};

} // namespace Zalvoria::Menu
