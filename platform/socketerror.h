#pragma once
// Socket error codes as the program reports them (the numbering of the Windows socket
// library), made from the errno and look-up results of the BSD socket calls.

namespace platform {

// The code for an errno value of a socket call; 0 stays 0.
int socketErrorFromErrno(int error);

// The code for a failed getaddrinfo() result (EAI_*); systemError is errno for EAI_SYSTEM.
int socketErrorFromLookup(int lookupResult, int systemError);

// The code of the last failed socket operation of the calling thread, as the socket library
// keeps it per thread.
int lastSocketError();
void setLastSocketError(int code);

} // namespace platform
