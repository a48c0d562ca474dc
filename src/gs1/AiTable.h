#pragma once

#include <cstdint>

// Every AI the library knows, one row per AI in the order in which the settings list
// them, each row holding every fact of its AI. Everything else that counts or looks up
// AIs is derived from it.
namespace Zalvoria::Gs1 {

// How a data field ends: after exactly its length, or at a GS (or the end of the data)
// after at most its length.
enum class FieldKind : uint8_t { Fixed, Variable };

// How a field is written out: as it came; as a YYMMDD date, whose day "00" is left out
// while full dates are off; or as a measure, which the decimal-point switch writes as a
// number with the point its AI's fourth digit places.
enum class FieldForm : uint8_t { Plain, Date, Measure };

struct AiRow {
    // The AI's digits; a measure or amount family (310n) by its first three.
    const char* ai;
    FieldKind field;
    // The fixed length of the field, or the most a variable one holds.
    int32_t length;
    FieldForm form;
    // GS1 predefines the length of the element strings that begin with these two
    // digits, so that the next AI may follow without FNC1; every other field is ended
    // by FNC1 when another AI follows, even where its length is fixed.
    bool predefinedLength;
    const char* description;
};

namespace AiRows {

// The table's words, so that a row reads as one line.
constexpr FieldKind Fixed = FieldKind::Fixed;
constexpr FieldKind Variable = FieldKind::Variable;
constexpr FieldForm Plain = FieldForm::Plain;
constexpr FieldForm Date = FieldForm::Date;
constexpr FieldForm Measure = FieldForm::Measure;
constexpr bool Predefined = true;
constexpr bool Fnc1 = false;

// Source: the AI table that readers of this family carry in their firmware, whose AIs,
// formats and field lengths follow GS1 General Specifications Version 12 (January
// 2012): AI 22 is still there (X..29), which GS1 withdrew on 1 January 2013, and 8007
// stops at 30 characters where GS1 allows 34. The descriptions are the readers' own,
// spelling included.
// clang-format off
inline constexpr AiRow kAiTable[] = {
    /*  1*/ {"11", Fixed, 6, Date, Predefined, "Production Data(YYMMDD)"},
    /*  2*/ {"12", Fixed, 6, Date, Predefined, "Due Date(YYMMDD)"},
    /*  3*/ {"13", Fixed, 6, Date, Predefined, "Packaging Date(YYMMDD)"},
    /*  4*/ {"15", Fixed, 6, Date, Predefined, "Best Before Date(YYMMDD)"},
    /*  5*/ {"17", Fixed, 6, Date, Predefined, "Expiration Date(YYMMDD)"},
    /*  6*/ {"310", Fixed, 6, Measure, Predefined, "Net weight,kilograms(VariableMeasure Trade Item)"},
    /*  7*/ {"311", Fixed, 6, Measure, Predefined, "Length of first dimension, meters(VariableMeasure Trade Item)"},
    /*  8*/ {"312", Fixed, 6, Measure, Predefined, "Width, diameter, or second dimension, meters(VariableMeasure Trade Item)"},
    /*  9*/ {"313", Fixed, 6, Measure, Predefined, "Depth, thickness, height, or third dimension, meters(VariableMeasure Trade Item)"},
    /* 10*/ {"314", Fixed, 6, Measure, Predefined, "Area,square meters(VariableMeasure Trade Item)"},
    /* 11*/ {"315", Fixed, 6, Measure, Predefined, "Net volume, liters(VariableMeasure Trade Item)"},
    /* 12*/ {"316", Fixed, 6, Measure, Predefined, "Net volume, cubic meters(VariableMeasure Trade Item)"},
    /* 13*/ {"320", Fixed, 6, Measure, Predefined, "Net weight, pounds(VariableMeasure Trade Item)"},
    /* 14*/ {"321", Fixed, 6, Measure, Predefined, "Length or first dimension, inches(VariableMeasure Trade Item)"},
    /* 15*/ {"322", Fixed, 6, Measure, Predefined, "Length or first dimension, feet(VariableMeasure Trade Item)"},
    /* 16*/ {"323", Fixed, 6, Measure, Predefined, "Length or first dimension, yards(VariableMeasure Trade Item)"},
    /* 17*/ {"324", Fixed, 6, Measure, Predefined, "Width, diameter, or second dimension, inches(VariableMeasure Trade Item)"},
    /* 18*/ {"325", Fixed, 6, Measure, Predefined, "Width, diameter, or second dimension, feet(VariableMeasure Trade Item)"},
    /* 19*/ {"326", Fixed, 6, Measure, Predefined, "Width, diameter, or second dimension, yards(VariableMeasure Trade Item)"},
    /* 20*/ {"327", Fixed, 6, Measure, Predefined, "Depth, thickness, height, or third dimension, inches(VariableMeasure Trade Item)"},
    /* 21*/ {"328", Fixed, 6, Measure, Predefined, "Depth, thickness, height, or third dimension, feet(VariableMeasure Trade Item)"},
    /* 22*/ {"329", Fixed, 6, Measure, Predefined, "Depth, thickness, height, or third dimension, yards(VariableMeasure Trade Item)"},
    /* 23*/ {"330", Fixed, 6, Measure, Predefined, "Logistic weight, kilograms"},
    /* 24*/ {"331", Fixed, 6, Measure, Predefined, "Length or first dimension, meters"},
    /* 25*/ {"332", Fixed, 6, Measure, Predefined, "Width, diameter, or second dimension, meters"},
    /* 26*/ {"333", Fixed, 6, Measure, Predefined, "Depth, thickness, height, or third dimension, meters"},
    /* 27*/ {"334", Fixed, 6, Measure, Predefined, "Area, square meters"},
    /* 28*/ {"335", Fixed, 6, Measure, Predefined, "Logistic volume, liters"},
    /* 29*/ {"336", Fixed, 6, Measure, Predefined, "Logistic volume, cubic meters"},
    /* 30*/ {"337", Fixed, 6, Measure, Predefined, "Kilograms per square meter"},
    /* 31*/ {"340", Fixed, 6, Measure, Predefined, "Logistic weight, pounds"},
    /* 32*/ {"341", Fixed, 6, Measure, Predefined, "Length or first dimension, inches"},
    /* 33*/ {"342", Fixed, 6, Measure, Predefined, "Length or first dimension, feet"},
    /* 34*/ {"343", Fixed, 6, Measure, Predefined, "Length or first dimension, yards"},
    /* 35*/ {"344", Fixed, 6, Measure, Predefined, "Width, diameter, or second dimension, inches"},
    /* 36*/ {"345", Fixed, 6, Measure, Predefined, "Width, diameter, or second dimension, feet"},
    /* 37*/ {"346", Fixed, 6, Measure, Predefined, "Width, diameter, or second dimension, yard"},
    /* 38*/ {"347", Fixed, 6, Measure, Predefined, "Depth, thickness, height or third dimension , inches"},
    /* 39*/ {"348", Fixed, 6, Measure, Predefined, "Depth, thickness, height or third dimension , feet"},
    /* 40*/ {"349", Fixed, 6, Measure, Predefined, "Depth, thickness, height or third dimension , yards"},
    /* 41*/ {"350", Fixed, 6, Measure, Predefined, "Area, square inches(Variable Measure Trade Item)"},
    /* 42*/ {"351", Fixed, 6, Measure, Predefined, "Area, square feet(Variable Measure Trade Item)"},
    /* 43*/ {"352", Fixed, 6, Measure, Predefined, "Area, square yards(Variable Measure Trade Item)"},
    /* 44*/ {"353", Fixed, 6, Measure, Predefined, "Area, square inches"},
    /* 45*/ {"354", Fixed, 6, Measure, Predefined, "Area, square feet"},
    /* 46*/ {"355", Fixed, 6, Measure, Predefined, "Area, square yards"},
    /* 47*/ {"356", Fixed, 6, Measure, Predefined, "Net weight, troy ounces(Variable Measure Trade Item)"},
    /* 48*/ {"357", Fixed, 6, Measure, Predefined, "Net weight(or volume), ounces(Variable Measure Trade Item)"},
    /* 49*/ {"360", Fixed, 6, Measure, Predefined, "Net volume, quarts(Variable Measure Trade Item)"},
    /* 50*/ {"361", Fixed, 6, Measure, Predefined, "Net volume, gallons U.S.(Variable Measure Trade Item)"},
    /* 51*/ {"362", Fixed, 6, Measure, Predefined, "Logistic volume, quarts"},
    /* 52*/ {"363", Fixed, 6, Measure, Predefined, "Logistic volume, gallons U.S."},
    /* 53*/ {"364", Fixed, 6, Measure, Predefined, "Net volume, cubic inches(Variable Measure Trade Item)"},
    /* 54*/ {"365", Fixed, 6, Measure, Predefined, "Net volume, cubic feet(Variable Measure Trade Item)"},
    /* 55*/ {"366", Fixed, 6, Measure, Predefined, "Net volume, cubic yards(Variable Measure Trade Item)"},
    /* 56*/ {"367", Fixed, 6, Measure, Predefined, "Logistic volume, cubic inches"},
    /* 57*/ {"368", Fixed, 6, Measure, Predefined, "Logistic volume, cubic feet"},
    /* 58*/ {"369", Fixed, 6, Measure, Predefined, "Logistic volume, cubic yards"},
    /* 59*/ {"390", Variable, 15, Plain, Fnc1, "Applicable Amount Payable, local currency"},
    /* 60*/ {"391", Variable, 18, Plain, Fnc1, "Applicable Amount Payable with ISO Currency Code"},
    /* 61*/ {"392", Variable, 15, Plain, Fnc1, "Applicable Amount Payable, single monetary area(Variable Measure Trade Item)"},
    /* 62*/ {"393", Variable, 18, Plain, Fnc1, "Applicable Amount Payable with ISO Currency Code(Variable Measure Trade Item)"},
    /* 63*/ {"410", Fixed, 13, Plain, Predefined, "Ship to - Deliver to Global Location Number"},
    /* 64*/ {"411", Fixed, 13, Plain, Predefined, "Bill to -Invoice to Global Location Number"},
    /* 65*/ {"412", Fixed, 13, Plain, Predefined, "Purchased from Global Location Number"},
    /* 66*/ {"413", Fixed, 13, Plain, Predefined, "Ship for - Deliver for - Forward to Global Location Number"},
    /* 67*/ {"414", Fixed, 13, Plain, Predefined, "Identification of a Physical Location - Global Location Number"},
    /* 68*/ {"415", Fixed, 13, Plain, Predefined, "Global Location Number of the Invoicing Party"},
    /* 69*/ {"90", Variable, 30, Plain, Fnc1, "Information Mutually Agreed Between Trading Partners"},
    /* 70*/ {"91", Variable, 30, Plain, Fnc1, "Company Internal Information"},
    /* 71*/ {"92", Variable, 30, Plain, Fnc1, "Company Internal Information"},
    /* 72*/ {"93", Variable, 30, Plain, Fnc1, "Company Internal Information"},
    /* 73*/ {"94", Variable, 30, Plain, Fnc1, "Company Internal Information"},
    /* 74*/ {"95", Variable, 30, Plain, Fnc1, "Company Internal Information"},
    /* 75*/ {"96", Variable, 30, Plain, Fnc1, "Company Internal Information"},
    /* 76*/ {"97", Variable, 30, Plain, Fnc1, "Company Internal Information"},
    /* 77*/ {"98", Variable, 30, Plain, Fnc1, "Company Internal Information"},
    /* 78*/ {"99", Variable, 30, Plain, Fnc1, "Company Internal Information"},
    /* 79*/ {"422", Fixed, 3, Plain, Fnc1, "Country of Origin of a Trace Item"},
    /* 80*/ {"423", Variable, 15, Plain, Fnc1, "Country of Initial Processing"},
    /* 81*/ {"424", Fixed, 3, Plain, Fnc1, "Country of Processing"},
    /* 82*/ {"425", Fixed, 3, Plain, Fnc1, "Country of Disassembly"},
    /* 83*/ {"426", Fixed, 3, Plain, Fnc1, "Country Covering full Process Chain"},
    /* 84*/ {"7003", Fixed, 10, Plain, Fnc1, "Expiration Data and Time"},
    /* 85*/ {"8008", Variable, 12, Plain, Fnc1, "Date and Time of Production"},
    /* 86*/ {"8100", Fixed, 6, Plain, Fnc1, "GS1-128 Coupon Extended Code"},
    /* 87*/ {"8101", Fixed, 10, Plain, Fnc1, "GS1-128 Coupon Extended Code"},
    /* 88*/ {"8102", Fixed, 2, Plain, Fnc1, "GS1-128 Coupon Extended Code"},
    /* 89*/ {"420", Variable, 20, Plain, Fnc1, "Ship to - Deliver to Postal Code Within a Single Postal Authority"},
    /* 90*/ {"421", Variable, 12, Plain, Fnc1, "Ship to - Deliver to Postal Code with ISO Country Code"},
    /* 91*/ {"8001", Fixed, 14, Plain, Fnc1, "Roll Products(Width, Length, Core Diameter, Direction, Splices)"},
    /* 92*/ {"7030", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /* 93*/ {"7031", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /* 94*/ {"7032", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /* 95*/ {"7033", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /* 96*/ {"7034", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /* 97*/ {"7035", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /* 98*/ {"7036", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /* 99*/ {"7037", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /*100*/ {"7038", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /*101*/ {"7039", Variable, 30, Plain, Fnc1, "Approval Number of Processor with ISO Country Code"},
    /*102*/ {"8006", Fixed, 18, Plain, Fnc1, "Identification of the Components of a Trace Item"},
    /*103*/ {"10", Variable, 20, Plain, Fnc1, "Batch or Lot Number"},
    /*104*/ {"21", Variable, 20, Plain, Fnc1, "Serial Number"},
    /*105*/ {"22", Variable, 29, Plain, Fnc1, "Secondary Data Fields"},
    /*106*/ {"240", Variable, 30, Plain, Fnc1, "Additional Item Identification"},
    /*107*/ {"241", Variable, 30, Plain, Fnc1, "Customer Part Number"},
    /*108*/ {"242", Variable, 6, Plain, Fnc1, "Made-to-Order Variation Number"},
    /*109*/ {"250", Variable, 30, Plain, Fnc1, "Secondary Serial Number"},
    /*110*/ {"251", Variable, 30, Plain, Fnc1, "Reference to Source Entity"},
    /*111*/ {"253", Variable, 30, Plain, Fnc1, "Global Document Type Identifier"},
    /*112*/ {"254", Variable, 20, Plain, Fnc1, "GLN Extension Component"},
    /*113*/ {"30", Variable, 8, Plain, Fnc1, "Count of Items(Variable Measure Trade Item)"},
    /*114*/ {"37", Variable, 8, Plain, Fnc1, "Count of Trade Items"},
    /*115*/ {"400", Variable, 30, Plain, Fnc1, "Customer's Purchase Order Number"},
    /*116*/ {"401", Variable, 30, Plain, Fnc1, "Global Identification Number for Consignment(GINC)"},
    /*117*/ {"403", Variable, 30, Plain, Fnc1, "Routing Code"},
    /*118*/ {"7002", Variable, 30, Plain, Fnc1, "UN/ECE Meat Carcasses and Cuts Classification"},
    /*119*/ {"7004", Variable, 4, Plain, Fnc1, "Active Potency"},
    /*120*/ {"8002", Variable, 20, Plain, Fnc1, "Cellular Mobile Telephone Identifier"},
    /*121*/ {"8003", Variable, 30, Plain, Fnc1, "Global Returnable Asset Identifier"},
    /*122*/ {"8004", Variable, 30, Plain, Fnc1, "Global Individual Asset Identifier"},
    /*123*/ {"8007", Variable, 30, Plain, Fnc1, "International Bank Account Number(IBAN)"},
    /*124*/ {"8020", Variable, 25, Plain, Fnc1, "Payment Slip Reference Number"},
    /*125*/ {"8110", Variable, 70, Plain, Fnc1, "Coupon Code Identification for Use in North America"},
    /*126*/ {"8200", Variable, 70, Plain, Fnc1, "Extended Packaging URL"},
    /*127*/ {"00", Fixed, 18, Plain, Predefined, "SSCC(Serial Shipping Container Code)"},
    /*128*/ {"01", Fixed, 14, Plain, Predefined, "Global Trade Item Number(GTIN)"},
    /*129*/ {"02", Fixed, 14, Plain, Predefined, "GTIN of Contained Trade Items"},
    /*130*/ {"20", Fixed, 2, Plain, Predefined, "Variant Number"},
    /*131*/ {"402", Fixed, 17, Plain, Fnc1, "Global Shipment Identification Number(GSIN)"},
    /*132*/ {"7001", Fixed, 13, Plain, Fnc1, "NATO Stock Number(NSN)"},
    /*133*/ {"8005", Fixed, 6, Plain, Fnc1, "Price Per Unit of Measure"},
    /*134*/ {"8018", Fixed, 18, Plain, Fnc1, "Global Service Relation Number(GSRN)"},
};
// clang-format on

} // namespace AiRows

using AiRows::kAiTable;

// The number of AIs the library knows: the most an element string or an order list can
// name, too.
constexpr int32_t kAiCount = static_cast<int32_t>(sizeof kAiTable / sizeof kAiTable[0]);

// The number of digits of a row's AI as its text gives them: 3 for a family.
constexpr int32_t registeredDigits(const AiRow& row)
{
    int32_t count = 0;
    while (row.ai[count] != '\0')
        ++count;
    return count;
}

// Whether a row stands for a measure or amount family (310n), whose AIs have a fourth
// digit of their own.
constexpr bool isFamily(const AiRow& row)
{
    return row.ai[0] == '3' && registeredDigits(row) == 3;
}

} // namespace Zalvoria::Gs1
