#include "platform/StandardOutput.h"

#include "util/StringUtil.h"

#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <cerrno>
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace Zalvoria::Platform {

namespace {

constexpr char kLineEnd[] = "\r\n";

// What the host has printed but its C runtime still buffers goes out before the
// line, so that the line lands among the host's output where it was made. Flushing
// allocates nothing and leaves the stream's buffering as the host set it.
void flushHostOutput()
{
    std::fflush(stdout);
}

#if defined(_WIN32)

void writeAll(HANDLE out, const char* text, int32_t length)
{
    while (length > 0) {
        DWORD written = 0;
        if (!WriteFile(out, text, static_cast<DWORD>(length), &written, nullptr) || written == 0)
            return;
        text += written;
        length -= static_cast<int32_t>(written);
    }
}

class StandardOutput final : public TraceSink {
public:
    void writeLine(const char* head, const char* text) override
    {
        flushHostOutput();
        HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
        if (out == nullptr || out == INVALID_HANDLE_VALUE)
            return;
        writeAll(out, head, StringUtil::Length(head));
        writeAll(out, text, StringUtil::Length(text));
        writeAll(out, kLineEnd, 2);
    }
};

#else

class StandardOutput final : public TraceSink {
public:
    void writeLine(const char* head, const char* text) override
    {
        flushHostOutput();
        iovec pieces[3] = {
            {const_cast<char*>(head), static_cast<size_t>(StringUtil::Length(head))},
            {const_cast<char*>(text), static_cast<size_t>(StringUtil::Length(text))},
            {const_cast<char*>(kLineEnd), 2},
        };
        writeAllPieces(pieces, 3);
    }

private:
    // Finishes a line that the kernel took only in part.
    static void writeAllPieces(iovec* pieces, int count)
    {
        while (count > 0) {
            const ssize_t written = ::writev(STDOUT_FILENO, pieces, count);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return;
            auto rest = static_cast<size_t>(written);
            while (count > 0 && rest >= pieces->iov_len) {
                rest -= pieces->iov_len;
                ++pieces;
                --count;
            }
            if (count > 0) {
                pieces->iov_base = static_cast<char*>(pieces->iov_base) + rest;
                pieces->iov_len -= rest;
            }
        }
    }
};

#endif

} // namespace

TraceSink& standardOutput()
{
    static StandardOutput sink;
    return sink;
}

} // namespace Zalvoria::Platform
