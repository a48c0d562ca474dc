#include "IsolatedScan.h"

#include "ImageDecoders.h"
#include "ImageFile.h"
#include "WindowsText.h"
#include "ZxingReader.h"

#include "Messages.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#else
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
ImageScan searchHere(const std::vector<Symbology>& only, const std::string& path)
{
    ZxingReader reader(only);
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

bool familiesOf(const std::string& argument, std::vector<Symbology>& only)
{
    if (argument == "all")
        return true;
    for (size_t start = 0; start <= argument.size();) {
        const size_t comma = std::min(argument.find(',', start), argument.size());
        Symbology family = Symbology::QrCode;
        if (!readSymbologyByName(argument.substr(start, comma - start), family))
            return false;
        only.push_back(family);
        start = comma + 1;
    }
    return true;
}

ImageScan givenUp(const std::string& path, int seconds)
{
    ImageScan scan;
    scan.outcome = Outcome::failure(say(Message::ImageGivenUp, {path, std::to_string(seconds)}));
    return scan;
}

ImageScan crashed(const std::string& path, const std::string& how)
{
    ImageScan scan;
    scan.outcome = Outcome::failure(say(Message::DecoderCrashed, {path, how}));
    return scan;
}

// The answer a process gave, or what became of it when it gave none.
ImageScan answerOf(const std::string& path, const std::string& bytes)
{
    ImageScan scan;
    if (!decoded(bytes, scan))
        return crashed(path, "it ended without an answer");
    return scan;
}

} // namespace

IsolatedScan::IsolatedScan(std::vector<Symbology> only, int seconds)
    : mOnly(std::move(only))
    , mSeconds(seconds)
{
}

int IsolatedScan::serveWorker(const std::vector<std::string>& arguments)
{
    std::vector<Symbology> only;
    if (arguments.size() != 2 || !familiesOf(arguments[0], only))
        return 2;
    const std::string answer = encoded(searchHere(only, arguments[1]));
    return std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size() && std::fflush(stdout) == 0
        ? 0
        : 1;
}

#if defined(_WIN32)

namespace {

// The families as the worker takes them: names joined by commas, or "all".
std::string familiesArgument(const std::vector<Symbology>& only)
{
    std::string names;
    for (const Symbology family : only)
        names += (names.empty() ? "" : ",") + std::string(symbologyName(family));
    return names.empty() ? "all" : names;
}

// An argument as the C runtime splits a command line: in quotes, a quote escaped and
// the backslashes before one doubled.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring text = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

std::wstring thisProgram()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// A job that holds the worker to the image's memory and ends it with the job.
HANDLE boundedJob()
{
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags
        = JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    limits.ProcessMemoryLimit = static_cast<SIZE_T>(ImageDecoding::kBudgetMegabytes) * 1024 * 1024;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

// Whatever the pipe holds now, without waiting.
void drain(HANDLE pipe, std::string& bytes)
{
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        char buffer[4096];
        DWORD read = 0;
        if (!ReadFile(pipe, buffer, std::min<DWORD>(available, sizeof buffer), &read, nullptr) || read == 0)
            return;
        bytes.append(buffer, read);
    }
}

} // namespace

ImageScan IsolatedScan::scan(const std::string& path)
{
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE answer = nullptr;
    HANDLE workerEnd = nullptr;
    if (!CreatePipe(&answer, &workerEnd, &inherited, 0))
        return searchHere(mOnly, path);
    SetHandleInformation(answer, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = workerEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command = quoted(thisProgram()) + L" " + quoted(utf16Of(kWorkerFlag)) + L" "
        + quoted(utf16Of(familiesArgument(mOnly))) + L" " + quoted(utf16Of(path));
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
        CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    CloseHandle(workerEnd);
    if (!started) {
        CloseHandle(answer);
        return searchHere(mOnly, path);
    }
    HANDLE job = boundedJob();
    if (job)
        AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);

    std::string bytes;
    bool finished = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(mSeconds);
    while (!finished && std::chrono::steady_clock::now() < deadline) {
        drain(answer, bytes);
        finished = WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0;
    }
    if (!finished)
        TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
    drain(answer, bytes);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(answer);
    if (job)
        CloseHandle(job);
    if (!finished)
        return givenUp(path, mSeconds);
    if (code != 0) {
        char how[32];
        std::snprintf(how, sizeof how, "exit code 0x%08lX", static_cast<unsigned long>(code));
        return crashed(path, how);
    }
    return answerOf(path, bytes);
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
        return searchHere(mOnly, path);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(answer[0]);
        ::close(answer[1]);
        return searchHere(mOnly, path);
    }
    if (child == 0) {
        ::close(answer[0]);
        limitMemory();
        writeAll(answer[1], encoded(searchHere(mOnly, path)));
        // Nothing of the tool's own, such as its buffered output, is the child's to end.
        ::_exit(0);
    }
    ::close(answer[1]);
    std::string bytes;
    const bool answered = readAnswer(answer[0], mSeconds, bytes);
    ::close(answer[0]);
    if (!answered) {
        ::kill(child, SIGKILL);
        waitFor(child);
        return givenUp(path, mSeconds);
    }
    const int status = waitFor(child);
    if (WIFSIGNALED(status))
        return crashed(path, ::strsignal(WTERMSIG(status)));
    return answerOf(path, bytes);
}

#endif

} // namespace Zalvoria::Tool
