#pragma once

namespace Zalvoria::Tool {

// The debug menu writes its trace lines straight to the process's standard output.
// While a TraceRoute lives, those writes go to standard error or nowhere instead, so
// that standard output carries the tool's results alone.
class TraceRoute {
public:
    enum class Destination { Discard, StandardError };

    explicit TraceRoute(Destination destination);
    ~TraceRoute();
    TraceRoute(const TraceRoute&) = delete;
    TraceRoute& operator=(const TraceRoute&) = delete;

private:
#if defined(_WIN32)
    void* mSaved = nullptr;
    void* mOpened = nullptr;
#else
    int mSaved = -1;
#endif
};

} // namespace Zalvoria::Tool
