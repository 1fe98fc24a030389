/*
 * Returns the installed FtdiApi if a test set one, otherwise a libftdi1 instance built on first
 * use.
 */
#include "platform/ftdiapi.h"

#include "platform/libftdiapi.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<FtdiApi *> installed{nullptr};
}

FtdiApi &ftdiApi()
{
    if (FtdiApi *api = installed.load())
        return *api;
    static LibFtdiApi libftdi;
    return libftdi;
}

void setFtdiApi(FtdiApi *api)
{
    installed = api;
}

} // namespace platform
