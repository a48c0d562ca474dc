#pragma once

#include "gs1/Gs1PlainDefinitions.h"

#include <cstdint>

// Every AI the library knows, one row per AI in the order of the registry's list. Each
// row holds the arguments of its class's define; the registry reads the rows in one
// loop.
namespace Zalvoria::Gs1 {

// The class of a definition, which is also the pool that holds it.
enum class AiClass : int32_t {
    Date,
    Dimension,
    Payment,
    Location,
    Internal,
    Country,
    Time,
    Coupon128,
    Postal,
    Roll,
    Processor,
    Components,
    VariableLength,
    FixedLength,
};

constexpr int32_t kAiClassCount = 14;

struct AiRow {
    AiClass aiClass;
    // Absent for the classes whose define names the AI.
    const char* ai = nullptr;
    // The field's fixed or maximum length, for the classes whose define takes it.
    int32_t length = 0;
    bool variable = false;
    CurrencyKind currency = CurrencyKind::Local;
    // Absent for the classes whose define names the description.
    const char* description = nullptr;
};

namespace AiRows {

constexpr bool kFixed = false;
constexpr bool kVariable = true;
constexpr const char* kCompanyInternalInformation = "Company Internal Information";

constexpr AiRow Date(const char* ai, const char* description)
{
    return {AiClass::Date, ai, 0, false, CurrencyKind::Local, description};
}

constexpr AiRow Dimension(const char* ai, const char* description)
{
    return {AiClass::Dimension, ai, 0, false, CurrencyKind::Local, description};
}

constexpr AiRow Payment(const char* ai, CurrencyKind currency, const char* description)
{
    return {AiClass::Payment, ai, 0, false, currency, description};
}

constexpr AiRow Location(const char* ai, const char* description)
{
    return {AiClass::Location, ai, 0, false, CurrencyKind::Local, description};
}

constexpr AiRow Internal(const char* ai, const char* description)
{
    return {AiClass::Internal, ai, 0, false, CurrencyKind::Local, description};
}

constexpr AiRow Country(const char* ai, bool variable, int32_t length, const char* description)
{
    return {AiClass::Country, ai, length, variable, CurrencyKind::Local, description};
}

constexpr AiRow Time(const char* ai, bool variable, int32_t length, const char* description)
{
    return {AiClass::Time, ai, length, variable, CurrencyKind::Local, description};
}

constexpr AiRow Coupon128(const char* ai, int32_t length)
{
    return {AiClass::Coupon128, ai, length, false, CurrencyKind::Local, nullptr};
}

constexpr AiRow Postal(const char* ai, int32_t maximumLength, const char* description)
{
    return {AiClass::Postal, ai, maximumLength, true, CurrencyKind::Local, description};
}

constexpr AiRow Roll()
{
    return {AiClass::Roll};
}

constexpr AiRow Processor(const char* ai)
{
    return {AiClass::Processor, ai};
}

constexpr AiRow Components()
{
    return {AiClass::Components};
}

constexpr AiRow VariableLength(const char* ai, int32_t maximumLength, const char* description)
{
    return {AiClass::VariableLength, ai, maximumLength, true, CurrencyKind::Local, description};
}

constexpr AiRow FixedLength(const char* ai, int32_t length, const char* description)
{
    return {AiClass::FixedLength, ai, length, false, CurrencyKind::Local, description};
}

// Descriptions are kept exactly as users have always seen them, spelling included.
// clang-format off
inline constexpr AiRow kAiTable[] = {
    /*  1*/ Date("11", "Production Data(YYMMDD)"),
    /*  2*/ Date("12", "Due Date(YYMMDD)"),
    /*  3*/ Date("13", "Packaging Date(YYMMDD)"),
    /*  4*/ Date("15", "Best Before Date(YYMMDD)"),
    /*  5*/ Date("17", "Expiration Date(YYMMDD)"),
    /*  6*/ Dimension("310", "Net weight,kilograms(VariableMeasure Trade Item)"),
    /*  7*/ Dimension("311", "Length of first dimension, meters(VariableMeasure Trade Item)"),
    /*  8*/ Dimension("312", "Width, diameter, or second dimension, meters(VariableMeasure Trade Item)"),
    /*  9*/ Dimension("313", "Depth, thickness, height, or third dimension, meters(VariableMeasure Trade Item)"),
    /* 10*/ Dimension("314", "Area,square meters(VariableMeasure Trade Item)"),
    /* 11*/ Dimension("315", "Net volume, liters(VariableMeasure Trade Item)"),
    /* 12*/ Dimension("316", "Net volume, cubic meters(VariableMeasure Trade Item)"),
    /* 13*/ Dimension("320", "Net weight, pounds(VariableMeasure Trade Item)"),
    /* 14*/ Dimension("321", "Length or first dimension, inches(VariableMeasure Trade Item)"),
    /* 15*/ Dimension("322", "Length or first dimension, feet(VariableMeasure Trade Item)"),
    /* 16*/ Dimension("323", "Length or first dimension, yards(VariableMeasure Trade Item)"),
    /* 17*/ Dimension("324", "Width, diameter, or second dimension, inches(VariableMeasure Trade Item)"),
    /* 18*/ Dimension("325", "Width, diameter, or second dimension, feet(VariableMeasure Trade Item)"),
    /* 19*/ Dimension("326", "Width, diameter, or second dimension, yards(VariableMeasure Trade Item)"),
    /* 20*/ Dimension("327", "Depth, thickness, height, or third dimension, inches(VariableMeasure Trade Item)"),
    /* 21*/ Dimension("328", "Depth, thickness, height, or third dimension, feet(VariableMeasure Trade Item)"),
    /* 22*/ Dimension("329", "Depth, thickness, height, or third dimension, yards(VariableMeasure Trade Item)"),
    /* 23*/ Dimension("330", "Logistic weight, kilograms"),
    /* 24*/ Dimension("331", "Length or first dimension, meters"),
    /* 25*/ Dimension("332", "Width, diameter, or second dimension, meters"),
    /* 26*/ Dimension("333", "Depth, thickness, height, or third dimension, meters"),
    /* 27*/ Dimension("334", "Area, square meters"),
    /* 28*/ Dimension("335", "Logistic volume, liters"),
    /* 29*/ Dimension("336", "Logistic volume, cubic meters"),
    /* 30*/ Dimension("337", "Kilograms per square meter"),
    /* 31*/ Dimension("340", "Logistic weight, pounds"),
    /* 32*/ Dimension("341", "Length or first dimension, inches"),
    /* 33*/ Dimension("342", "Length or first dimension, feet"),
    /* 34*/ Dimension("343", "Length or first dimension, yards"),
    /* 35*/ Dimension("344", "Width, diameter, or second dimension, inches"),
    /* 36*/ Dimension("345", "Width, diameter, or second dimension, feet"),
    /* 37*/ Dimension("346", "Width, diameter, or second dimension, yard"),
    /* 38*/ Dimension("347", "Depth, thickness, height or third dimension , inches"),
    /* 39*/ Dimension("348", "Depth, thickness, height or third dimension , feet"),
    /* 40*/ Dimension("349", "Depth, thickness, height or third dimension , yards"),
    /* 41*/ Dimension("350", "Area, square inches(Variable Measure Trade Item)"),
    /* 42*/ Dimension("351", "Area, square feet(Variable Measure Trade Item)"),
    /* 43*/ Dimension("352", "Area, square yards(Variable Measure Trade Item)"),
    /* 44*/ Dimension("353", "Area, square inches"),
    /* 45*/ Dimension("354", "Area, square feet"),
    /* 46*/ Dimension("355", "Area, square yards"),
    /* 47*/ Dimension("356", "Net weight, troy ounces(Variable Measure Trade Item)"),
    /* 48*/ Dimension("357", "Net weight(or volume), ounces(Variable Measure Trade Item)"),
    /* 49*/ Dimension("360", "Net volume, quarts(Variable Measure Trade Item)"),
    /* 50*/ Dimension("361", "Net volume, gallons U.S.(Variable Measure Trade Item)"),
    /* 51*/ Dimension("362", "Logistic volume, quarts"),
    /* 52*/ Dimension("363", "Logistic volume, gallons U.S."),
    /* 53*/ Dimension("364", "Net volume, cubic inches(Variable Measure Trade Item)"),
    /* 54*/ Dimension("365", "Net volume, cubic feet(Variable Measure Trade Item)"),
    /* 55*/ Dimension("366", "Net volume, cubic yards(Variable Measure Trade Item)"),
    /* 56*/ Dimension("367", "Logistic volume, cubic inches"),
    /* 57*/ Dimension("368", "Logistic volume, cubic feet"),
    /* 58*/ Dimension("369", "Logistic volume, cubic yards"),
    /* 59*/ Payment("390", CurrencyKind::Local, "Applicable Amount Payable, local currency"),
    /* 60*/ Payment("391", CurrencyKind::IsoCode, "Applicable Amount Payable with ISO Currency Code"),
    /* 61*/ Payment("392", CurrencyKind::Local, "Applicable Amount Payable, single monetary area(Variable Measure Trade Item)"),
    /* 62*/ Payment("393", CurrencyKind::IsoCode, "Applicable Amount Payable with ISO Currency Code(Variable Measure Trade Item)"),
    /* 63*/ Location("410", "Ship to - Deliver to Global Location Number"),
    /* 64*/ Location("411", "Bill to -Invoice to Global Location Number"),
    /* 65*/ Location("412", "Purchased from Global Location Number"),
    /* 66*/ Location("413", "Ship for - Deliver for - Forward to Global Location Number"),
    /* 67*/ Location("414", "Identification of a Physical Location - Global Location Number"),
    /* 68*/ Location("415", "Global Location Number of the Invoicing Party"),
    /* 69*/ Internal("90", "Information Mutually Agreed Between Trading Partners"),
    /* 70*/ Internal("91", kCompanyInternalInformation),
    /* 71*/ Internal("92", kCompanyInternalInformation),
    /* 72*/ Internal("93", kCompanyInternalInformation),
    /* 73*/ Internal("94", kCompanyInternalInformation),
    /* 74*/ Internal("95", kCompanyInternalInformation),
    /* 75*/ Internal("96", kCompanyInternalInformation),
    /* 76*/ Internal("97", kCompanyInternalInformation),
    /* 77*/ Internal("98", kCompanyInternalInformation),
    /* 78*/ Internal("99", kCompanyInternalInformation),
    /* 79*/ Country("422", kFixed, 3, "Country of Origin of a Trace Item"),
    /* 80*/ Country("423", kVariable, 15, "Country of Initial Processing"),
    /* 81*/ Country("424", kFixed, 3, "Country of Processing"),
    /* 82*/ Country("425", kFixed, 3, "Country of Disassembly"),
    /* 83*/ Country("426", kFixed, 3, "Country Covering full Process Chain"),
    /* 84*/ Time("7003", kFixed, 10, "Expiration Data and Time"),
    /* 85*/ Time("8008", kVariable, 12, "Date and Time of Production"),
    /* 86*/ Coupon128("8100", 6),
    /* 87*/ Coupon128("8101", 10),
    /* 88*/ Coupon128("8102", 2),
    /* 89*/ Postal("420", 20, "Ship to - Deliver to Postal Code Within a Single Postal Authority"),
    /* 90*/ Postal("421", 12, "Ship to - Deliver to Postal Code with ISO Country Code"),
    /* 91*/ Roll(),
    /* 92*/ Processor("7030"),
    /* 93*/ Processor("7031"),
    /* 94*/ Processor("7032"),
    /* 95*/ Processor("7033"),
    /* 96*/ Processor("7034"),
    /* 97*/ Processor("7035"),
    /* 98*/ Processor("7036"),
    /* 99*/ Processor("7037"),
    /*100*/ Processor("7038"),
    /*101*/ Processor("7039"),
    /*102*/ Components(),
    /*103*/ VariableLength("10", 20, "Batch or Lot Number"),
    /*104*/ VariableLength("21", 20, "Serial Number"),
    /*105*/ VariableLength("22", 29, "Secondary Data Fields"),
    /*106*/ VariableLength("240", 30, "Additional Item Identification"),
    /*107*/ VariableLength("241", 30, "Customer Part Number"),
    /*108*/ VariableLength("242", 6, "Made-to-Order Variation Number"),
    /*109*/ VariableLength("250", 30, "Secondary Serial Number"),
    /*110*/ VariableLength("251", 30, "Reference to Source Entity"),
    /*111*/ VariableLength("253", 30, "Global Document Type Identifier"),
    /*112*/ VariableLength("254", 20, "GLN Extension Component"),
    /*113*/ VariableLength("30", 8, "Count of Items(Variable Measure Trade Item)"),
    /*114*/ VariableLength("37", 8, "Count of Trade Items"),
    /*115*/ VariableLength("400", 30, "Customer's Purchase Order Number"),
    /*116*/ VariableLength("401", 30, "Global Identification Number for Consignment(GINC)"),
    /*117*/ VariableLength("403", 30, "Routing Code"),
    /*118*/ VariableLength("7002", 30, "UN/ECE Meat Carcasses and Cuts Classification"),
    /*119*/ VariableLength("7004", 4, "Active Potency"),
    /*120*/ VariableLength("8002", 20, "Cellular Mobile Telephone Identifier"),
    /*121*/ VariableLength("8003", 30, "Global Returnable Asset Identifier"),
    /*122*/ VariableLength("8004", 30, "Global Individual Asset Identifier"),
    /*123*/ VariableLength("8007", 30, "International Bank Account Number(IBAN)"),
    /*124*/ VariableLength("8020", 25, "Payment Slip Reference Number"),
    /*125*/ VariableLength("8110", 70, "Coupon Code Identification for Use in North America"),
    /*126*/ VariableLength("8200", 70, "Extended Packaging URL"),
    /*127*/ FixedLength("00", 18, "SSCC(Serial Shipping Container Code)"),
    /*128*/ FixedLength("01", 14, "Global Trade Item Number(GTIN)"),
    /*129*/ FixedLength("02", 14, "GTIN of Contained Trade Items"),
    /*130*/ FixedLength("20", 2, "Variant Number"),
    /*131*/ FixedLength("402", 17, "Global Shipment Identification Number(GSIN)"),
    /*132*/ FixedLength("7001", 13, "NATO Stock Number(NSN)"),
    /*133*/ FixedLength("8005", 6, "Price Per Unit of Measure"),
    /*134*/ FixedLength("8018", 18, "Global Service Relation Number(GSRN)"),
};
// clang-format on

} // namespace AiRows

using AiRows::kAiTable;

constexpr int32_t kAiTableSize = static_cast<int32_t>(sizeof kAiTable / sizeof kAiTable[0]);

// The number of rows of one class: the capacity its pool needs.
constexpr int32_t rowsOfClass(AiClass aiClass)
{
    int32_t count = 0;
    for (const AiRow& row : kAiTable)
        count += row.aiClass == aiClass ? 1 : 0;
    return count;
}

} // namespace Zalvoria::Gs1
