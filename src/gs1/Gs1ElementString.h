#pragma once

#include "gs1/AiTable.h"
#include "gs1/Gs1AiCode.h"
#include "gs1/UserText.h"
#include "interface/AiSyntax.h"
#include "interface/Result.h"
#include "interface/SettingKinds.h"
#include "util/OutputText.h"

#include <cstdint>
#include <cstring>

namespace Zalvoria::Gs1 {

using Zalvoria::kGroupSeparator;
using Zalvoria::kTextKindCount;
using Zalvoria::TextKind;

// A run of characters that stays where it is until the next parse.
struct TextRun {
    const char* text = nullptr;
    int32_t length = 0;
};

// What the library knows of one AI: its code, the length rule of its data field, a
// description and its three output texts; and, as a one-slot result holder, the AI and
// data field that the last parse found for it. One definition of a measure or amount
// family (310n and the like) stands for all ten of its AIs.
//
// The parser gives the definition the AI digits it found (setFoundAi) and the rest of
// the input (parseData), then advances by consumedLength; the formatter writes the
// field with writeField, which writes what outputLength and outputChar give, less a GS
// that ended the field. No operation tests its index: callers stay below the matching
// length.
class Gs1ElementString {
public:
    static constexpr int32_t kInlineBufferSize = 32;

    Gs1ElementString() = default;
    virtual ~Gs1ElementString() = default;
    // mBuffer may point into the object itself.
    Gs1ElementString(const Gs1ElementString&) = delete;
    Gs1ElementString& operator=(const Gs1ElementString&) = delete;

    // Makes this default-constructed definition the definition of the row's AI.
    void define(const AiRow& row);
    // Stores parsed fields in `buffer` (owned by the caller, `size` characters with the
    // NUL) instead of the inline buffer: for the AIs whose data outgrows it.
    void useBuffer(char* buffer, int32_t size);

    // Operations that no kind of AI changes are final, so that the parser and the
    // formatter call them directly.

    // The characters the formatter writes for the data; a GS that ended the field is
    // the last of them.
    virtual int32_t outputLength() const { return mConsumed; }
    virtual char outputChar(int32_t index) const { return dataChar(index); }
    // Takes the data field from the start of `text`, which holds `length` characters:
    // a fixed field of exactly its length (and the GS after it, for an AI whose length
    // GS1 does not predefine), or a variable one up to a GS (taken with it) or to the
    // end of the input, of at most its maximum either way. kSuccess, or kFailure when
    // no field fits or it holds a NUL.
    virtual int32_t parseData(const char* text, int32_t length) final;
    // parseData for data known to hold no NUL: the parser looks for one once in the
    // whole element string instead of once in every field.
    int32_t takeField(const char* text, int32_t length);
    virtual int32_t aiLength() const final { return mAiCode.digitCount(); }
    virtual char aiChar(int32_t index) const final { return mAiCode.text()[index]; }
    virtual int32_t aiValue() const final { return mAiCode.value(); }
    // The AI digits the parser found for this definition; always kSuccess.
    virtual int32_t setAi(const char* text, int32_t digitCount) final
    {
        mAiCode.assign(text, digitCount);
        return kSuccess;
    }
    // setAi for the digits of an AI whose value the registry's lookup found to be this
    // definition's: they are the registered digits, but for the fourth digit of a
    // family, which the data gives. False when that digit is a NUL, which no text can
    // hold; the code stays as it was.
    bool setFoundAi(const char* text) { return !mAiCode.isFamily() || mAiCode.takeFourthDigit(text[3]); }
    // Input characters the last parse took, a terminating GS included; -1 after a
    // parse that found no field.
    virtual int32_t consumedLength() const final { return mConsumed; }
    virtual char dataChar(int32_t index) const final { return mBuffer[index]; }
    virtual int32_t descriptionLength() const final;
    virtual char descriptionChar(int32_t index) const final { return mDescription[index]; }
    virtual bool isVariableLength() const final { return mVariable; }

    // The field as the output shows it: the output characters less a GS that ended the
    // field, as one run; nothing after a parse that found no field. A class that
    // changes outputLength or outputChar gives its own.
    virtual TextRun outputField() const
    {
        if (!mHoldsField)
            return {};
        return {mBuffer, mEndedByGs ? mConsumed - 1 : mConsumed};
    }
    // Whether the last parse found a field and took it.
    bool holdsField() const { return mHoldsField; }
    // Whether that field ended at a GS, which it holds as its last character.
    bool endedByGs() const { return mEndedByGs; }

