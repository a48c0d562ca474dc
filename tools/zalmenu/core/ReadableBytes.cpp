#include "ReadableBytes.h"

#include "Messages.h"
#include "Suggestion.h"

#include "CommandWords.h"

#include <cstddef>
#include <cstdint>

namespace Zalvoria::Tool {

namespace {

// The ASCII names of the control characters 0 to 31, which the tool writes.
constexpr std::string_view kControlNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",
    "HT", "LF", "VT", "FF", "CR", "SO", "SI", "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN",
    "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

constexpr unsigned char kDelete = 127;
constexpr std::string_view kDeleteName = "DEL";
// The affix that the AIM identifier replaces.
constexpr std::string_view kAimMarker = "\xff"
                                        "AIM";
constexpr std::string_view kAimName = "AIM";

struct Alias {
    std::string_view name;
    std::string_view bytes;
};

// Names people type for bytes that the tool writes otherwise.
constexpr Alias kAliases[] = {
    {"TAB", "\t"},
    {"ENTER", "\r"},
    {"NL", "\n"},
    {"CRLF", "\r\n"},
    {"SPACE", " "},
    {"SP", " "},
};

struct Escape {
    char letter;
    std::string_view bytes;
    std::string_view meaning;
};

// The letters after a backslash, and what each stands for.
constexpr Escape kEscapes[] = {
    {'t', "\t", ""},
    {'r', "\r", ""},
    {'n', "\n", ""},
    {'\\', "\\", "a backslash"},
    {'<', "<", "a '<' that would begin a name"},
};
constexpr char kHexEscape = 'x';

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The word in "<word>" at the start of `text` (which begins with '<'), or an empty
// view when the text does not begin with such a piece.
std::string_view wordAtStart(std::string_view text)
{
    size_t end = 1;
    while (end < text.size() && isNameCharacter(text[end]))
        ++end;
    return end > 1 && end < text.size() && text[end] == '>' ? text.substr(1, end - 1) : std::string_view();
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCase(std::string_view word)
{
    std::string letters(word);
    for (char& c : letters)
        c = upper(c);
    return letters;
}

// Calls `visit(name, bytes)` for every name the notation reads.
template <typename Visit> void forEachName(Visit visit)
{
    for (size_t code = 0; code < std::size(kControlNames); ++code) {
        const char byte = static_cast<char>(code);
        visit(kControlNames[code], std::string_view(&byte, 1));
    }
    const char del = static_cast<char>(kDelete);
    visit(kDeleteName, std::string_view(&del, 1));
    visit(kAimName, kAimMarker);
    for (const Alias& alias : kAliases)
        visit(alias.name, alias.bytes);
}

bool isHexWord(std::string_view word)
{
    return word.size() > 2 && word[0] == '0' && upper(word[1]) == 'X';
}

// Appends the bytes a "<word>" stands for; false for a word that names nothing.
bool appendNamed(std::string_view word, std::string& bytes)
{
    if (isHexWord(word)) {
        const int byte = word.size() == 4 ? parseHexPair(word.data() + 2) : -1;
        if (byte >= 0)
            bytes += static_cast<char>(static_cast<uint8_t>(byte));
        return byte >= 0;
    }
    const std::string letters = upperCase(word);
    bool found = false;
    forEachName([&](std::string_view name, std::string_view named) {
        if (!found && letters == name) {
            bytes += named;
            found = true;
        }
    });
    return found;
}

// The name a word is one slip away from, such as "CR" for "CRR"; empty for none. A
// word that close to a name is taken for a typing slip, not for text.
std::string_view nearName(std::string_view word)
{
    const std::string letters = upperCase(word);
    std::string_view nearest;
    if (letters.size() >= 2) {
        forEachName([&](std::string_view name, std::string_view) {
            if (nearest.empty() && slipCount(letters, name) == 1)
                nearest = name;
        });
    }
    return nearest;
}

// Whether "<word>" is entered as the text it is.
bool standsAsText(std::string_view word)
{
    std::string unused;
    return !isHexWord(word) && !appendNamed(word, unused) && nearName(word).empty();
}

// Bytes that the notation does not write as themselves.
bool needsNotation(unsigned char byte)
{
    return byte < 32 || byte >= kDelete || byte == '<' || byte == '\\';
}

// Appends the notation of the byte at `i` (of the AIM marker that starts there);
// how many bytes it stood for.
size_t appendNotation(std::string_view bytes, size_t i, std::string& out)
{
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (bytes.substr(i, kAimMarker.size()) == kAimMarker) {
        out += '<';
        out += kAimName;
        out += '>';
        return kAimMarker.size();
    }
    if (byte < 32) {
        out += '<';
        out += kControlNames[byte];
        out += '>';
    } else if (byte == kDelete) {
        out += '<';
        out += kDeleteName;
        out += '>';
    } else if (byte > kDelete) {
        char hex[2];
        writeHexByte(byte, hex);
        out += "<0x";
        out.append(hex, 2);
        out += '>';
    } else if (byte == '\\') {
        out += "\\\\";
    } else {
        const std::string_view word = wordAtStart(bytes.substr(i));
        out += word.empty() || standsAsText(word) ? "<" : "\\<";
    }
    return 1;
}

// Reads the escape at the start of `text` (which begins with a backslash); how many
// characters it took, or 0 with `why` set.
size_t readEscape(std::string_view text, std::string& bytes, std::string& why)
{
    const std::string_view letter = text.substr(1, 1);
    for (const Escape& escape : kEscapes) {
        if (!letter.empty() && letter[0] == escape.letter) {
            bytes += escape.bytes;
            return 2;
        }
    }
    if (letter.empty() || letter[0] != kHexEscape) {
        why = say(Message::NotationBadEscape, {letter});
        return 0;
    }
    const std::string_view digits = text.substr(2, 2);
    const int byte = digits.size() == 2 ? parseHexPair(digits.data()) : -1;
    if (byte < 0) {
        why = say(Message::NotationShortHex, {digits});
        return 0;
    }
    bytes += static_cast<char>(static_cast<uint8_t>(byte));
    return 4;
}

// Reads the "<word>" at the start of `text`; how many characters it took, or 0 with
// `why` set.
size_t readWord(std::string_view text, std::string_view word, std::string& bytes, std::string& why)
{
    if (appendNamed(word, bytes))
        return word.size() + 2;
    if (isHexWord(word)) {
        why = say(Message::NotationBadHexName, {word});
        return 0;
    }
    if (const std::string_view nearest = nearName(word); !nearest.empty()) {
        why = say(Message::NotationNearName, {word, nearest});
        return 0;
    }
    bytes += text[0];
    return 1;
}

constexpr size_t kListingColumn = 17;
constexpr size_t kListingWidth = 80;

std::string listingRow(std::string_view left, std::string_view right)
{
    std::string row = "  ";
    row += left;
    row.append(row.size() < kListingColumn ? kListingColumn - row.size() : 1, ' ');
    row += right;
    row += '\n';
    return row;
}

// Words wrapped to the listing's width, from `indent` on each line.
std::string wrapWords(std::string_view text, size_t indent)
{
    std::string lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        if (!line.empty() && indent + line.size() + 1 + word.size() > kListingWidth) {
            lines += std::string(indent, ' ') + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
        start = end + 1;
    }
    return lines + std::string(indent, ' ') + line + "\n";
}

std::string wrappedNames(std::string_view names)
{
    return wrapWords(names, kListingColumn);
}

std::string wrapped(std::string_view text)
{
    return wrapWords(text, 0);
}

std::string aliasMeaning(std::string_view bytes)
{
    return bytes == " " ? "a space" : "the same as " + readable(bytes);
}

} // namespace

size_t readNotationPiece(std::string_view text, std::string& bytes, std::string& why)
{
    if (text.empty())
        return 0;
    if (text[0] == '\\')
        return readEscape(text, bytes, why);
    const std::string_view word = text[0] == '<' ? wordAtStart(text) : std::string_view();
    if (!word.empty())
        return readWord(text, word, bytes, why);
    bytes += text[0];
    return 1;
}

void appendReadable(std::string_view bytes, std::string& out)
{
    size_t start = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (!needsNotation(static_cast<unsigned char>(bytes[i]))) {
            ++i;
            continue;
        }
        out.append(bytes, start, i - start);
        i += appendNotation(bytes, i, out);
        start = i;
    }
    out.append(bytes, start, bytes.size() - start);
}

std::string typedAsShown(std::string_view typed)
{
    std::string shown;
    for (size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '<' || c == '\\' || !needsNotation(static_cast<unsigned char>(c)))
            shown += c;
        else
            i += appendNotation(typed, i, shown) - 1;
    }
    return shown;
}

