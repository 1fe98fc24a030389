#pragma once
// A serial device on termios: opened exclusively, raw, non-blocking. Every call returns 0 or
// the Windows system error code the program reports (platform/winerror.h).
#include <QString>

namespace platform {

class SerialPort
{
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    // Opens the device for reading and writing, locked against every other opener, raw
    // 8N1 at 9600 baud with reads that return at once.
    int open(const QString &device);
    // stopBitsIndex: 0 one, 1 one and a half (5 data bits only), 2 two (6 to 8 data bits).
    // parityIndex: 0 none, 1 odd, 2 even, 3 mark, 4 space.
    int setup(int baudRate, int dataBits, int parityIndex, int stopBitsIndex);
    // 0 none, 1 RTS/CTS, 2 XON/XOFF.
    int setupHandshaking(int handshakeIndex);
    // Takes what the port holds now, at most size bytes; no data is not an error.
    int read(char *data, int size, int &count);
    // Writes the whole block or fails with the time-out code once timeoutMs have passed.
    int write(const char *data, int size, int &written, int timeoutMs);
    // Discards both the receive and the transmit queue.
    int purge();
    int close();

    bool isOpen() const { return fd_ >= 0; }
    int handle() const { return fd_; }

    // The Windows code for an errno value of a serial call.
    static int errorFromErrno(int error);

private:
    int setModemLines(bool raise);

    int fd_ = -1;
};

} // namespace platform
