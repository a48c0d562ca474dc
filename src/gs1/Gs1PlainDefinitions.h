#pragma once

#include "gs1/Gs1ElementString.h"

// The kinds of AI whose definitions differ from the base only in how they are defined.
namespace Zalvoria::Gs1 {

// An amount payable: in local currency, or with an ISO 4217 currency code in front.
enum class CurrencyKind : int32_t { Local, IsoCode };

class Gs1Payment : public Gs1ElementString {
public:
    void define(const char* ai, CurrencyKind currency, const char* description);
};

// A Global Location Number.
class Gs1Location : public Gs1ElementString {
public:
    void define(const char* ai, const char* description);
};

// Information agreed between trading partners or internal to a company.
class Gs1Internal : public Gs1ElementString {
public:
    void define(const char* ai, const char* description);
};

class Gs1Country : public Gs1ElementString {
public:
    void define(const char* ai, bool variable, int32_t length, const char* description);
};

class Gs1Time : public Gs1ElementString {
public:
    void define(const char* ai, bool variable, int32_t length, const char* description);
};

class Gs1Coupon128 : public Gs1ElementString {
public:
    void define(const char* ai, int32_t length);
};

class Gs1Postal : public Gs1ElementString {
public:
    void define(const char* ai, int32_t maximumLength, const char* description);
};

// AI 8001.
class Gs1Roll : public Gs1ElementString {
public:
    void define();
};

class Gs1Processor : public Gs1ElementString {
public:
    void define(const char* ai);
};

// AI 8006.
class Gs1Components : public Gs1ElementString {
public:
    void define();
};

class Gs1VariableLength : public Gs1ElementString {
public:
    void define(const char* ai, int32_t maximumLength, const char* description);
};

class Gs1FixedLength : public Gs1ElementString {
public:
    void define(const char* ai, int32_t length, const char* description);
};

} // namespace Zalvoria::Gs1