    const Gs1AiCode& aiCode() const { return mAiCode; }
    // The fixed length of the field, or its maximum when it is variable.
    int32_t fieldLength() const { return mFieldLength; }
    int32_t bufferSize() const { return mBufferSize; }
    const char* description() const { return mDescription; }
    UserText& text(TextKind kind)
    {
        return kind == TextKind::Header ? mHeader : kind == TextKind::Separator ? mSeparator : mTrailer;
    }
    const UserText& text(TextKind kind) const { return const_cast<Gs1ElementString*>(this)->text(kind); }

protected:
    // The field the last parse took, as it came.
    const char* field() const { return mBuffer; }

private:
    // The characters the field takes at the start of the input, or -1 when none fits.
    int32_t measureField(const char* text, int32_t length) const;
    // Keeps the `consumed` characters at `text` as the field, or records that no field
    // was found when `found` is false.
    int32_t store(const char* text, int32_t consumed, bool found);

    Gs1AiCode mAiCode;
    UserText mHeader;
    UserText mSeparator;
    UserText mTrailer;
    int32_t mFieldLength = 0;
    int32_t mConsumed = 0;
    int32_t mBufferSize = kInlineBufferSize;
    char* mBuffer = mInlineBuffer;
    char mInlineBuffer[kInlineBufferSize] = {};
    const char* mDescription = nullptr;
    bool mVariable = false;
    // A fixed field that FNC1 may end: its AI has no length GS1 predefines.
    bool mFixedEndedByFnc1 = false;
    bool mHoldsField = false;
    bool mEndedByGs = false;
};

// In the header: the parser takes every field with it.
inline int32_t Gs1ElementString::parseData(const char* text, int32_t length)
{
    const int32_t consumed = measureField(text, length);
    // A field that holds a NUL cannot be written as a text.
    return store(text, consumed, consumed >= 0 && !std::memchr(text, '\0', static_cast<size_t>(consumed)));
}

inline int32_t Gs1ElementString::takeField(const char* text, int32_t length)
{
    const int32_t consumed = measureField(text, length);
    return store(text, consumed, consumed >= 0);
}

inline int32_t Gs1ElementString::store(const char* text, int32_t consumed, bool found)
{
    // A field that is not there or leaves no room for the NUL keeps the old data, which
    // no longer counts as a field.
    const bool holdsField = found && consumed < mBufferSize;
    mConsumed = consumed;
    mHoldsField = holdsField;
    // A fixed field is ended by a GS only after all its characters; a GS among them is
    // data.
    mEndedByGs = holdsField && consumed > 0 && text[consumed - 1] == kGroupSeparator
        && (mVariable || consumed > mFieldLength);
    if (!holdsField)
        return kFailure;
    char* buffer = mBuffer;
    std::memcpy(buffer, text, static_cast<size_t>(consumed));
    buffer[consumed] = '\0';
    return kSuccess;
}

inline int32_t Gs1ElementString::measureField(const char* text, int32_t length) const
{
    if (!text || length < 0)
        return kNone;
    if (!mVariable) {
        // A fixed field longer than a definition's own buffer holds is no field.
        if (mFieldLength > length || mFieldLength >= kInlineBufferSize)
            return kNone;
        // Encoders end such a field with FNC1 when another AI follows.
        const bool gsFollows
            = mFixedEndedByFnc1 && length > mFieldLength && text[mFieldLength] == kGroupSeparator;
        return gsFollows ? mFieldLength + 1 : mFieldLength;
    }
    // A field of the full maximum may still be followed by its GS.
    const int32_t scanned = length < mFieldLength + 1 ? length : mFieldLength + 1;
    const void* gs = std::memchr(text, kGroupSeparator, static_cast<size_t>(scanned));
    if (gs)
        return static_cast<int32_t>(static_cast<const char*>(gs) - text) + 1;
    // Without a GS the field must end the input, and is no longer than its maximum there
    // either.
    return length <= mFieldLength ? length : kNone;
}

} // namespace Zalvoria::Gs1
