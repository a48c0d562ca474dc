#pragma once

#include "gs1/Gs1AiCode.h"
#include "gs1/UserText.h"
#include "util/ComposedText.h"
#include "util/Result.h"
#include "util/ShortBytes.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// GS, which stands for FNC1 in transmitted data and ends a variable-length field that
// another AI follows.
constexpr char kGroupSeparator = 29;

// The three texts a definition keeps for its AI's output.
enum class TextKind : int32_t { Header, Separator, Trailer };

// What the library knows of one AI: its code, the length rule of its data field, a
// description and its three output texts; and, as a one-slot result holder, the AI and
// data field that the last parse found for it. One definition of a measure or amount
// family (310n and the like) stands for all ten of its AIs.
//
// The parser calls setAi with the AI digits found and parseData with the rest of the
// input, then advances by consumedLength; the formatter reads the AI code and
// isVariableLength and has the field composed (composeField), which gives what
// outputLength/outputChar give. No operation tests its index: callers stay below the
// matching length.
class Gs1ElementString {
public:
    static constexpr int32_t kInlineBufferSize = 32;
    // The longest field a definition can hold: a buffer given to useBuffer is used up to
    // this length and its NUL.
    static constexpr int32_t kFieldMaxLength = 71;
    // The room composeField needs: the longest field and the slack of a padded copy.
    static constexpr int32_t kFieldRoom = kFieldMaxLength + kPaddedLength;

    Gs1ElementString() = default;
    virtual ~Gs1ElementString() = default;
    // mBuffer may point into the object itself.
    Gs1ElementString(const Gs1ElementString&) = delete;
    Gs1ElementString& operator=(const Gs1ElementString&) = delete;

    // Operations that no kind of AI changes are final, so that the parser and the
    // formatter call them directly.

    // The characters the formatter writes for the data; a GS that ended the field is
    // the last of them.
    virtual int32_t outputLength() const { return mConsumed; }
    virtual char outputChar(int32_t index) const { return dataChar(index); }
    // Takes the data field from the start of `text`, which holds `length` characters:
    // a fixed field of exactly its length, or a variable one up to a GS (taken with
    // it) or to the end of the input, of at most its maximum length either way.
    // kSuccess, or kFailure when no field fits or it cannot be stored.
    virtual int32_t parseData(const char* text, int32_t length) final;
    // Whether the last parse found a field and took it.
    bool holdsField() const { return mHoldsField; }
    virtual int32_t aiLength() const final { return mAiCode.digitCount(); }
    virtual char aiChar(int32_t index) const final { return mAiCode.text()[index]; }
    virtual int32_t aiValue() const final { return mAiCode.value(); }
    // The AI the parser found for this definition; always kSuccess.
    virtual int32_t setAi(const char* text, int32_t digitCount) final
    {
        mAiCode.assign(text, digitCount);
        return kSuccess;
    }
    // setAi for digits whose value is this definition's, as the registry's lookup
    // finds them: the value is not read again.
    void setFoundAi(const char* text, int32_t digitCount) { mAiCode.assignDigits(text, digitCount); }
    // Input characters the last parse took, a terminating GS included; -1 after a
    // parse that found no field.
    virtual int32_t consumedLength() const final { return mConsumed; }
    virtual char dataChar(int32_t index) const final { return mBuffer[index]; }
    virtual int32_t descriptionLength() const final;
    virtual char descriptionChar(int32_t index) const final { return mDescription[index]; }
    virtual bool isVariableLength() const final { return mVariable; }
    // Whether the field of the last parse ended at a GS, which it then holds as its last
    // character: a variable field, or a fixed one of an AI without a predefined length.
    bool endedByGs() const { return mEndedByGs; }
    // Composes the written field at `out`, which has room for kFieldRoom bytes: the
    // output characters (as outputChar gives them) less a GS that ended the field.
    // Returns its length. The formatter's way of writing a field, so it does not ask
    // outputLength and outputChar; a class that changes those composes its own.
    virtual int32_t composeField(char* out) const;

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

    // Stores parsed fields in `buffer` (owned by the caller, `size` characters with the
    // NUL) instead of the inline buffer: for the AIs whose data outgrows it.
    void useBuffer(char* buffer, int32_t size);

protected:
    // Composes the first `length` characters of the buffer at `out`, as composeField.
    int32_t composeFromBuffer(char* out, int32_t length) const;

    // What every subclass's define sets: the AI from `ai` and the number of its
    // characters, the length rule and the description.
    void defineField(const char* ai, bool variable, int32_t fieldLength, const char* description);

private:
    // The number of characters the field takes at the start of the input, or -1.
    int32_t measureField(const char* text, int32_t length, bool& holdsNul) const;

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

// Inline: the parser takes every field with it.
inline int32_t Gs1ElementString::parseData(const char* text, int32_t length)
{
    bool holdsNul = false;
    mConsumed = measureField(text, length, holdsNul);
    // A field that is not there, leaves no room for the NUL or holds a NUL keeps the
    // old data, which no longer counts as a field.
    mHoldsField = mConsumed >= 0 && mConsumed < mBufferSize && !holdsNul;
    mEndedByGs = mHoldsField && mConsumed > 0 && text[mConsumed - 1] == kGroupSeparator;
    if (!mHoldsField)
        return kFailure;
    ShortBytes::Copy(mBuffer, text, mConsumed);
    mBuffer[mConsumed] = '\0';
    return kSuccess;
}

// One scan finds where the field ends and whether it holds a NUL.
inline int32_t Gs1ElementString::measureField(const char* text, int32_t length, bool& holdsNul) const
{
    if (!text)
        return kNone;
    if (!mVariable) {
        if (mFieldLength > length || mFieldLength >= kInlineBufferSize)
            return kNone;
        holdsNul = ShortBytes::FindEither(text, mFieldLength, '\0', '\0') < mFieldLength;
        // Encoders end such a field with FNC1 when another AI follows.
        const bool gsFollows
            = mFixedEndedByFnc1 && length > mFieldLength && text[mFieldLength] == kGroupSeparator;
        return gsFollows ? mFieldLength + 1 : mFieldLength;
    }
    // A field of the full maximum may still be followed by its GS.
    const int32_t scanned = length < mFieldLength + 1 ? length : mFieldLength + 1;
    int32_t end = ShortBytes::FindEither(text, scanned, kGroupSeparator, '\0');
    if (end < scanned && text[end] == '\0') {
        holdsNul = true;
        end += ShortBytes::FindEither(text + end, scanned - end, kGroupSeparator, kGroupSeparator);
    }
    if (end < scanned)
        return end + 1;
    // Without a GS the field must end the input, and is no longer than its maximum there
    // either.
    return length <= mFieldLength ? length : kNone;
}

} // namespace Zalvoria::Gs1
