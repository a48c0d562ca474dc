#pragma once

#include <string>
#include <vector>

namespace Zalvoria::Testing {

// How a reader's AI style shows one element: the texts around the AI, whether the AI
// digits are written, and what closes the element after its data.
struct AiStyle {
    const char* command;
    const char* name;
    const char* open;
    const char* close;
    const char* end;
    bool aiWritten;
};

// An element string as GS1's rules spell it, built from its bracketed form
// "[01]04912345678904[10]ABC123", the form zint takes: what a reader transmits for it,
// and how each AI style writes it.
class ElementString {
public:
    struct Element {
        std::string ai;
        std::string data;
    };

    static ElementString fromBracketed(const std::string& text);

    // Empty when the text was not a run of AIs, each with its data.
    const std::vector<Element>& elements() const { return mElements; }

    // The elements one after another, each but the last ended by GS when its AI has no
    // predefined length.
    std::string transmitted() const;
    // The elements in `style`, with GS where the transmitted data has one.
    std::string written(const AiStyle& style) const;

private:
    bool endsWithGs(size_t index) const;

    std::vector<Element> mElements;
};

} // namespace Zalvoria::Testing
