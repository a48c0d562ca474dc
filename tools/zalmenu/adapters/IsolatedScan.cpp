#include "IsolatedScan.h"

#include "ImageDecoders.h"
#include "ImageFile.h"

#include "Messages.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#endif

namespace Zalvoria::Tool {

namespace {

// The search as it runs in the process of its own: every failure, an exception
// included, is an answer in words.
ImageScan searchHere(BarcodeReader& reader, const std::string& path)
{
    ImageScan scan;
    const ImageDecoding decoding(path, 0);
    try {
        GreyImage image;
        scan.outcome = ImageFile::load(path, image);
        if (!scan.outcome)
            return scan;
        if (Outcome searched = reader.read(image, scan.found); !searched)
            scan.outcome = Outcome::failure(say(Message::DecoderGaveUp, {path, searched.why()}));
    } catch (const std::bad_alloc&) {
        scan.found.clear();
        scan.outcome = decoding.overBudget();
    } catch (const std::exception& failure) {
        scan.found.clear();
        scan.outcome = Outcome::failure(say(Message::DecoderGaveUp, {path, failure.what()}));
    }
    return scan;
}

// The answer as bytes: the failure's words or none, then each symbol's fields.
class Answer {
public:
    void text(const std::string& value)
    {
        number(static_cast<int64_t>(value.size()));
        mBytes += value;
    }
    void number(int64_t value) { mBytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void real(double value) { mBytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    const std::string& bytes() const { return mBytes; }

private:
    std::string mBytes;
};

class AnswerReader {
public:
    explicit AnswerReader(const std::string& bytes)
        : mBytes(bytes)
    {
    }
    bool number(int64_t& value) { return take(&value, sizeof value); }
    bool real(double& value) { return take(&value, sizeof value); }
    bool flag(bool& value)
    {
        int64_t number = 0;
        const bool read = this->number(number);
        value = number != 0;
        return read;
    }
    bool text(std::string& value)
    {
        int64_t size = 0;
        if (!number(size) || size < 0 || static_cast<uint64_t>(size) > mBytes.size() - mAt)
            return false;
        value.assign(mBytes, mAt, static_cast<size_t>(size));
        mAt += static_cast<size_t>(size);
        return true;
    }
    bool atEnd() const { return mAt == mBytes.size(); }

private:
    bool take(void* into, size_t size)
    {
        if (size > mBytes.size() - mAt)
            return false;
        std::memcpy(into, mBytes.data() + mAt, size);
        mAt += size;
        return true;
    }

    const std::string& mBytes;
    size_t mAt = 0;
};

std::string encoded(const ImageScan& scan)
{
    Answer answer;
    answer.number(scan.outcome ? 1 : 0);
    answer.text(scan.outcome.why());
    answer.number(static_cast<int64_t>(scan.found.size()));
    for (const DecodedBarcode& barcode : scan.found) {
        for (const std::string* text :
            {&barcode.bytes, &barcode.symbologyIdentifier, &barcode.format, &barcode.title})
            answer.text(*text);
        answer.number(barcode.gs1);
        answer.number(barcode.readerInit);
        answer.number(barcode.readByReader);
        for (const Point& corner : barcode.outline) {
            answer.real(corner.x);
            answer.real(corner.y);
        }
    }
    return answer.bytes();
}

bool decoded(const std::string& bytes, ImageScan& scan)
{
    AnswerReader answer(bytes);
    bool ok = false;
    std::string why;
    int64_t count = 0;
    if (!answer.flag(ok) || !answer.text(why) || !answer.number(count) || count < 0)
        return false;
    scan.outcome = ok ? Outcome() : Outcome::failure(why);
    for (int64_t i = 0; i < count; ++i) {
        DecodedBarcode barcode;
        for (std::string* text :
            {&barcode.bytes, &barcode.symbologyIdentifier, &barcode.format, &barcode.title}) {
            if (!answer.text(*text))
                return false;
        }
        if (!answer.flag(barcode.gs1) || !answer.flag(barcode.readerInit)
            || !answer.flag(barcode.readByReader))
            return false;
        for (Point& corner : barcode.outline) {
            if (!answer.real(corner.x) || !answer.real(corner.y))
                return false;
        }
        scan.found.push_back(std::move(barcode));
    }
    return answer.atEnd();
}

} // namespace

IsolatedScan::IsolatedScan(BarcodeReader& reader, int seconds)
    : mReader(reader)
    , mSeconds(seconds)
{
}

#if defined(_WIN32)

ImageScan IsolatedScan::scan(const std::string& path)
{
    return searchHere(mReader, path);
}

#else

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define ZALMENU_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZALMENU_SANITIZED 1
#endif
#endif

// What the process of its own may take: AddressSanitizer reserves terabytes of
// address space for itself, so a sanitized build sets no bound.
void limitMemory()
{
#if !defined(ZALMENU_SANITIZED)
    const rlim_t bytes = static_cast<rlim_t>(ImageDecoding::kBudgetMegabytes) * 1024 * 1024;
    const rlimit limit = {bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

void writeAll(int descriptor, const std::string& bytes)
{
    for (size_t at = 0; at < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.data() + at, bytes.size() - at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        at += static_cast<size_t>(written);
    }
}

// Reads the answer until the process closes its end; false when `seconds` ran out
// first.
bool readAnswer(int descriptor, int seconds, std::string& bytes)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready = {descriptor, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return polled < 0;
        char buffer[4096];
        const ssize_t read = ::read(descriptor, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return true;
        bytes.append(buffer, static_cast<size_t>(read));
    }
}

int waitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    return status;
}

} // namespace

ImageScan IsolatedScan::scan(const std::string& path)
{
    int answer[2] = {-1, -1};
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return searchHere(mReader, path);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(answer[0]);
        ::close(answer[1]);
        return searchHere(mReader, path);
    }
    if (child == 0) {
        ::close(answer[0]);
        limitMemory();
        writeAll(answer[1], encoded(searchHere(mReader, path)));
        // Nothing of the tool's own, such as its buffered output, is the child's to end.
        ::_exit(0);
    }
    ::close(answer[1]);
    std::string bytes;
    const bool answered = readAnswer(answer[0], mSeconds, bytes);
    ::close(answer[0]);
    ImageScan scan;
    if (!answered) {
        ::kill(child, SIGKILL);
        waitFor(child);
        scan.outcome = Outcome::failure(say(Message::ImageGivenUp, {path, std::to_string(mSeconds)}));
        return scan;
    }
    const int status = waitFor(child);
    if (WIFSIGNALED(status)) {
        scan.outcome = Outcome::failure(say(Message::DecoderCrashed, {path, ::strsignal(WTERMSIG(status))}));
        return scan;
    }
    if (!decoded(bytes, scan)) {
        scan = {};
        scan.outcome = Outcome::failure(say(Message::DecoderCrashed, {path, "it ended without an answer"}));
    }
    return scan;
}

#endif

} // namespace Zalvoria::Tool
