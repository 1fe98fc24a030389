/*
 * Loads a GPIB driver library at run time with dlopen and forwards ibdev, ibonl, ibrd, ibwrt,
 * FindLstn and SendIFC to it. After each call, the library's status, error and count globals are
 * copied into this file's own atomics, which status(), error() and count() return. When the
 * library or a call cannot be found, the same atomics record an error instead, so callers read
 * failures the same way either way. Loading is guarded by loadMutex and retried until it succeeds.
 */
#include "platform/gpiblibrary.h"

#include <QMutex>
#include <atomic>
#include <dlfcn.h>

namespace platform {

namespace {
using IbdevFn = int (*)(int, int, int, int, int, int);
using IbonlFn = int (*)(int, int);
using IbrdFn = int (*)(int, void *, long);
using IbwrtFn = int (*)(int, const void *, long);
using FindLstnFn = void (*)(int, const unsigned short *, unsigned short *, int);
using SendIfcFn = void (*)(int);

// Error flag in the status word; every failure path returns it.
constexpr int errorBit = 0x8000;
constexpr int systemError = 0; // EDVR
// Stored in the count value when dlopen fails; 127 is stored when a needed symbol is absent.
constexpr long moduleNotFound = 126;
constexpr long procedureNotFound = 127;

struct Calls
{
    IbdevFn ibdev = nullptr;
    IbonlFn ibonl = nullptr;
    IbrdFn ibrd = nullptr;
    IbwrtFn ibwrt = nullptr;
    FindLstnFn findLstn = nullptr;
    SendIfcFn sendIfc = nullptr;
    // Point straight at the loaded library's status globals, which it updates on each call.
    volatile int *status = nullptr;
    volatile int *error = nullptr;
    volatile long *count = nullptr;
};

QMutex loadMutex;
QString libraryFile = QString::fromLatin1(GpibLibrary::defaultFileName);
void *handle = nullptr;
Calls calls;

std::atomic_int ownStatus{0};
std::atomic_int ownError{0};
std::atomic_long ownCount{0};

// The vendor library names its status values user_ibsta, user_iberr and user_ibcntl; the
// Linux driver library calls them ibsta, iberr and ibcntl.
void *findValue(void *library, const char *vendorName, const char *linuxName)
{
    void *value = dlsym(library, vendorName);
    return value ? value : dlsym(library, linuxName);
}

template <typename Fn> Fn findCall(void *library, const char *name)
{
    return reinterpret_cast<Fn>(dlsym(library, name));
}

bool resolve(void *library)
{
    calls.ibdev = findCall<IbdevFn>(library, "ibdev");
    calls.ibonl = findCall<IbonlFn>(library, "ibonl");
    calls.ibrd = findCall<IbrdFn>(library, "ibrd");
    calls.ibwrt = findCall<IbwrtFn>(library, "ibwrt");
    calls.findLstn = findCall<FindLstnFn>(library, "FindLstn");
    calls.sendIfc = findCall<SendIfcFn>(library, "SendIFC");
    calls.status = static_cast<volatile int *>(findValue(library, "user_ibsta", "ibsta"));
    calls.error = static_cast<volatile int *>(findValue(library, "user_iberr", "iberr"));
    calls.count = static_cast<volatile long *>(findValue(library, "user_ibcntl", "ibcntl"));
    // Only the three status values are required; a missing call is caught later by callable, so
    // the other calls stay usable.
    return calls.status && calls.error && calls.count;
}

// Loads on first use; a failed load is tried again at the next call, so a library that is
// installed (or named) later is found without a restart.
const Calls *loaded(long *failure)
{
    QMutexLocker lock(&loadMutex);
    if (handle)
        return &calls;
    // RTLD_NOW resolves every symbol at load time, and RTLD_LOCAL keeps the library's symbols from
    // resolving other libraries' references.
    void *library = dlopen(libraryFile.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        *failure = moduleNotFound;
        return nullptr;
    }
    if (!resolve(library)) {
        dlclose(library);
        // Clears the pointers already resolved from the closed library so none is used later.
        calls = Calls();
        *failure = procedureNotFound;
        return nullptr;
    }
    // handle is set only on success, so a failed load leaves it null and the next call tries
    // again.
    handle = library;
    return &calls;
}

int fail(long systemCode)
{
    // A failure carries the error flag in status, EDVR in error and the system code in count.
    ownStatus = errorBit;
    ownError = systemError;
    ownCount = systemCode;
    return errorBit;
}

int copyStatus(const Calls &c)
{
    ownStatus = *c.status;
    ownError = *c.error;
    ownCount = *c.count;
    return ownStatus;
}

// The loaded call set when it has the call `member`; otherwise the failure is recorded in
// our status values and the result is null.
template <typename Fn> const Calls *callable(Fn Calls::*member)
{
    long failure = 0;
    const Calls *c = loaded(&failure);
    // Library loaded but lacking this call: reported like a missing symbol.
    if (c && !(c->*member))
        failure = procedureNotFound;
    if (failure) {
        fail(failure);
        return nullptr;
    }
    return c;
}
} // namespace

void GpibLibrary::setFileName(const QString &fileName)
{
    QMutexLocker lock(&loadMutex);
    libraryFile = fileName;
}

QString GpibLibrary::fileName()
{
    QMutexLocker lock(&loadMutex);
    return libraryFile;
}

int GpibLibrary::ibdev(int board, int primaryAddress, int secondaryAddress, int timeout,
                       int endOnLastByte, int endOfString)
{
    const Calls *c = callable(&Calls::ibdev);
    // ibdev returns a descriptor, so failure gives -1 rather than the status word; the reason is
    // left in status().
    if (!c)
        return -1;
    const int descriptor =
        c->ibdev(board, primaryAddress, secondaryAddress, timeout, endOnLastByte, endOfString);
    copyStatus(*c);
    return descriptor;
}

int GpibLibrary::ibonl(int descriptor, int online)
{
    const Calls *c = callable(&Calls::ibonl);
    if (!c)
        return errorBit;
    // The library's return value is ignored; the status word copied from its globals is returned
    // instead.
    c->ibonl(descriptor, online);
    return copyStatus(*c);
}

int GpibLibrary::ibrd(int descriptor, void *buffer, long count)
{
    const Calls *c = callable(&Calls::ibrd);
    if (!c)
        return errorBit;
    c->ibrd(descriptor, buffer, count);
    return copyStatus(*c);
}

int GpibLibrary::ibwrt(int descriptor, const void *buffer, long count)
{
    const Calls *c = callable(&Calls::ibwrt);
    if (!c)
        return errorBit;
    c->ibwrt(descriptor, buffer, count);
    return copyStatus(*c);
}

void GpibLibrary::findLstn(int board, const unsigned short *addresses, unsigned short *results,
                           int limit)
{
    if (const Calls *c = callable(&Calls::findLstn)) {
        c->findLstn(board, addresses, results, limit);
        // The status is copied even for calls that return nothing, so status(), error() and
        // count() always describe the latest call.
        copyStatus(*c);
    }
}

void GpibLibrary::sendIfc(int board)
{
    if (const Calls *c = callable(&Calls::sendIfc)) {
        c->sendIfc(board);
        copyStatus(*c);
    }
}

int GpibLibrary::status()
{
    return ownStatus;
}

int GpibLibrary::error()
{
    return ownError;
}

long GpibLibrary::count()
{
    return ownCount;
}

} // namespace platform
