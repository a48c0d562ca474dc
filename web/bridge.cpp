// The page's way into the engine: the tool's core bound for JavaScript. One reader's
// settings live in a Session; the page changes them one setting at a time, reads
// them back with their meanings, reads the command lines its changes make, opens
// and saves settings files as bytes, asks what the reader would transmit for GS1
// data, plans the menu sheet and hands over the symbols it decoded, as the reader
// takes them. Every answer comes from the core; this file only converts.
#include "ChangeList.h"
#include "CollectingTrace.h"
#include "CommandCatalog.h"
#include "FormatInput.h"
#include "ImageLimits.h"
#include "Messages.h"
#include "ReadableBytes.h"
#include "ReadingOrder.h"
#include "ScanningReader.h"
#include "Session.h"
#include "SettingLine.h"
#include "SettingsLines.h"
#include "SettingsReport.h"
#include "SheetOrder.h"
#include "Symbologies.h"
#include "TypedData.h"

#include "CommandWords.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

namespace {

using emscripten::val;

// What stands for GS in typed data, as for zalmenu format.
constexpr char kGroupStandIn = '^';

val arrayOf(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", val(text));
    return array;
}

// The lines of a text, each without its line feed.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The bytes of a Uint8Array.
std::string bytesOf(const val& array)
{
    const std::vector<uint8_t> bytes = emscripten::convertJSArrayToNumberVector<uint8_t>(array);
    return std::string(bytes.begin(), bytes.end());
}

val outcomeOf(const Outcome& outcome)
{
    val result = val::object();
    result.set("ok", outcome.ok());
    result.set("why", outcome.why());
    return result;
}

const char* sequenceName(SequenceKind kind)
{
    switch (kind) {
    case SequenceKind::SymbologyList:
        return "symbology-list";
    case SequenceKind::AiList:
        return "ai-list";
    case SequenceKind::OrderList:
        return "order-list";
    case SequenceKind::Text:
        break;
    }
    return "text";
}

// The symbologies the sheet is printed in, in the order it offers them, with how each
// is printed.
val printedSymbologies()
{
    val symbologies = val::array();
    for (const Symbology symbology : kPrinted) {
        const SheetFacts& sheet = *specOf(symbology).sheet;
        val item = val::object();
        item.set("name", std::string(symbologyName(symbology)));
        item.set("title", std::string(symbologyTitle(symbology)));
        const char* affixName = specOf(symbology).affixName;
        item.set("affixName", std::string(affixName ? affixName : ""));
        item.set("screenModule", sheet.screenModule);
        item.set("printModule", printModuleCss(sheet));
        item.set("quietZone", sheet.quietZone);
        item.set("mostCharacters", sheet.mostCharacters);
        item.set("programmingMark", sheet.programmingMark);
        symbologies.call<void>("push", item);
    }
    return symbologies;
}

// The formats a decoder names, with their titles and whether the reader reads them.
val decodedFormats()
{
    val formats = val::array();
    for (const DecodedFormat* format = formatsBegin(); format != formatsEnd(); ++format) {
        val item = val::object();
        item.set("format", std::string(format->decoderName));
        item.set("title", std::string(format->title));
        item.set("gs1Title", std::string(format->gs1Title));
        item.set("read", format->read);
        formats.call<void>("push", item);
    }
    return formats;
}

val commandOf(const CatalogEntry& entry)
{
    val command = val::object();
    command.set("command", entry.command);
    command.set("kind", entry.isValue ? "value" : "action");
    command.set("does", entry.does);
    command.set("defaultValue", entry.defaultValue);
    command.set("valueMeanings", arrayOf(entry.valueMeanings));
    val sequences = val::array();
    for (const SequenceKind kind : entry.sequences)
        sequences.call<void>("push", val(sequenceName(kind)));
    command.set("sequences", sequences);
    return command;
}

// An outline from an array of its corners, objects with x and y.
Outline outlineOf(const val& corners)
{
    Outline outline;
    for (unsigned corner = 0; corner < outline.size(); ++corner)
        outline[corner] = {corners[corner]["x"].as<double>(), corners[corner]["y"].as<double>()};
    return outline;
}

class PageEngine {
public:
    PageEngine() { startFromDefaults(); }

