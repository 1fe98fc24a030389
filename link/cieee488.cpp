/*
 * Wraps the GPIB driver library for one device. Open obtains the device descriptor that Read,
 * Write and Close then use, and each call judges success by the error bit of the library's status
 * word. Write notifies the window synchronously after the bytes go out. ErrorReport turns the
 * library's last status and error into the lines of the window's error report.
 */
#include "link/cieee488.h"

#include "platform/gpiblibrary.h"
#include "platform/windowmessage.h"

#include <QCoreApplication>

using platform::GpibLibrary;

namespace {
// The error bit of the status word; the time-out and end-mode values below are passed to ibdev as
// they stand.
constexpr int errorBit = 0x8000;
constexpr int timeout100ms = 9;
constexpr int endOnLastByte = 1;
constexpr int noEndOfString = 0;
// The error code whose report gets the extra hint about undetected devices; it is the index of the
// EBUS entry in the table below.
constexpr int busError = 14;

// Indexed by the library's error code, 0 through 28; the entries marked reserved or left without
// text keep the later codes at their indices.
const char *const gpibErrorTexts[] = {
    "EDVR: System error",
    "ECIC: Function requires GPIB board to be CIC",
    "ENOL: Write function detected no Listeners",
    "EADR: Interface board not addressed correctly",
    "EARG: Invalid argument to function call",
    "ESAC: Function requires GPIB board to be SAC",
    "EABO: I/O operation aborted (incorrect address?)",
    "ENEB: Non-existent interface board",
    "EDMA: ",
    ": reserved",
    "EOIP: I/O operation started before previous operation completed",
    "ECAP: No capability for intended operation",
    "EFSO: File system operation error",
    ": reserved",
    "EBUS: Command error during device call",
    "ESTB: Serial poll status byte lost",
    "ESRQ: SRQ remains asserted",
    ": reserved",
    ": reserved",
    ": reserved",
    "ETAB: The return buffer is full",
    "ELCK: ",
    "EARM: ",
    "EHDL: The input handle is invalid",
    ": reserved",
    ": reserved",
    "EWIP: ",
    "ERST: ",
    "EPWR: ",
};

QString tr(const char *text)
{
    return QCoreApplication::translate("Zol_Terminal_QT", text);
}
} // namespace

int CIEEE488::Open(int board, int primaryAddress, int secondaryAddress, int *descriptorOut)
{
    boardNumber_ = board;
    gpibPrimaryAddress_ = primaryAddress;
    gpibSecondaryAddress_ = secondaryAddress;
    deviceDescriptor_ = GpibLibrary::ibdev(board, primaryAddress, secondaryAddress, timeout100ms,
                                           endOnLastByte, noEndOfString);
    // The status is fetched right after ibdev, so it belongs to that call; on the error bit the
    // descriptor is reset to 0, so descriptor() and descriptorOut report 0.
    const int status = GpibLibrary::status();
    if (status & errorBit)
        deviceDescriptor_ = 0;
    if (descriptorOut)
        *descriptorOut = deviceDescriptor_;
    return (status & errorBit) ? status : 0;
}

int CIEEE488::Read(char *buffer, int size, int &count)
{
    const int status = GpibLibrary::ibrd(deviceDescriptor_, buffer, size);
    // count is taken even on error, then overwritten with 0 so that callers see no bytes.
    count = int(GpibLibrary::count());
    if (status & errorBit) {
        count = 0;
        return 0;
    }
    // The text is terminated only when there is room; a completely full buffer is left
    // unterminated.
    if (count < size)
        buffer[count] = 0;
    return status;
}

int CIEEE488::Write(const char *buffer, int count, int &written)
{
    const int status = GpibLibrary::ibwrt(deviceDescriptor_, buffer, count);
    written = int(GpibLibrary::count());
    // Blocks until the window has handled the message (wParam 1, lParam 0); the status returned
    // was captured before the message was sent.
    platform::sendWindowMessage(notifyWindow_, message, 1, 0);
    return status;
}

int CIEEE488::Close()
{
    // Masking leaves either 0 or 0x8000; on failure the descriptor is kept.
    const int result = GpibLibrary::ibonl(deviceDescriptor_, 0) & errorBit;
    if (!result)
        deviceDescriptor_ = 0;
    return result;
}

QString CIEEE488::ErrorText(int code)
{
    const int count = int(sizeof gpibErrorTexts / sizeof *gpibErrorTexts);
    // Negative codes and codes past the table give an empty text.
    return code >= 0 && code < count ? QString::fromLatin1(gpibErrorTexts[code]) : QString();
}

QStringList CIEEE488::ErrorReport(int descriptor, const QString &functionName)
{
    // Status and error are read before the ibonl cleanup below, so the report describes the
    // failing call rather than the cleanup.
    const int error = GpibLibrary::error();
    QStringList lines{tr("Error : %1\nibsta = %2 iberr = %3 (%4)")
                          .arg(functionName, QString::number(GpibLibrary::status()),
                               QString::number(error), ErrorText(error))};
    if (error == busError)
        lines << tr("<font color ='red'>EBUS indicates that no devices were detected on the bus. "
                    "Verify that your instrument is powered on and properly connected to your "
                    "GPIB interface.</font>");
    if (descriptor != -1) {
        lines << tr("Cleanup: Taking board offline");
        GpibLibrary::ibonl(descriptor, 0);
    }
    return lines;
}
