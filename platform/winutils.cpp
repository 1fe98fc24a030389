/*
 * Bridges the link layer and the operating system on a POSIX build: it turns text into local 8-bit
 * bytes for socket calls, formats Windows error codes with fixed English messages, reinterprets
 * hexadecimal text as the bits of a float, and reports the program's version. errorMessages builds
 * its code table once, on first use, and every error text is read from it. Version lookups resolve
 * both the asked file and the running executable (through /proc/self/exe) to canonical paths and
 * compare them, so only the program itself yields a version.
 */
#include "platform/winutils.h"

#include <QFileInfo>
#include <QHash>

#include <cstdio>
#include <cstring>

namespace {

// Messages of the codes the links store as their last error, in the system's wording style;
// each ends with a line break as system messages do.
const QHash<int, const char *> &errorMessages()
{
    // A function-local static is built once, on the first call; later calls return the same table.
    // A code missing from it yields a null pointer from value().
    static const QHash<int, const char *> messages = {
        {0, "The operation completed successfully."},
        {1, "Incorrect function."},
        {2, "The system cannot find the file specified."},
        {3, "The system cannot find the path specified."},
        {4, "The system cannot open the file."},
        {5, "Access is denied."},
        {6, "The handle is invalid."},
        {8, "Not enough memory resources are available to process this command."},
        {20, "The system cannot find the device specified."},
        {21, "The device is not ready."},
        {22, "The device does not recognize the command."},
        {31, "A device attached to the system is not functioning."},
        {38, "Reached the end of the file."},
        {50, "The request is not supported."},
        {87, "The parameter is incorrect."},
        {121, "The semaphore timeout period has expired."},
        {170, "The requested resource is in use."},
        {995, "The I/O operation has been aborted because of either a thread exit or an "
              "application request."},
        {1117, "The request could not be performed because of an I/O device error."},
        {1167, "The device is not connected."},
        {1460, "This operation returned because the timeout period expired."},
        {10004, "A blocking operation was interrupted."},
        {10013, "An attempt was made to access a socket in a way forbidden by its access "
                "permissions."},
        {10022, "An invalid argument was supplied."},
        {10035, "A non-blocking socket operation could not be completed immediately."},
        {10036, "A blocking operation is currently executing."},
        {10037, "An operation was attempted on a non-blocking socket that already had an "
                "operation in progress."},
        {10038, "An operation was attempted on something that is not a socket."},
        {10048, "Only one usage of each socket address (protocol/network address/port) is "
                "normally permitted."},
        {10049, "The requested address is not valid in its context."},
        {10050, "A socket operation encountered a dead network."},
        {10051, "A socket operation was attempted to an unreachable network."},
        {10053, "An established connection was aborted by the software in your host machine."},
        {10054, "An existing connection was forcibly closed by the remote host."},
        {10056, "A connect request was made on an already connected socket."},
        {10057, "A request to send or receive data was disallowed because the socket is not "
                "connected."},
        {10060, "A connection attempt failed because the connected party did not properly "
                "respond after a period of time, or established connection failed because "
                "connected host has failed to respond."},
        {10061, "No connection could be made because the target machine actively refused it."},
        {10064, "A socket operation failed because the destination host was down."},
        {10065, "A socket operation was attempted to an unreachable host."},
        {11001, "No such host is known."},
    };
    return messages;
}

// Value of one hexadecimal digit in either case, or -1 for any other character, including the
// terminating NUL, which is how the parsing loop stops.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Resolves the Linux procfs link to the running binary; canonicalFilePath gives an empty string if
// the link cannot be resolved.
QString ownExecutable()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

QByteArray convertCStringToChar(const QString &text)
{
    // Example: a 3-character text gives at most 7 bytes; a longer 8-bit result, which needs a
    // multi-byte local encoding, is cut.
    return text.toLocal8Bit().left(2 * text.size() + 1);
}

QString getWindowsErrorText(const QString &context, int code)
{
    Q_UNUSED(context)
    const char *message = errorMessages().value(code);
    // Example: code 5 gives "5: Access is denied." plus a line break; code 7 has no entry and
    // gives just "7: ".
    QString text = QString::asprintf("%d: ", code);
    if (message)
        text += QLatin1String(message) + QLatin1Char('\n');
    return text;
}

float hexStringToFloat(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    const char *p = latin.constData();
    // Leading whitespace is skipped; toLatin1 has already turned characters outside Latin-1 into
    // '?', which stops the digit loop.
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    // The prefix is skipped only when a hex digit follows it; for "0x" alone the loop reads the
    // '0', stops at 'x', and the result has all bits zero.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && hexDigit(p[2]) >= 0)
        p += 2;
    quint64 value = 0;
    for (; hexDigit(*p) >= 0; ++p)
        value = qMin<quint64>(value * 16 + quint64(hexDigit(*p)), 0x100000000ull);
    // Bits 0x3F800000 give 1.0f; the clamp turns any larger input into 0xFFFFFFFF, which is a NaN
    // pattern.
    const quint32 bits = quint32(qMin<quint64>(value, 0xFFFFFFFFull));
    float result;
    // memcpy moves the 32 bits into the float without a pointer cast between unrelated types.
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// Our executable carries no version resource: its version is the one the build was made
// with. Any other file has none: the caller gets an empty text, and stdout names the error
// code (2 for a missing file, 1813 for a file without version information).
QString getFileVersion(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists()) {
        std::printf("Error in GetFileVersionInfoSize: %d\n", 2);
        return QString();
    }
    // Both sides are canonical paths, so a symbolic link to the executable still matches.
    if (info.canonicalFilePath() != ownExecutable()) {
        std::printf("Error in GetFileVersionInfoSize: %d\n", 1813);
        return QString();
    }
    return QString::asprintf("%d.%d.%d.%d", ZOL_VERSION_MAJOR, ZOL_VERSION_MINOR,
                             ZOL_VERSION_PATCH, ZOL_VERSION_TWEAK);
}

QString getApplicationVersion()
{
    return getFileVersion(ownExecutable());
}
