#pragma once

#include <string>
#include <utility>

namespace Zalvoria::Tool {

// What a step gave: success, or why it failed in a person's words.
class Outcome {
public:
    Outcome() = default;
    static Outcome failure(std::string why) { return Outcome(std::move(why)); }

    bool ok() const { return mOk; }
    explicit operator bool() const { return mOk; }
    // Empty after a success.
    const std::string& why() const { return mWhy; }

private:
    explicit Outcome(std::string why)
        : mOk(false)
        , mWhy(std::move(why))
    {
    }

    bool mOk = true;
    std::string mWhy;
};

} // namespace Zalvoria::Tool
