/*
 * Translates errno values and getaddrinfo results into Windows socket error numbers, errno through
 * a lookup table and look-up results through a switch. It also keeps the last such code for each
 * thread, which the socket code sets on failure and lastSocketError reads back.
 */
#include "platform/socketerror.h"

#include <cerrno>
#include <netdb.h>

namespace platform {

namespace {
// It is thread_local, so an error set on one link thread never overwrites another thread's last
// error.
thread_local int lastError = 0;

// Windows socket error numbers for the errno values socket calls give.
struct ErrnoCode
{
    int error;
    int code;
};
// Several errno values share one code: ENFILE with EMFILE, EPIPE with ECONNRESET and ENOMEM with
// ENOBUFS.
constexpr ErrnoCode errnoCodes[] = {
    {EINTR, 10004},        {EBADF, 10009},           {EACCES, 10013},
    {EFAULT, 10014},       {EINVAL, 10022},          {EMFILE, 10024},
    {ENFILE, 10024},       {EAGAIN, 10035},          {EINPROGRESS, 10036},
    {EALREADY, 10037},     {ENOTSOCK, 10038},        {EDESTADDRREQ, 10039},
    {EMSGSIZE, 10040},     {EPROTOTYPE, 10041},      {ENOPROTOOPT, 10042},
    {EPROTONOSUPPORT, 10043}, {EOPNOTSUPP, 10045},   {EAFNOSUPPORT, 10047},
    {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049},   {ENETDOWN, 10050},
    {ENETUNREACH, 10051},  {ENETRESET, 10052},       {ECONNABORTED, 10053},
    {ECONNRESET, 10054},   {EPIPE, 10054},           {ENOBUFS, 10055},
    {ENOMEM, 10055},       {EISCONN, 10056},         {ENOTCONN, 10057},
    {ESHUTDOWN, 10058},    {ETIMEDOUT, 10060},       {ECONNREFUSED, 10061},
    {EHOSTDOWN, 10064},    {EHOSTUNREACH, 10065},
};
constexpr int unknownSystemFailure = 10107;
} // namespace

int socketErrorFromErrno(int error)
{
    if (error == 0)
        return 0;
    // EWOULDBLOCK is folded into EAGAIN because the table lists only EAGAIN; where the two differ,
    // both still give the same code.
    if (error == EWOULDBLOCK)
        error = EAGAIN;
    for (const ErrnoCode &entry : errnoCodes) {
        if (entry.error == error)
            return entry.code;
    }
    // Any errno that is not in the table becomes this one generic code.
    return unknownSystemFailure;
}

int socketErrorFromLookup(int lookupResult, int systemError)
{
    switch (lookupResult) {
    case 0:
        return 0;
    case EAI_AGAIN:
        return 11002; // temporary failure, try again
    case EAI_FAIL:
        return 11003; // non-recoverable
    case EAI_NODATA:
    case EAI_ADDRFAMILY:
        return 11004; // the name has no IPv4 address
    case EAI_MEMORY:
        return 10055;
    case EAI_SYSTEM:
        // EAI_SYSTEM puts the real cause in errno, so the caller must capture errno right after
        // getaddrinfo.
        return socketErrorFromErrno(systemError);
    default:
        // Every other look-up failure, EAI_NONAME included, is reported as host not found.
        return 11001; // host not found
    }
}

int lastSocketError()
{
    return lastError;
}

void setLastSocketError(int code)
{
    lastError = code;
}

} // namespace platform