    // Every menu with its commands, their meanings and defaults; every AI; the notation
    // of texts, as the tool lists it.
    val catalog()
    {
        val menus = val::array();
        const SettingsView settings = mSession->settings();
        for (const CatalogMenu& menu : CommandCatalog::menus(settings)) {
            val item = val::object();
            item.set("prefix", menu.prefix);
            item.set("heading", menu.heading);
            val commands = val::array();
            for (const CatalogEntry& entry : menu.commands)
                commands.call<void>("push", commandOf(entry));
            item.set("commands", commands);
            menus.call<void>("push", item);
        }
        val ais = val::array();
        for (int32_t position = 0; position < settings.aiCount(); ++position) {
            const AiInfo info = settings.ai(position);
            val ai = val::object();
            ai.set("name", aiName(settings, info.value));
            ai.set("description", std::string(info.description));
            ais.call<void>("push", ai);
        }
        val notation = val::array();
        for (const NotationRow& row : notationRows()) {
            val item = val::object();
            item.set("written", row.written);
            item.set("meaning", row.meaning);
            item.set("names", row.names);
            notation.call<void>("push", item);
        }
        val catalog = val::object();
        catalog.set("notation", notation);
        catalog.set("notationHeading", std::string(kNotationHeading));
        catalog.set("notationClosing", std::string(kNotationClosing));
        catalog.set("menus", menus);
        catalog.set("ais", ais);
        catalog.set("symbologies", printedSymbologies());
        catalog.set("formats", decodedFormats());
        return catalog;
    }

    // Every setting with its value and meaning, as zalmenu show lists them.
    val settings()
    {
        val rows = val::array();
        const SettingsReport report(mSession->settings());
        for (const SettingRow& row : report.rows()) {
            val item = val::object();
            item.set("section", row.section);
            item.set("key", row.key);
            item.set("value", row.value);
            item.set("meaning", row.meaning);
            item.set("entered", row.entered);
            rows.call<void>("push", item);
        }
        return rows;
    }

    // Gives the setting `key` the value as entered; nothing changes when it fails. What
    // changed, as zalmenu exec lists it.
    val change(const std::string& key, const std::string& entered)
    {
        std::string line;
        if (Outcome composed = settingLine(mSession->settings(), key, entered, line); !composed)
            return outcomeOf(composed);
        const SettingsReport before(mSession->settings());
        const LineOutcome result = mChanges.apply(*mSession, key, line);
        // The debug menu's trace has no place on the page.
        mSession->takeTrace();
        val answer = outcomeOf(result.outcome);
        answer.set("warnings", arrayOf(result.warnings));
        // What changed, as the tool says it, with the settings named as their rows name them.
        answer.set("changes", arrayOf(linesOf(before.changes(SettingsReport(mSession->settings())))));
        return answer;
    }

    // The command lines that take a reader from where the page started to its settings.
    val lines() { return arrayOf(mChanges.lines()); }

    // What the reader transmits for one line of typed data, shown readably.
    val format(const std::string& typed)
    {
        std::string_view output;
        const Outcome formatted = formatTyped(*mSession, mInput, typed, kGroupStandIn, output);
        val answer = outcomeOf(formatted);
        answer.set("text", formatted ? readable(output) : std::string());
        return answer;
    }

    // Loads a settings file's bytes (a Uint8Array); a file that does not load changes
    // nothing. Its lines that load otherwise than they say, as zalmenu check lists them.
    val open(const val& bytes, const std::string& name)
    {
        const Outcome loaded = mSession->loadBytes(bytesOf(bytes), name);
        mSession->takeTrace();
        if (loaded)
            mChanges.restart(mSession->engine());
        std::vector<std::string> warnings;
        for (const FileWarning& warning : mSession->fileWarnings())
            warnings.push_back(warning.text());
        val answer = outcomeOf(loaded);
        answer.set("warnings", arrayOf(warnings));
        return answer;
    }

    // The settings file's bytes as the library writes them, in `bytes` (a Uint8Array).
    val save()
    {
        std::string text;
        const Outcome saved = mSession->saveBytes(text);
        val answer = outcomeOf(saved);
        answer.set("bytes",
            val::global("Uint8Array")
                .new_(emscripten::typed_memory_view(
                    text.size(), reinterpret_cast<const uint8_t*>(text.data()))));
        return answer;
    }

    val startFromDefaults()
    {
        mSession = std::make_unique<Session>();
        mChanges.restart(mSession->engine());
        return outcomeOf({});
    }

    // The menu sheet: the lines that give a reader in any state the page's settings,
    // each as scanned (with the lead-in) with what it sets and whether it fits, and the
    // settings that no line gives. `fits(scanned)` says whether a line as scanned
    // makes one symbol of the sheet's symbology.
    val sheet(const val& fits)
    {
        const LineFits lineFits = [&fits](const std::string& line) {
            return fits(std::string(kMenuCodeLeadIn) + line).as<bool>();
        };
        const SettingsLines plan(mSession->settings(), lineFits);
        val lines = val::array();
        for (const PlannedLine& planned : plan.lines()) {
            val item = val::object();
            item.set("scanned", std::string(kMenuCodeLeadIn) + planned.line);
            item.set("sets", arrayOf(planned.sets));
            item.set("fits", planned.fits);
            lines.call<void>("push", item);
        }
        val leftOut = val::array();
        for (const UnreproducibleSetting& setting : plan.unreproducible()) {
            val item = val::object();
            item.set("setting", setting.setting);
            item.set("why", setting.why);
            leftOut.call<void>("push", item);
        }
        val answer = val::object();
        answer.set("lines", lines);
        answer.set("leftOut", leftOut);
        answer.set("restoreLine", SettingsLines::restoreLine());
        return answer;
    }

