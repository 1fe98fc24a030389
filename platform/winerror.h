#pragma once
// Windows system error codes that the link layer stores as its last error. The program
// reports these numbers (and their texts) to the user, so our POSIX layer maps errno values
// onto them instead of passing errno through.

namespace platform::winerror {

constexpr int Success = 0;
constexpr int InvalidFunction = 1;
constexpr int FileNotFound = 2;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int InvalidHandle = 6;
constexpr int NotEnoughMemory = 8;
constexpr int BadUnit = 20; // no such device
constexpr int GenFailure = 31;
constexpr int HandleEof = 38;
constexpr int NotSupported = 50;
constexpr int InvalidParameter = 87;
constexpr int Busy = 170;
constexpr int OperationAborted = 995;
constexpr int IoDevice = 1117;
constexpr int Timeout = 1460;

} // namespace platform::winerror
