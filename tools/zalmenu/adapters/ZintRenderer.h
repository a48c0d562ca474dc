#pragma once

#include "BarcodeRenderer.h"

namespace Zalvoria::Tool {

// Symbols made by libzint, with their quiet zones and no human-readable text.
class ZintRenderer final : public BarcodeRenderer {
public:
    Outcome render(Symbology symbology, std::string_view data, BarcodeShape& shape) override;
};

} // namespace Zalvoria::Tool