    // What the reader does with a symbol it decoded: its data (a Uint8Array), its AIM
    // identifier and whether it holds GS1 data. What a menu code changes joins the
    // page's changes.
    val scan(const val& bytes, const std::string& identifier, bool gs1)
    {
        const ScannedSymbol symbol{bytesOf(bytes), identifier, gs1};
        const SettingsReport before(mSession->settings());
        const ReaderResponse response = ScanningReader(*mSession).read(symbol);
        mSession->takeTrace();
        val answer = outcomeOf(response.outcome);
        answer.set("data", readable(symbol.data));
        answer.set("warnings", arrayOf(response.warnings));
        if (response.kind == ReaderResponse::Kind::Transmission) {
            answer.set("kind", "transmission");
            answer.set("text", readable(response.transmitted));
            return answer;
        }
        answer.set("kind", "settings");
        answer.set("changes", arrayOf(linesOf(before.changes(SettingsReport(mSession->settings())))));
        // A menu code begins with the lead-in, which the lines of the changes go without.
        const std::string line = symbol.data.substr(static_cast<size_t>(kMenuCodeLeadInLength));
        mChanges.record(mSession->engine(), symbol.data, line);
        return answer;
    }

    // Why an image gave nothing to scan, as the tool says it.
    std::string nothingFound(const std::string& name) { return say(Message::NoBarcodeFound, {name}); }

    // Why none of an image's symbols is taken, as the tool says it, when its menu codes
    // are in an order no sheet prints them in; empty when they may be taken.
    std::string outOfOrder(const std::string& name, const val& symbols)
    {
        std::vector<std::string> data;
        const auto count = symbols["length"].as<unsigned>();
        for (unsigned i = 0; i < count; ++i)
            data.push_back(bytesOf(symbols[i]));
        return inSheetOrder(name, data).why();
    }

    // The order in which a person reads symbols, as indices of `outlines` (each an array
    // of its corners as the symbol reads, top left first, as objects with x and y).
    val readingOrder(const val& outlines)
    {
        std::vector<Outline> symbols;
        const auto count = outlines["length"].as<unsigned>();
        for (unsigned i = 0; i < count; ++i)
            symbols.push_back(outlineOf(outlines[i]));
        val order = val::array();
        for (const size_t index : Tool::readingOrder(symbols))
            order.call<void>("push", static_cast<unsigned>(index));
        return order;
    }

    // The symbols found (each with its format, bytes and outline), as indices, without a
    // symbol the decoder read twice, as the tool takes each symbol once.
    val onceEach(const val& symbols)
    {
        struct Found {
            std::string format;
            std::string bytes;
            Outline outline;
        };
        std::vector<Found> kept;
        val indices = val::array();
        const auto count = symbols["length"].as<unsigned>();
        for (unsigned i = 0; i < count; ++i) {
            const Found found{symbols[i]["format"].as<std::string>(), bytesOf(symbols[i]["bytes"]),
                outlineOf(symbols[i]["outline"])};
            const bool twice = std::any_of(kept.begin(), kept.end(), [&found](const Found& other) {
                return sameSymbol(
                    found.format, found.bytes, found.outline, other.format, other.bytes, other.outline);
            });
            if (twice)
                continue;
            kept.push_back(found);
            indices.call<void>("push", i);
        }
        return indices;
    }

    // Why an image of width by height pixels is too large for the tool to read; empty
    // when it is not.
    std::string tooLarge(const std::string& name, double width, double height)
    {
        return imageTooLarge(name, static_cast<int64_t>(width), static_cast<int64_t>(height));
    }

private:
    ChangeList mChanges;
    std::unique_ptr<Session> mSession;
    FormatInput mInput;
};

} // namespace

EMSCRIPTEN_BINDINGS(zalmenu_page)
{
    emscripten::class_<PageEngine>("Engine")
        .constructor<>()
        .function("catalog", &PageEngine::catalog)
        .function("settings", &PageEngine::settings)
        .function("change", &PageEngine::change)
        .function("lines", &PageEngine::lines)
        .function("format", &PageEngine::format)
        .function("open", &PageEngine::open)
        .function("save", &PageEngine::save)
        .function("startFromDefaults", &PageEngine::startFromDefaults)
        .function("sheet", &PageEngine::sheet)
        .function("scan", &PageEngine::scan)
        .function("nothingFound", &PageEngine::nothingFound)
        .function("outOfOrder", &PageEngine::outOfOrder)
        .function("readingOrder", &PageEngine::readingOrder)
        .function("onceEach", &PageEngine::onceEach)
        .function("tooLarge", &PageEngine::tooLarge);
}

} // namespace Zalvoria::Tool
