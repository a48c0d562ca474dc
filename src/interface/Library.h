#pragma once

#include "format/AimIdState.h"
#include "format/Gs1FormatRequest.h"
#include "format/SymbolReader.h"
#include "gs1/Gs1FormatSettings.h"
#include "gs1/Gs1Formatter.h"
#include "interface/ByteSink.h"
#include "interface/Limits.h"
#include "interface/LineObserver.h"
#include "interface/LoadObserver.h"
#include "interface/TraceSink.h"
#include "menu/Gs1MultiMenu.h"
#include "platform/StandardOutput.h"

#include <cstdint>

namespace Zalvoria {

// Everything the exported functions work on, built in this order at load and torn
// down in reverse at unload. The exports use one static instance; tests build their
// own.
class Library {
public:
    // The most characters kept for an affix, a per-AI text or the FNC1 text.
    static constexpr int32_t kUserTextCapacity = kUserTextMaxLength;

    explicit Library(TraceSink& trace = Platform::standardOutput());
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // A command line as a host gives it; `observer`, when given, hears every command
    // executed.
    int32_t executeCommand(const char* commandLine, LineObserver* observer = nullptr);
    // A settings file; `observer`, when given, hears which lines each menu took.
    int32_t loadFromFile(const char* path, LoadObserver* observer = nullptr);
    int32_t writeToFile(const char* path);
    // The same for a settings file's bytes: loaded from memory, written into a sink.
    int32_t loadFromBytes(const char* bytes, int32_t length, LoadObserver* observer = nullptr);
    int32_t writeTo(ByteSink& sink);
    int32_t itemCount() const;
    // What the reader would transmit for GS1 data: the length written, or -1.
    int32_t gs1Format(char* output, int32_t capacity, const char* data, int32_t dataLength)
    {
        return mGs1Request.format(output, capacity, data, dataLength);
    }
    // The same with the AIM identifier passed with the request ("]C1"; empty for none)
    // instead of the one the host set.
    int32_t gs1Format(char* output, int32_t capacity, const char* data, int32_t dataLength, const char* aimId)
    {
        Format::AimIdState aim;
        aim.useIdentifier(aimId);
        return mGs1Request.format(output, capacity, data, dataLength, aim);
    }
    // The AIM identifier "]" c1 c2 that replaces an AIM marker affix; always 0.
    int32_t setAimId(int32_t c1, int32_t c2);
    // What the reader does with a symbol it decoded: a menu code is executed, anything
    // else sent, into `output` (Format::SymbolReader).
    ReaderAnswer readSymbol(
        const ScannedSymbol& symbol, char* output, int32_t capacity, LineObserver* observer = nullptr)
    {
        return mReader.read(symbol, output, capacity, observer);
    }

    // The GS1 output settings, which the GS1 menu writes, and the formatter that reads
    // them.
    Gs1::Gs1FormatSettings& gs1Settings() { return mGs1Settings; }
    const Gs1::Gs1FormatSettings& gs1Settings() const { return mGs1Settings; }
    Gs1::Gs1Formatter& formatter() { return mFormatter; }
    Menu::Gs1MultiMenu& menus() { return mMenus; }
    const Menu::Gs1MultiMenu& menus() const { return mMenus; }
    const Format::AimIdState& aimIdState() const { return mAimId; }
    // Why the last gs1Format call failed.
    const FormatFailure& lastFormatFailure() const { return mGs1Request.lastFailure(); }

private:
    // Built before the menus, which work on them, and destroyed after them.
    Gs1::Gs1FormatSettings mGs1Settings;
    Gs1::Gs1Formatter mFormatter;
    Menu::Gs1MultiMenu mMenus;
    Format::AimIdState mAimId;
    // Work on the members above; built once, as every preview and scan goes through them.
    Format::Gs1FormatRequest mGs1Request;
    Format::SymbolReader mReader;
};

// The instance behind the exported functions.
Library& loadedLibrary();

} // namespace Zalvoria
