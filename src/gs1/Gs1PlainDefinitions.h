#pragma once

#include "gs1/Gs1ElementString.h"

// The kinds of AI whose definitions differ from the base only in the rows that define
// them; each has a pool of its own in the registry.
namespace Zalvoria::Gs1 {

// An amount payable: in local currency, or with an ISO 4217 currency code in front.
class Gs1Payment final : public Gs1ElementString { };

// A Global Location Number.
class Gs1Location final : public Gs1ElementString { };

// Information agreed between trading partners or internal to a company.
class Gs1Internal final : public Gs1ElementString { };

// A country of origin or processing.
class Gs1Country final : public Gs1ElementString { };

// A date and time.
class Gs1Time final : public Gs1ElementString { };

// A coupon's extended code.
class Gs1Coupon128 final : public Gs1ElementString { };

// A postal code.
class Gs1Postal final : public Gs1ElementString { };

// AI 8001, roll products.
class Gs1Roll final : public Gs1ElementString { };

// A processor's approval number.
class Gs1Processor final : public Gs1ElementString { };

// AI 8006, the components of a trace item.
class Gs1Components final : public Gs1ElementString { };

class Gs1VariableLength final : public Gs1ElementString { };

class Gs1FixedLength final : public Gs1ElementString { };

} // namespace Zalvoria::Gs1
