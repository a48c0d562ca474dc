#include <windows.h>

// The loader calls this on process and thread attach and detach, after the start-up
// has built the library and before its tear-down. The library has nothing to do then,
// and a load is never refused.
extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD /*reason*/, LPVOID /*reserved*/)
{
    return TRUE;
}
