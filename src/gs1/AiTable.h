/*
 * Gathers the facts about each AI into one constexpr array and derives from it the sizes that
 * fixed storage needs. The array's own length gives the total, while three small functions walk it
 * to count the rows of a class, count the rows whose buffer exceeds a given size, and find the
 * largest buffer. Because the results follow the rows, adding or removing a row changes whatever
 * is dimensioned by them. Nothing here allocates or changes at run time, so no order of calls
 * matters.
 */
#pragma once

#include <cstdint>

// Every AI the library knows, one row per AI in the order of the registry's list, each
// row holding every fact of its AI. The registry defines its definitions from the rows
// in one loop; every count of AIs is the table's.
namespace Zalvoria::Gs1 {

// The class of a definition, which is also the pool that holds it.
enum class AiClass : int32_t {
    // Five rows, each a fixed six-digit field. Their prefixes, 11 to 17, lie in the range
    // hasPredefinedLength accepts, so another AI may follow without FNC1.
    Date,
    // Every row is a three-digit text beginning with 3, which Gs1AiCode takes as a family of
    // four-digit AIs: the row 310 serves 3100 to 3109, and the fourth digit found in the data
    // places the decimal point. That digit belongs to the AI and is not counted in the field's
    // six.
    Dimension,
    // Also families named by three digits, but with variable fields. 391 and 393 allow 18
    // characters against the 15 of 390 and 392, the extra three being the ISO currency code in
    // front of the amount.
    Payment,
    // Fixed 13-digit location numbers. Prefix 41 is predefined, so these are the only AIs in the
    // table beginning with 4 that another AI may follow without FNC1.
    Location,
    Internal,
    // Field kinds are mixed here: 423 is variable with room for five three-digit country codes,
    // while the other four rows hold exactly one, so the class alone does not tell how a field
    // ends.
    Country,
    // 7003 is fixed at ten digits, YYMMDDHHMM, whereas 8008 is variable because its minutes and
    // seconds may be left off, giving 8, 10 or 12 digits.
    Time,
    // Three fixed lengths under one class: 6 for 8100, 10 for 8101 and 2 for 8102. Prefix 81 is
    // not predefined, so FNC1 still separates them from a following AI.
    Coupon128,
    // 421 puts a three-digit ISO country code before the postal code, which leaves nine of its 12
    // characters for the code; 420 gives all 20 to it.
    Postal,
    // A single row, 8001, whose 14 digits pack five values back to back without separators.
    Roll,
    // Ten rows, 7030 to 7039, alike but for the last digit of the AI. The 30 characters include
    // the ISO country code.
    Processor,
    // A single row, 8006: 18 digits made of a 14-digit GTIN, a two-digit piece number and a
    // two-digit total.
    Components,
    // Variable fields with no class of their own. Lengths run from 4 (7004) to 70 (8110 and 8200),
    // and those last two are the only rows in the table whose buffer is 72 and not 32.
    VariableLength,
    // Fixed fields with no class of their own, from 2 digits (20) to 18 (00 and 8018). 00, 01, 02
    // and 20 are predefined, while 402, 7001, 8005 and 8018 need FNC1 before another AI.
    FixedLength,
};

// How a data field ends: after exactly its length, or at a GS (or the end of the data)
// after at most its length.
enum class FieldKind : int32_t { Fixed, Variable };

// An aggregate filled by position, so the order of the members is the order of the table's
// columns. The length and the buffer size share a type: exchanging them would still compile and
// quietly give the fields wrong limits. The members are plain values or pointers to string
// literals, which lets the table be constexpr and leaves nothing to free.
struct AiRow {
    // Moving a row to another class takes one place from the first class's count and adds it to
    // the other's, since rowsOfClass goes by this member.
    AiClass aiClass;
    // The AI's digits; a measure or amount family (310n) by its first three.
    const char* ai;
    // Tells how the field's length is found, not whether FNC1 follows. 422 is Fixed with three
    // digits, yet hasPredefinedLength refuses prefix 42, so FNC1 has to separate it from another
    // AI; 410 is Fixed and needs none.
    FieldKind field;
    // The fixed length of the field, or the most a variable one holds.
    int32_t length;
    // Room for the longest field, a GS that ends it and a NUL.
    int32_t bufferSize;
    const char* description;
};

namespace AiRows {

// The table's words for the classes and field kinds, so that a row reads as one line.
constexpr AiClass Date = AiClass::Date;
// These names stay inside AiRows, and only kAiTable is brought out by the using-declaration after
// it, so words as common as Date or Time do not spill into the rest of the library's namespace.
constexpr AiClass Dimension = AiClass::Dimension;
constexpr AiClass Payment = AiClass::Payment;
constexpr AiClass Location = AiClass::Location;
constexpr AiClass Internal = AiClass::Internal;
constexpr AiClass Country = AiClass::Country;
constexpr AiClass Time = AiClass::Time;
constexpr AiClass Coupon128 = AiClass::Coupon128;
constexpr AiClass Postal = AiClass::Postal;
constexpr AiClass Roll = AiClass::Roll;
constexpr AiClass Processor = AiClass::Processor;
constexpr AiClass Components = AiClass::Components;
constexpr AiClass VariableLength = AiClass::VariableLength;
constexpr AiClass FixedLength = AiClass::FixedLength;
// The field kinds are a different scoped enum from the classes, so a row with the two columns
// exchanged fails to compile.
constexpr FieldKind Fixed = FieldKind::Fixed;
// A 30-character field with its GS and NUL exactly fills a buffer of 32, so a longer variable
// field needs a larger one, as the 70-character rows take 72.
constexpr FieldKind Variable = FieldKind::Variable;

// Each AI's digits, format and field length as GS1 defines the AI, for the AIs this
// family of readers knows; the descriptions are the readers' own, spelling included.
// clang-format off
inline constexpr AiRow kAiTable[] = {
    /*  1*/ {Date, "11", Fixed, 6, 32, "Production Data(YYMMDD)"},
    /*  2*/ {Date, "12", Fixed, 6, 32, "Due Date(YYMMDD)"},
    /*  3*/ {Date, "13", Fixed, 6, 32, "Packaging Date(YYMMDD)"},
    /*  4*/ {Date, "15", Fixed, 6, 32, "Best Before Date(YYMMDD)"},
    /*  5*/ {Date, "17", Fixed, 6, 32, "Expiration Date(YYMMDD)"},
    /*  6*/ {Dimension, "310", Fixed, 6, 32, "Net weight,kilograms(VariableMeasure Trade Item)"},
    /*  7*/ {Dimension, "311", Fixed, 6, 32, "Length of first dimension, meters(VariableMeasure Trade Item)"},
    /*  8*/ {Dimension, "312", Fixed, 6, 32, "Width, diameter, or second dimension, meters(VariableMeasure Trade Item)"},
    /*  9*/ {Dimension, "313", Fixed, 6, 32, "Depth, thickness, height, or third dimension, meters(VariableMeasure Trade Item)"},
    /* 10*/ {Dimension, "314", Fixed, 6, 32, "Area,square meters(VariableMeasure Trade Item)"},
    /* 11*/ {Dimension, "315", Fixed, 6, 32, "Net volume, liters(VariableMeasure Trade Item)"},
    /* 12*/ {Dimension, "316", Fixed, 6, 32, "Net volume, cubic meters(VariableMeasure Trade Item)"},
    /* 13*/ {Dimension, "320", Fixed, 6, 32, "Net weight, pounds(VariableMeasure Trade Item)"},
    /* 14*/ {Dimension, "321", Fixed, 6, 32, "Length or first dimension, inches(VariableMeasure Trade Item)"},
    /* 15*/ {Dimension, "322", Fixed, 6, 32, "Length or first dimension, feet(VariableMeasure Trade Item)"},
    /* 16*/ {Dimension, "323", Fixed, 6, 32, "Length or first dimension, yards(VariableMeasure Trade Item)"},
    /* 17*/ {Dimension, "324", Fixed, 6, 32, "Width, diameter, or second dimension, inches(VariableMeasure Trade Item)"},
    /* 18*/ {Dimension, "325", Fixed, 6, 32, "Width, diameter, or second dimension, feet(VariableMeasure Trade Item)"},
    /* 19*/ {Dimension, "326", Fixed, 6, 32, "Width, diameter, or second dimension, yards(VariableMeasure Trade Item)"},
    /* 20*/ {Dimension, "327", Fixed, 6, 32, "Depth, thickness, height, or third dimension, inches(VariableMeasure Trade Item)"},
    /* 21*/ {Dimension, "328", Fixed, 6, 32, "Depth, thickness, height, or third dimension, feet(VariableMeasure Trade Item)"},
    /* 22*/ {Dimension, "329", Fixed, 6, 32, "Depth, thickness, height, or third dimension, yards(VariableMeasure Trade Item)"},
    /* 23*/ {Dimension, "330", Fixed, 6, 32, "Logistic weight, kilograms"},
    /* 24*/ {Dimension, "331", Fixed, 6, 32, "Length or first dimension, meters"},
    /* 25*/ {Dimension, "332", Fixed, 6, 32, "Width, diameter, or second dimension, meters"},
    /* 26*/ {Dimension, "333", Fixed, 6, 32, "Depth, thickness, height, or third dimension, meters"},
    /* 27*/ {Dimension, "334", Fixed, 6, 32, "Area, square meters"},
    /* 28*/ {Dimension, "335", Fixed, 6, 32, "Logistic volume, liters"},
    /* 29*/ {Dimension, "336", Fixed, 6, 32, "Logistic volume, cubic meters"},
    /* 30*/ {Dimension, "337", Fixed, 6, 32, "Kilograms per square meter"},
    /* 31*/ {Dimension, "340", Fixed, 6, 32, "Logistic weight, pounds"},
    /* 32*/ {Dimension, "341", Fixed, 6, 32, "Length or first dimension, inches"},
    /* 33*/ {Dimension, "342", Fixed, 6, 32, "Length or first dimension, feet"},
    /* 34*/ {Dimension, "343", Fixed, 6, 32, "Length or first dimension, yards"},
    /* 35*/ {Dimension, "344", Fixed, 6, 32, "Width, diameter, or second dimension, inches"},
    /* 36*/ {Dimension, "345", Fixed, 6, 32, "Width, diameter, or second dimension, feet"},
    /* 37*/ {Dimension, "346", Fixed, 6, 32, "Width, diameter, or second dimension, yard"},
    /* 38*/ {Dimension, "347", Fixed, 6, 32, "Depth, thickness, height or third dimension , inches"},
    /* 39*/ {Dimension, "348", Fixed, 6, 32, "Depth, thickness, height or third dimension , feet"},
    /* 40*/ {Dimension, "349", Fixed, 6, 32, "Depth, thickness, height or third dimension , yards"},
    /* 41*/ {Dimension, "350", Fixed, 6, 32, "Area, square inches(Variable Measure Trade Item)"},
    /* 42*/ {Dimension, "351", Fixed, 6, 32, "Area, square feet(Variable Measure Trade Item)"},
    /* 43*/ {Dimension, "352", Fixed, 6, 32, "Area, square yards(Variable Measure Trade Item)"},
    /* 44*/ {Dimension, "353", Fixed, 6, 32, "Area, square inches"},
    /* 45*/ {Dimension, "354", Fixed, 6, 32, "Area, square feet"},
    /* 46*/ {Dimension, "355", Fixed, 6, 32, "Area, square yards"},
    /* 47*/ {Dimension, "356", Fixed, 6, 32, "Net weight, troy ounces(Variable Measure Trade Item)"},
    /* 48*/ {Dimension, "357", Fixed, 6, 32, "Net weight(or volume), ounces(Variable Measure Trade Item)"},
    /* 49*/ {Dimension, "360", Fixed, 6, 32, "Net volume, quarts(Variable Measure Trade Item)"},
    /* 50*/ {Dimension, "361", Fixed, 6, 32, "Net volume, gallons U.S.(Variable Measure Trade Item)"},
    /* 51*/ {Dimension, "362", Fixed, 6, 32, "Logistic volume, quarts"},
    /* 52*/ {Dimension, "363", Fixed, 6, 32, "Logistic volume, gallons U.S."},
    /* 53*/ {Dimension, "364", Fixed, 6, 32, "Net volume, cubic inches(Variable Measure Trade Item)"},
    /* 54*/ {Dimension, "365", Fixed, 6, 32, "Net volume, cubic feet(Variable Measure Trade Item)"},
    /* 55*/ {Dimension, "366", Fixed, 6, 32, "Net volume, cubic yards(Variable Measure Trade Item)"},
    /* 56*/ {Dimension, "367", Fixed, 6, 32, "Logistic volume, cubic inches"},
    /* 57*/ {Dimension, "368", Fixed, 6, 32, "Logistic volume, cubic feet"},
    /* 58*/ {Dimension, "369", Fixed, 6, 32, "Logistic volume, cubic yards"},
    /* 59*/ {Payment, "390", Variable, 15, 32, "Applicable Amount Payable, local currency"},
    /* 60*/ {Payment, "391", Variable, 18, 32, "Applicable Amount Payable with ISO Currency Code"},
    /* 61*/ {Payment, "392", Variable, 15, 32, "Applicable Amount Payable, single monetary area(Variable Measure Trade Item)"},
    /* 62*/ {Payment, "393", Variable, 18, 32, "Applicable Amount Payable with ISO Currency Code(Variable Measure Trade Item)"},
    /* 63*/ {Location, "410", Fixed, 13, 32, "Ship to - Deliver to Global Location Number"},
    /* 64*/ {Location, "411", Fixed, 13, 32, "Bill to -Invoice to Global Location Number"},
    /* 65*/ {Location, "412", Fixed, 13, 32, "Purchased from Global Location Number"},
    /* 66*/ {Location, "413", Fixed, 13, 32, "Ship for - Deliver for - Forward to Global Location Number"},
    /* 67*/ {Location, "414", Fixed, 13, 32, "Identification of a Physical Location - Global Location Number"},
    /* 68*/ {Location, "415", Fixed, 13, 32, "Global Location Number of the Invoicing Party"},
    /* 69*/ {Internal, "90", Variable, 30, 32, "Information Mutually Agreed Between Trading Partners"},
    /* 70*/ {Internal, "91", Variable, 30, 32, "Company Internal Information"},
    /* 71*/ {Internal, "92", Variable, 30, 32, "Company Internal Information"},
    /* 72*/ {Internal, "93", Variable, 30, 32, "Company Internal Information"},
    /* 73*/ {Internal, "94", Variable, 30, 32, "Company Internal Information"},
    /* 74*/ {Internal, "95", Variable, 30, 32, "Company Internal Information"},
    /* 75*/ {Internal, "96", Variable, 30, 32, "Company Internal Information"},
    /* 76*/ {Internal, "97", Variable, 30, 32, "Company Internal Information"},
    /* 77*/ {Internal, "98", Variable, 30, 32, "Company Internal Information"},
    /* 78*/ {Internal, "99", Variable, 30, 32, "Company Internal Information"},
    /* 79*/ {Country, "422", Fixed, 3, 32, "Country of Origin of a Trace Item"},
    /* 80*/ {Country, "423", Variable, 15, 32, "Country of Initial Processing"},
    /* 81*/ {Country, "424", Fixed, 3, 32, "Country of Processing"},
    /* 82*/ {Country, "425", Fixed, 3, 32, "Country of Disassembly"},
    /* 83*/ {Country, "426", Fixed, 3, 32, "Country Covering full Process Chain"},
    /* 84*/ {Time, "7003", Fixed, 10, 32, "Expiration Data and Time"},
    /* 85*/ {Time, "8008", Variable, 12, 32, "Date and Time of Production"},
    /* 86*/ {Coupon128, "8100", Fixed, 6, 32, "GS1-128 Coupon Extended Code"},
    /* 87*/ {Coupon128, "8101", Fixed, 10, 32, "GS1-128 Coupon Extended Code"},
    /* 88*/ {Coupon128, "8102", Fixed, 2, 32, "GS1-128 Coupon Extended Code"},
    /* 89*/ {Postal, "420", Variable, 20, 32, "Ship to - Deliver to Postal Code Within a Single Postal Authority"},
    /* 90*/ {Postal, "421", Variable, 12, 32, "Ship to - Deliver to Postal Code with ISO Country Code"},
    /* 91*/ {Roll, "8001", Fixed, 14, 32, "Roll Products(Width, Length, Core Diameter, Direction, Splices)"},
    /* 92*/ {Processor, "7030", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /* 93*/ {Processor, "7031", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /* 94*/ {Processor, "7032", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /* 95*/ {Processor, "7033", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /* 96*/ {Processor, "7034", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /* 97*/ {Processor, "7035", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /* 98*/ {Processor, "7036", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /* 99*/ {Processor, "7037", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /*100*/ {Processor, "7038", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /*101*/ {Processor, "7039", Variable, 30, 32, "Approval Number of Processor with ISO Country Code"},
    /*102*/ {Components, "8006", Fixed, 18, 32, "Identification of the Components of a Trace Item"},
    /*103*/ {VariableLength, "10", Variable, 20, 32, "Batch or Lot Number"},
    /*104*/ {VariableLength, "21", Variable, 20, 32, "Serial Number"},
    /*105*/ {VariableLength, "22", Variable, 29, 32, "Secondary Data Fields"},
    /*106*/ {VariableLength, "240", Variable, 30, 32, "Additional Item Identification"},
    /*107*/ {VariableLength, "241", Variable, 30, 32, "Customer Part Number"},
    /*108*/ {VariableLength, "242", Variable, 6, 32, "Made-to-Order Variation Number"},
    /*109*/ {VariableLength, "250", Variable, 30, 32, "Secondary Serial Number"},
    /*110*/ {VariableLength, "251", Variable, 30, 32, "Reference to Source Entity"},
    /*111*/ {VariableLength, "253", Variable, 30, 32, "Global Document Type Identifier"},
    /*112*/ {VariableLength, "254", Variable, 20, 32, "GLN Extension Component"},
    /*113*/ {VariableLength, "30", Variable, 8, 32, "Count of Items(Variable Measure Trade Item)"},
    /*114*/ {VariableLength, "37", Variable, 8, 32, "Count of Trade Items"},
    /*115*/ {VariableLength, "400", Variable, 30, 32, "Customer's Purchase Order Number"},
    /*116*/ {VariableLength, "401", Variable, 30, 32, "Global Identification Number for Consignment(GINC)"},
    /*117*/ {VariableLength, "403", Variable, 30, 32, "Routing Code"},
    /*118*/ {VariableLength, "7002", Variable, 30, 32, "UN/ECE Meat Carcasses and Cuts Classification"},
    /*119*/ {VariableLength, "7004", Variable, 4, 32, "Active Potency"},
    /*120*/ {VariableLength, "8002", Variable, 20, 32, "Cellular Mobile Telephone Identifier"},
    /*121*/ {VariableLength, "8003", Variable, 30, 32, "Global Returnable Asset Identifier"},
    /*122*/ {VariableLength, "8004", Variable, 30, 32, "Global Individual Asset Identifier"},
    /*123*/ {VariableLength, "8007", Variable, 30, 32, "International Bank Account Number(IBAN)"},
    /*124*/ {VariableLength, "8020", Variable, 25, 32, "Payment Slip Reference Number"},
    /*125*/ {VariableLength, "8110", Variable, 70, 72, "Coupon Code Identification for Use in North America"},
    /*126*/ {VariableLength, "8200", Variable, 70, 72, "Extended Packaging URL"},
    /*127*/ {FixedLength, "00", Fixed, 18, 32, "SSCC(Serial Shipping Container Code)"},
    /*128*/ {FixedLength, "01", Fixed, 14, 32, "Global Trade Item Number(GTIN)"},
    /*129*/ {FixedLength, "02", Fixed, 14, 32, "GTIN of Contained Trade Items"},
    /*130*/ {FixedLength, "20", Fixed, 2, 32, "Variant Number"},
    /*131*/ {FixedLength, "402", Fixed, 17, 32, "Global Shipment Identification Number(GSIN)"},
    /*132*/ {FixedLength, "7001", Fixed, 13, 32, "NATO Stock Number(NSN)"},
    /*133*/ {FixedLength, "8005", Fixed, 6, 32, "Price Per Unit of Measure"},
    /*134*/ {FixedLength, "8018", Fixed, 18, 32, "Global Service Relation Number(GSRN)"},
};
// clang-format on

} // namespace AiRows

using AiRows::kAiTable;

// The number of AIs the library knows: the most an element string or an order list can
// name, too.
constexpr int32_t kAiCount = static_cast<int32_t>(sizeof kAiTable / sizeof kAiTable[0]);

// The number of rows of one class: the capacity its pool needs.
constexpr int32_t rowsOfClass(AiClass aiClass)
{
    // The walk covers the whole table, so rows of one class need not stand together. Payment gives
    // 4 and Country 5. A class left without rows would give 0, which standard C++ does not accept
    // as the size of an array such as DefinitionPool's.
    int32_t count = 0;
    for (const AiRow& row : kAiTable)
        count += row.aiClass == aiClass ? 1 : 0;
    return count;
}

// The rows whose field outgrows a definition's own buffer, of `inlineSize` characters.
constexpr int32_t rowsNeedingMoreThan(int32_t inlineSize)
{
    int32_t count = 0;
    // The comparison is strict because a buffer of exactly inlineSize still fits. With 32 the
    // result is 2, for 8110 and 8200 at 72 each; with 72 it is 0, and with 31 it is all 134 rows.
    for (const AiRow& row : kAiTable)
        count += row.bufferSize > inlineSize ? 1 : 0;
    return count;
}

// The largest buffer a row asks for.
constexpr int32_t longestBuffer()
{
    // Starting from 0 is enough because the buffer sizes are positive. The first row raises it to
    // 32 and 8110 to 72, which is the result.
    int32_t longest = 0;
    for (const AiRow& row : kAiTable)
        longest = row.bufferSize > longest ? row.bufferSize : longest;
    return longest;
}

} // namespace Zalvoria::Gs1