std::string readable(std::string_view bytes)
{
    std::string out;
    appendReadable(bytes, out);
    return out;
}

Outcome parseReadable(std::string_view text, std::string& bytes)
{
    bytes.clear();
    for (size_t i = 0; i < text.size();) {
        std::string why;
        const size_t taken = readNotationPiece(text.substr(i), bytes, why);
        if (taken == 0)
            return Outcome::failure(why);
        i += taken;
    }
    return {};
}

const char kNotationHeading[] = "Texts are written in this notation; names are read in either case:";
const char kNotationClosing[] = "A <word> that is no name, and no slip of one, stands as it is written: "
                                "<FNC1> is those six characters.";

std::vector<NotationRow> notationRows()
{
    std::string controls;
    for (const std::string_view name : kControlNames)
        controls += (controls.empty() ? "<" : " <") + std::string(name) + ">";
    std::vector<NotationRow> rows = {
        {"<NUL> to <US>", "the control characters 0 to 31, by their ASCII names:", controls},
        {"<DEL>", "byte 127", ""},
        {"<AIM>", "the AIM marker, 0xFF and AIM, which the AIM identifier replaces", ""},
    };
    for (size_t i = 0; i < std::size(kAliases);) {
        std::string names;
        const std::string_view bytes = kAliases[i].bytes;
        for (; i < std::size(kAliases) && kAliases[i].bytes == bytes; ++i)
            names += (names.empty() ? "<" : ", <") + std::string(kAliases[i].name) + ">";
        rows.push_back({names, aliasMeaning(bytes), ""});
    }
    rows.push_back({"<0xNN>, \\xNN", "any byte, in two hexadecimal digits", ""});
    NotationRow letters{"", "the same as ", ""};
    std::vector<NotationRow> ownRows;
    for (const Escape& escape : kEscapes) {
        if (!escape.meaning.empty()) {
            ownRows.push_back({std::string("\\") + escape.letter, std::string(escape.meaning), ""});
            continue;
        }
        const bool first = letters.written.empty();
        letters.written += (first ? "\\" : ", \\") + std::string(1, escape.letter);
        letters.meaning += (first ? "" : ", ") + readable(escape.bytes);
    }
    rows.push_back(letters);
    rows.insert(rows.end(), ownRows.begin(), ownRows.end());
    return rows;
}

std::string notationListing()
{
    std::string listing = std::string(kNotationHeading) + "\n";
    for (const NotationRow& row : notationRows()) {
        listing += listingRow(row.written, row.meaning);
        if (!row.names.empty())
            listing += wrappedNames(row.names);
    }
    return listing + wrapped(kNotationClosing);
}

} // namespace Zalvoria::Tool
