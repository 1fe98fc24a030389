#pragma once
// The GPIB driver library's call set, loaded by file name at first use and kept loaded.
// After every call its status word, error code and byte count are copied into our own
// program-wide values. Without the library (or its status values) every call fails with
// status 0x8000, error 0 (system error) and the system error code as the count; the device
// open then returns -1.
#include <QString>

namespace platform {

class GpibLibrary
{
public:
    static constexpr const char *defaultFileName = "libgpib.so.0";

    // Takes effect until the library has been loaded.
    static void setFileName(const QString &fileName);
    static QString fileName();

    static int ibdev(int board, int primaryAddress, int secondaryAddress, int timeout,
                     int endOnLastByte, int endOfString);
    static int ibonl(int descriptor, int online);
    static int ibrd(int descriptor, void *buffer, long count);
    static int ibwrt(int descriptor, const void *buffer, long count);
    static void findLstn(int board, const unsigned short *addresses, unsigned short *results,
                         int limit);
    static void sendIfc(int board);

    static int status();
    static int error();
    static long count();
};

} // namespace platform
