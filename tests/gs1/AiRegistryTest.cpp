#include "gs1/AiRegistry.h"
#include "interface/Result.h"
#include "support/Gs1Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Zalvoria::Gs1 {
namespace {

constexpr bool kFixed = false;
constexpr bool kVariable = true;

struct ExpectedAi {
    const char* ai; // as registered
    int32_t digitCount;
    int32_t value;
    int32_t decimalIndicator; // kNone for none
    bool variable;
    int32_t fieldLength;
    int32_t bufferSize;
    AiClass aiClass;
    const char* description;
};

// clang-format off
const ExpectedAi kExpected[] = {
    /*  0*/ {"11", 2, 11, kNone, kFixed, 6, 32, AiClass::Date, "Production Data(YYMMDD)"},
    /*  1*/ {"12", 2, 12, kNone, kFixed, 6, 32, AiClass::Date, "Due Date(YYMMDD)"},
    /*  2*/ {"13", 2, 13, kNone, kFixed, 6, 32, AiClass::Date, "Packaging Date(YYMMDD)"},
    /*  3*/ {"15", 2, 15, kNone, kFixed, 6, 32, AiClass::Date, "Best Before Date(YYMMDD)"},
    /*  4*/ {"17", 2, 17, kNone, kFixed, 6, 32, AiClass::Date, "Expiration Date(YYMMDD)"},
    /*  5*/ {"310", 4, 310, 0, kFixed, 6, 32, AiClass::Dimension, "Net weight,kilograms(VariableMeasure Trade Item)"},
    /*  6*/ {"311", 4, 311, 0, kFixed, 6, 32, AiClass::Dimension, "Length of first dimension, meters(VariableMeasure Trade Item)"},
    /*  7*/ {"312", 4, 312, 0, kFixed, 6, 32, AiClass::Dimension, "Width, diameter, or second dimension, meters(VariableMeasure Trade Item)"},
    /*  8*/ {"313", 4, 313, 0, kFixed, 6, 32, AiClass::Dimension, "Depth, thickness, height, or third dimension, meters(VariableMeasure Trade Item)"},
    /*  9*/ {"314", 4, 314, 0, kFixed, 6, 32, AiClass::Dimension, "Area,square meters(VariableMeasure Trade Item)"},
    /* 10*/ {"315", 4, 315, 0, kFixed, 6, 32, AiClass::Dimension, "Net volume, liters(VariableMeasure Trade Item)"},
    /* 11*/ {"316", 4, 316, 0, kFixed, 6, 32, AiClass::Dimension, "Net volume, cubic meters(VariableMeasure Trade Item)"},
    /* 12*/ {"320", 4, 320, 0, kFixed, 6, 32, AiClass::Dimension, "Net weight, pounds(VariableMeasure Trade Item)"},
    /* 13*/ {"321", 4, 321, 0, kFixed, 6, 32, AiClass::Dimension, "Length or first dimension, inches(VariableMeasure Trade Item)"},
    /* 14*/ {"322", 4, 322, 0, kFixed, 6, 32, AiClass::Dimension, "Length or first dimension, feet(VariableMeasure Trade Item)"},
    /* 15*/ {"323", 4, 323, 0, kFixed, 6, 32, AiClass::Dimension, "Length or first dimension, yards(VariableMeasure Trade Item)"},
    /* 16*/ {"324", 4, 324, 0, kFixed, 6, 32, AiClass::Dimension, "Width, diameter, or second dimension, inches(VariableMeasure Trade Item)"},
    /* 17*/ {"325", 4, 325, 0, kFixed, 6, 32, AiClass::Dimension, "Width, diameter, or second dimension, feet(VariableMeasure Trade Item)"},
    /* 18*/ {"326", 4, 326, 0, kFixed, 6, 32, AiClass::Dimension, "Width, diameter, or second dimension, yards(VariableMeasure Trade Item)"},
    /* 19*/ {"327", 4, 327, 0, kFixed, 6, 32, AiClass::Dimension, "Depth, thickness, height, or third dimension, inches(VariableMeasure Trade Item)"},
    /* 20*/ {"328", 4, 328, 0, kFixed, 6, 32, AiClass::Dimension, "Depth, thickness, height, or third dimension, feet(VariableMeasure Trade Item)"},
    /* 21*/ {"329", 4, 329, 0, kFixed, 6, 32, AiClass::Dimension, "Depth, thickness, height, or third dimension, yards(VariableMeasure Trade Item)"},
    /* 22*/ {"330", 4, 330, 0, kFixed, 6, 32, AiClass::Dimension, "Logistic weight, kilograms"},
    /* 23*/ {"331", 4, 331, 0, kFixed, 6, 32, AiClass::Dimension, "Length or first dimension, meters"},
    /* 24*/ {"332", 4, 332, 0, kFixed, 6, 32, AiClass::Dimension, "Width, diameter, or second dimension, meters"},
    /* 25*/ {"333", 4, 333, 0, kFixed, 6, 32, AiClass::Dimension, "Depth, thickness, height, or third dimension, meters"},
    /* 26*/ {"334", 4, 334, 0, kFixed, 6, 32, AiClass::Dimension, "Area, square meters"},
    /* 27*/ {"335", 4, 335, 0, kFixed, 6, 32, AiClass::Dimension, "Logistic volume, liters"},
    /* 28*/ {"336", 4, 336, 0, kFixed, 6, 32, AiClass::Dimension, "Logistic volume, cubic meters"},
    /* 29*/ {"337", 4, 337, 0, kFixed, 6, 32, AiClass::Dimension, "Kilograms per square meter"},
    /* 30*/ {"340", 4, 340, 0, kFixed, 6, 32, AiClass::Dimension, "Logistic weight, pounds"},
    /* 31*/ {"341", 4, 341, 0, kFixed, 6, 32, AiClass::Dimension, "Length or first dimension, inches"},
    /* 32*/ {"342", 4, 342, 0, kFixed, 6, 32, AiClass::Dimension, "Length or first dimension, feet"},
    /* 33*/ {"343", 4, 343, 0, kFixed, 6, 32, AiClass::Dimension, "Length or first dimension, yards"},
    /* 34*/ {"344", 4, 344, 0, kFixed, 6, 32, AiClass::Dimension, "Width, diameter, or second dimension, inches"},
    /* 35*/ {"345", 4, 345, 0, kFixed, 6, 32, AiClass::Dimension, "Width, diameter, or second dimension, feet"},
    /* 36*/ {"346", 4, 346, 0, kFixed, 6, 32, AiClass::Dimension, "Width, diameter, or second dimension, yard"},
    /* 37*/ {"347", 4, 347, 0, kFixed, 6, 32, AiClass::Dimension, "Depth, thickness, height or third dimension , inches"},
    /* 38*/ {"348", 4, 348, 0, kFixed, 6, 32, AiClass::Dimension, "Depth, thickness, height or third dimension , feet"},
    /* 39*/ {"349", 4, 349, 0, kFixed, 6, 32, AiClass::Dimension, "Depth, thickness, height or third dimension , yards"},
    /* 40*/ {"350", 4, 350, 0, kFixed, 6, 32, AiClass::Dimension, "Area, square inches(Variable Measure Trade Item)"},
    /* 41*/ {"351", 4, 351, 0, kFixed, 6, 32, AiClass::Dimension, "Area, square feet(Variable Measure Trade Item)"},
    /* 42*/ {"352", 4, 352, 0, kFixed, 6, 32, AiClass::Dimension, "Area, square yards(Variable Measure Trade Item)"},
    /* 43*/ {"353", 4, 353, 0, kFixed, 6, 32, AiClass::Dimension, "Area, square inches"},
    /* 44*/ {"354", 4, 354, 0, kFixed, 6, 32, AiClass::Dimension, "Area, square feet"},
    /* 45*/ {"355", 4, 355, 0, kFixed, 6, 32, AiClass::Dimension, "Area, square yards"},
    /* 46*/ {"356", 4, 356, 0, kFixed, 6, 32, AiClass::Dimension, "Net weight, troy ounces(Variable Measure Trade Item)"},
    /* 47*/ {"357", 4, 357, 0, kFixed, 6, 32, AiClass::Dimension, "Net weight(or volume), ounces(Variable Measure Trade Item)"},
    /* 48*/ {"360", 4, 360, 0, kFixed, 6, 32, AiClass::Dimension, "Net volume, quarts(Variable Measure Trade Item)"},
    /* 49*/ {"361", 4, 361, 0, kFixed, 6, 32, AiClass::Dimension, "Net volume, gallons U.S.(Variable Measure Trade Item)"},
    /* 50*/ {"362", 4, 362, 0, kFixed, 6, 32, AiClass::Dimension, "Logistic volume, quarts"},
    /* 51*/ {"363", 4, 363, 0, kFixed, 6, 32, AiClass::Dimension, "Logistic volume, gallons U.S."},
    /* 52*/ {"364", 4, 364, 0, kFixed, 6, 32, AiClass::Dimension, "Net volume, cubic inches(Variable Measure Trade Item)"},
    /* 53*/ {"365", 4, 365, 0, kFixed, 6, 32, AiClass::Dimension, "Net volume, cubic feet(Variable Measure Trade Item)"},
    /* 54*/ {"366", 4, 366, 0, kFixed, 6, 32, AiClass::Dimension, "Net volume, cubic yards(Variable Measure Trade Item)"},
    /* 55*/ {"367", 4, 367, 0, kFixed, 6, 32, AiClass::Dimension, "Logistic volume, cubic inches"},
    /* 56*/ {"368", 4, 368, 0, kFixed, 6, 32, AiClass::Dimension, "Logistic volume, cubic feet"},
    /* 57*/ {"369", 4, 369, 0, kFixed, 6, 32, AiClass::Dimension, "Logistic volume, cubic yards"},
    /* 58*/ {"390", 4, 390, 0, kVariable, 15, 32, AiClass::Payment, "Applicable Amount Payable, local currency"},
    /* 59*/ {"391", 4, 391, 0, kVariable, 18, 32, AiClass::Payment, "Applicable Amount Payable with ISO Currency Code"},
    /* 60*/ {"392", 4, 392, 0, kVariable, 15, 32, AiClass::Payment, "Applicable Amount Payable, single monetary area(Variable Measure Trade Item)"},
    /* 61*/ {"393", 4, 393, 0, kVariable, 18, 32, AiClass::Payment, "Applicable Amount Payable with ISO Currency Code(Variable Measure Trade Item)"},
    /* 62*/ {"410", 3, 410, kNone, kFixed, 13, 32, AiClass::Location, "Ship to - Deliver to Global Location Number"},
    /* 63*/ {"411", 3, 411, kNone, kFixed, 13, 32, AiClass::Location, "Bill to -Invoice to Global Location Number"},
    /* 64*/ {"412", 3, 412, kNone, kFixed, 13, 32, AiClass::Location, "Purchased from Global Location Number"},
    /* 65*/ {"413", 3, 413, kNone, kFixed, 13, 32, AiClass::Location, "Ship for - Deliver for - Forward to Global Location Number"},
    /* 66*/ {"414", 3, 414, kNone, kFixed, 13, 32, AiClass::Location, "Identification of a Physical Location - Global Location Number"},
    /* 67*/ {"415", 3, 415, kNone, kFixed, 13, 32, AiClass::Location, "Global Location Number of the Invoicing Party"},
    /* 68*/ {"90", 2, 90, kNone, kVariable, 30, 32, AiClass::Internal, "Information Mutually Agreed Between Trading Partners"},
    /* 69*/ {"91", 2, 91, kNone, kVariable, 30, 32, AiClass::Internal, "Company Internal Information"},
    /* 70*/ {"92", 2, 92, kNone, kVariable, 30, 32, AiClass::Internal, "Company Internal Information"},
    /* 71*/ {"93", 2, 93, kNone, kVariable, 30, 32, AiClass::Internal, "Company Internal Information"},
    /* 72*/ {"94", 2, 94, kNone, kVariable, 30, 32, AiClass::Internal, "Company Internal Information"},
    /* 73*/ {"95", 2, 95, kNone, kVariable, 30, 32, AiClass::Internal, "Company Internal Information"},
    /* 74*/ {"96", 2, 96, kNone, kVariable, 30, 32, AiClass::Internal, "Company Internal Information"},
    /* 75*/ {"97", 2, 97, kNone, kVariable, 30, 32, AiClass::Internal, "Company Internal Information"},
    /* 76*/ {"98", 2, 98, kNone, kVariable, 30, 32, AiClass::Internal, "Company Internal Information"},
    /* 77*/ {"99", 2, 99, kNone, kVariable, 30, 32, AiClass::Internal, "Company Internal Information"},
    /* 78*/ {"422", 3, 422, kNone, kFixed, 3, 32, AiClass::Country, "Country of Origin of a Trace Item"},
    /* 79*/ {"423", 3, 423, kNone, kVariable, 15, 32, AiClass::Country, "Country of Initial Processing"},
    /* 80*/ {"424", 3, 424, kNone, kFixed, 3, 32, AiClass::Country, "Country of Processing"},
    /* 81*/ {"425", 3, 425, kNone, kFixed, 3, 32, AiClass::Country, "Country of Disassembly"},
    /* 82*/ {"426", 3, 426, kNone, kFixed, 3, 32, AiClass::Country, "Country Covering full Process Chain"},
    /* 83*/ {"7003", 4, 7003, kNone, kFixed, 10, 32, AiClass::Time, "Expiration Data and Time"},
    /* 84*/ {"8008", 4, 8008, kNone, kVariable, 12, 32, AiClass::Time, "Date and Time of Production"},
    /* 85*/ {"8100", 4, 8100, kNone, kFixed, 6, 32, AiClass::Coupon128, "GS1-128 Coupon Extended Code"},
    /* 86*/ {"8101", 4, 8101, kNone, kFixed, 10, 32, AiClass::Coupon128, "GS1-128 Coupon Extended Code"},
    /* 87*/ {"8102", 4, 8102, kNone, kFixed, 2, 32, AiClass::Coupon128, "GS1-128 Coupon Extended Code"},
    /* 88*/ {"420", 3, 420, kNone, kVariable, 20, 32, AiClass::Postal, "Ship to - Deliver to Postal Code Within a Single Postal Authority"},
    /* 89*/ {"421", 3, 421, kNone, kVariable, 12, 32, AiClass::Postal, "Ship to - Deliver to Postal Code with ISO Country Code"},
    /* 90*/ {"8001", 4, 8001, kNone, kFixed, 14, 32, AiClass::Roll, "Roll Products(Width, Length, Core Diameter, Direction, Splices)"},
    /* 91*/ {"7030", 4, 7030, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /* 92*/ {"7031", 4, 7031, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /* 93*/ {"7032", 4, 7032, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /* 94*/ {"7033", 4, 7033, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /* 95*/ {"7034", 4, 7034, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /* 96*/ {"7035", 4, 7035, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /* 97*/ {"7036", 4, 7036, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /* 98*/ {"7037", 4, 7037, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /* 99*/ {"7038", 4, 7038, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /*100*/ {"7039", 4, 7039, kNone, kVariable, 30, 32, AiClass::Processor, "Approval Number of Processor with ISO Country Code"},
    /*101*/ {"8006", 4, 8006, kNone, kFixed, 18, 32, AiClass::Components, "Identification of the Components of a Trace Item"},
    /*102*/ {"10", 2, 10, kNone, kVariable, 20, 32, AiClass::VariableLength, "Batch or Lot Number"},
    /*103*/ {"21", 2, 21, kNone, kVariable, 20, 32, AiClass::VariableLength, "Serial Number"},
    /*104*/ {"22", 2, 22, kNone, kVariable, 29, 32, AiClass::VariableLength, "Secondary Data Fields"},
    /*105*/ {"240", 3, 240, kNone, kVariable, 30, 32, AiClass::VariableLength, "Additional Item Identification"},
    /*106*/ {"241", 3, 241, kNone, kVariable, 30, 32, AiClass::VariableLength, "Customer Part Number"},
    /*107*/ {"242", 3, 242, kNone, kVariable, 6, 32, AiClass::VariableLength, "Made-to-Order Variation Number"},
    /*108*/ {"250", 3, 250, kNone, kVariable, 30, 32, AiClass::VariableLength, "Secondary Serial Number"},
    /*109*/ {"251", 3, 251, kNone, kVariable, 30, 32, AiClass::VariableLength, "Reference to Source Entity"},
    /*110*/ {"253", 3, 253, kNone, kVariable, 30, 32, AiClass::VariableLength, "Global Document Type Identifier"},
    /*111*/ {"254", 3, 254, kNone, kVariable, 20, 32, AiClass::VariableLength, "GLN Extension Component"},
    /*112*/ {"30", 2, 30, kNone, kVariable, 8, 32, AiClass::VariableLength, "Count of Items(Variable Measure Trade Item)"},
    /*113*/ {"37", 2, 37, kNone, kVariable, 8, 32, AiClass::VariableLength, "Count of Trade Items"},
    /*114*/ {"400", 3, 400, kNone, kVariable, 30, 32, AiClass::VariableLength, "Customer's Purchase Order Number"},
    /*115*/ {"401", 3, 401, kNone, kVariable, 30, 32, AiClass::VariableLength, "Global Identification Number for Consignment(GINC)"},
    /*116*/ {"403", 3, 403, kNone, kVariable, 30, 32, AiClass::VariableLength, "Routing Code"},
    /*117*/ {"7002", 4, 7002, kNone, kVariable, 30, 32, AiClass::VariableLength, "UN/ECE Meat Carcasses and Cuts Classification"},
    /*118*/ {"7004", 4, 7004, kNone, kVariable, 4, 32, AiClass::VariableLength, "Active Potency"},
    /*119*/ {"8002", 4, 8002, kNone, kVariable, 20, 32, AiClass::VariableLength, "Cellular Mobile Telephone Identifier"},
    /*120*/ {"8003", 4, 8003, kNone, kVariable, 30, 32, AiClass::VariableLength, "Global Returnable Asset Identifier"},
    /*121*/ {"8004", 4, 8004, kNone, kVariable, 30, 32, AiClass::VariableLength, "Global Individual Asset Identifier"},
    /*122*/ {"8007", 4, 8007, kNone, kVariable, 30, 32, AiClass::VariableLength, "International Bank Account Number(IBAN)"},
    /*123*/ {"8020", 4, 8020, kNone, kVariable, 25, 32, AiClass::VariableLength, "Payment Slip Reference Number"},
    /*124*/ {"8110", 4, 8110, kNone, kVariable, 70, 72, AiClass::VariableLength, "Coupon Code Identification for Use in North America"},
    /*125*/ {"8200", 4, 8200, kNone, kVariable, 70, 72, AiClass::VariableLength, "Extended Packaging URL"},
    /*126*/ {"00", 2, 0, kNone, kFixed, 18, 32, AiClass::FixedLength, "SSCC(Serial Shipping Container Code)"},
    /*127*/ {"01", 2, 1, kNone, kFixed, 14, 32, AiClass::FixedLength, "Global Trade Item Number(GTIN)"},
    /*128*/ {"02", 2, 2, kNone, kFixed, 14, 32, AiClass::FixedLength, "GTIN of Contained Trade Items"},
    /*129*/ {"20", 2, 20, kNone, kFixed, 2, 32, AiClass::FixedLength, "Variant Number"},
    /*130*/ {"402", 3, 402, kNone, kFixed, 17, 32, AiClass::FixedLength, "Global Shipment Identification Number(GSIN)"},
    /*131*/ {"7001", 4, 7001, kNone, kFixed, 13, 32, AiClass::FixedLength, "NATO Stock Number(NSN)"},
    /*132*/ {"8005", 4, 8005, kNone, kFixed, 6, 32, AiClass::FixedLength, "Price Per Unit of Measure"},
    /*133*/ {"8018", 4, 8018, kNone, kFixed, 18, 32, AiClass::FixedLength, "Global Service Relation Number(GSRN)"},
};
// clang-format on

std::string descriptionOf(const Gs1ElementString& definition)
{
    std::string text;
    for (int32_t i = 0; i < definition.descriptionLength(); ++i)
        text += definition.descriptionChar(i);
    return text;
}

class AiRegistryTest : public testing::Test {
protected:
    std::unique_ptr<AiRegistry> registry = std::make_unique<AiRegistry>();
};

TEST_F(AiRegistryTest, ListsEveryAiOfTheTableInItsOrder)
{
    ASSERT_EQ(registry->definitionCount(), 134);
    ASSERT_EQ(std::size(kExpected), 134u);
    for (int32_t i = 0; i < 134; ++i) {
        const ExpectedAi& e = kExpected[i];
        SCOPED_TRACE(testing::Message() << "position " << i << ", AI " << e.ai);
        const Gs1ElementString* definition = registry->definitionAt(i);
        ASSERT_NE(definition, nullptr);
        EXPECT_STREQ(definition->aiCode().text(), e.ai);
        EXPECT_EQ(definition->aiLength(), e.digitCount);
        EXPECT_EQ(definition->aiValue(), e.value);
        EXPECT_EQ(definition->aiCode().decimalIndicator(),
            e.decimalIndicator == kNone ? Gs1AiCode::kNoDecimalIndicator : e.decimalIndicator);
        EXPECT_EQ(definition->isVariableLength(), e.variable);
        EXPECT_EQ(definition->fieldLength(), e.fieldLength);
        EXPECT_EQ(definition->bufferSize(), e.bufferSize);
        EXPECT_EQ(kAiTable[i].aiClass, e.aiClass);
        EXPECT_EQ(descriptionOf(*definition), e.description);
    }
    EXPECT_EQ(registry->definitionAt(134), nullptr);
    EXPECT_EQ(registry->definitionAt(-1), nullptr);
}

TEST_F(AiRegistryTest, FillsEveryPoolAndKeepsTheDatesAndMeasuresInTheirs)
{
    struct Pool {
        AiClass aiClass;
        int32_t capacity;
    };
    const Pool pools[] = {
        {AiClass::Date, 5},
        {AiClass::Dimension, 53},
        {AiClass::Payment, 4},
        {AiClass::Location, 6},
        {AiClass::Internal, 10},
        {AiClass::Country, 5},
        {AiClass::Time, 2},
        {AiClass::Coupon128, 3},
        {AiClass::Postal, 2},
        {AiClass::Roll, 1},
        {AiClass::Processor, 10},
        {AiClass::Components, 1},
        {AiClass::VariableLength, 24},
        {AiClass::FixedLength, 8},
    };
    for (const Pool& pool : pools)
        EXPECT_EQ(rowsOfClass(pool.aiClass), pool.capacity) << static_cast<int32_t>(pool.aiClass);
    ASSERT_EQ(registry->dates().count(), 5);
    ASSERT_EQ(registry->dimensions().count(), 53);
    // The dates' and measures' switches reach exactly the definitions of those classes,
    // which the table lists first.
    for (int32_t i = 0; i < 5 + 53; ++i) {
        const Gs1ElementString* pooled = i < 5
            ? static_cast<const Gs1ElementString*>(&registry->dates().at(i))
            : &registry->dimensions().at(i - 5);
        EXPECT_EQ(pooled, registry->definitionAt(i)) << i;
    }
}

TEST_F(AiRegistryTest, GivesEveryAiItsOwnValueAndTheDigitCountItsPrefixImplies)
{
    std::set<int32_t> values;
    for (int32_t i = 0; i < registry->definitionCount(); ++i) {
        Gs1ElementString* definition = registry->definitionAt(i);
        SCOPED_TRACE(definition->aiCode().text());
        EXPECT_TRUE(values.insert(definition->aiValue()).second);
        EXPECT_EQ(registry->findDefinition(definition->aiValue()), definition);
        EXPECT_EQ(aiLengthForPrefix(definition->aiCode().text(), 2), definition->aiLength());
    }
}

TEST_F(AiRegistryTest, FindsAMeasureFamilyByItsThreeDigitsOnly)
{
    Gs1ElementString* family = registry->findDefinition(310);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family, registry->definitionAt(5));
    EXPECT_EQ(registry->findDefinition(3103), nullptr);
    EXPECT_EQ(registry->findDefinition(16), nullptr);
    EXPECT_EQ(registry->findDefinition(kNone), nullptr);
}

TEST_F(AiRegistryTest, FindsWhatAWalkOfTheListFindsForEveryValue)
{
    const auto walk = [&](int32_t value) -> Gs1ElementString* {
        for (int32_t i = 0; i < registry->definitionCount(); ++i) {
            if (registry->definitionAt(i)->aiValue() == value)
                return registry->definitionAt(i);
        }
        return nullptr;
    };
    int32_t found = 0;
    for (int32_t value = 0; value <= 9999; ++value) {
        EXPECT_EQ(registry->findDefinition(value), walk(value)) << "AI value " << value;
        found += registry->findDefinition(value) ? 1 : 0;
    }
    EXPECT_EQ(found, 134);
    for (const int32_t outside : {kNone, 10000, 31030, INT32_MIN, INT32_MAX})
        EXPECT_EQ(registry->findDefinition(outside), nullptr) << outside;
}

TEST_F(AiRegistryTest, RecognisesTheAiAtTheStartOfAText)
{
    struct Case {
        std::string text;
        const char* registeredAi; // null: nothing recognised
        int32_t digitCount;
    };
    const Case cases[] = {
        /* 0*/ {"3103001250", "310", 4},
        /* 1*/ {"0104912345678904", "01", 2},
        /* 2*/ {"8200http://example.com", "8200", 4},
        /* 3*/ {"91X", "91", 2},
        /* 4*/ {"23012345", nullptr, kNone}, // three digits the table lacks
        /* 5*/ {"16240101", nullptr, kNone},
        /* 6*/ {"7005ABC", nullptr, kNone},
        /* 7*/ {"51234", nullptr, kNone}, // starts no AI
        /* 8*/ {"A1234", nullptr, kNone},
        /* 9*/ {"31A3001250", nullptr, kNone},
        /*10*/ {"800", nullptr, kNone}, // fewer characters than the AI's digits
        /*11*/ {"", nullptr, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RecognisedAi found = registry->recogniseAi(c.text.data(), static_cast<int32_t>(c.text.size()));
        EXPECT_EQ(found.digitCount, c.digitCount);
        if (c.registeredAi) {
            ASSERT_NE(found.definition, nullptr);
            EXPECT_STREQ(found.definition->aiCode().text(), c.registeredAi);
        } else {
            EXPECT_EQ(found.definition, nullptr);
        }
    }
}

TEST_F(AiRegistryTest, LongFieldsTakeAtMostTheirMaximumEitherWay)
{
    struct Case {
        int32_t aiValue;
        int32_t characters;
        bool followedByGs;
        int32_t consumed; // -1: refused
    };
    const Case cases[] = {
        /* 0*/ {8200, 70, true, 71},
        /* 1*/ {8200, 70, false, 70},
        /* 2*/ {8200, 71, false, kNone},
        /* 3*/ {8200, 71, true, kNone},
        /* 4*/ {8110, 70, false, 70},
        /* 5*/ {400, 30, true, 31},
        /* 6*/ {400, 30, false, 30},
        /* 7*/ {400, 31, false, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Gs1ElementString* definition = registry->findDefinition(c.aiValue);
        ASSERT_NE(definition, nullptr);
        std::string field(static_cast<size_t>(c.characters), 'u');
        if (c.followedByGs)
            field += Testing::gs("^0104912345678904");
        const int32_t result = definition->parseData(field.data(), static_cast<int32_t>(field.size()));
        EXPECT_EQ(result, c.consumed < 0 ? kFailure : kSuccess);
        EXPECT_EQ(definition->consumedLength(), c.consumed);
        if (c.consumed > 0) {
            EXPECT_EQ(definition->dataChar(c.consumed - 1), c.followedByGs ? '\x1d' : 'u');
        }
    }
}

// The formatter writes a field as outputField gives it; it must give what outputLength and
// outputChar give, less a GS that ended the field, for every definition and switch.
TEST_F(AiRegistryTest, GivesEveryFieldAsItsOutputCharactersGiveIt)
{
    const std::string gsAfter = Testing::gs("^01");
    for (const bool switched : {false, true}) {
        for (int32_t i = 0; i < registry->dates().count(); ++i)
            registry->dates().at(i).setFullDate(!switched);
        for (int32_t i = 0; i < registry->dimensions().count(); ++i)
            registry->dimensions().at(i).setDecimalPoint(switched);
        for (int32_t i = 0; i < registry->definitionCount(); ++i) {
            Gs1ElementString& definition = *registry->definitionAt(i);
            SCOPED_TRACE(testing::Message() << definition.aiCode().text() << (switched ? " switched" : ""));
            // A day of 00 is what full dates off leave out.
            std::string data = std::string(static_cast<size_t>(definition.fieldLength() - 2), '7') + "00";
            if (definition.isVariableLength())
                data += gsAfter;
            ASSERT_EQ(definition.parseData(data.data(), static_cast<int32_t>(data.size())), kSuccess);
            std::string expected;
            for (int32_t c = 0; c < definition.outputLength(); ++c)
                expected += definition.outputChar(c);
            if (definition.isVariableLength())
                expected.pop_back(); // the GS
            const TextRun field = definition.outputField();
            EXPECT_EQ(std::string(field.text, static_cast<size_t>(field.length)), expected);
        }
    }
}

} // namespace
} // namespace Zalvoria::Gs1
