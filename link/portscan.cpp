/*
 * Finds the ports a connection page can offer. Serial ports come from QSerialPortInfo in numeric
 * name order, and the configured extra paths that exist are appended after them in setting order.
 * USB converters are listed only when the converter driver reports itself installed. The GPIB
 * search first points the library at the configured file. It then clears the interface on board 0
 * and asks for listeners at primary addresses 1 to 30. The board is taken offline again after
 * every outcome.
 */
#include "link/portscan.h"

#include "link/cusbmfc.h"
#include "link/linkplatformsettings.h"
#include "platform/gpiblibrary.h"

#include <QCollator>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

using platform::GpibLibrary;

namespace {

constexpr int gpibBoard = 0;
constexpr int gpibErrorBit = 0x8000;
constexpr unsigned short gpibEndOfList = 0xFFFF;
// Primary addresses 1 to 30 and the end mark.
constexpr int gpibAddressRoom = 31;

// The library flags a failure of its last call in bit 0x8000 of its status word.
bool gpibFailed()
{
    return GpibLibrary::status() & gpibErrorBit;
}

GpibScan searchGpibBus()
{
    GpibScan scan;
    GpibLibrary::sendIfc(gpibBoard);
    // A failed interface clear returns with outcome still NoBus and no listeners.
    if (gpibFailed())
        return scan;
    unsigned short addresses[gpibAddressRoom];
    // The list holds addresses 1 to 30 and then the end mark, so the search stops after address
    // 30.
    for (int i = 0; i < gpibAddressRoom - 1; ++i)
        addresses[i] = static_cast<unsigned short>(i + 1);
    addresses[gpibAddressRoom - 1] = gpibEndOfList;
    unsigned short results[gpibAddressRoom] = {};
    GpibLibrary::findLstn(gpibBoard, addresses, results, gpibAddressRoom);
    if (gpibFailed()) {
        scan.outcome = GpibScan::SearchFailed;
        return scan;
    }
    scan.outcome = GpibScan::Searched;
    // The library's count is the number of listeners it wrote into results.
    const int found = int(std::clamp<long>(GpibLibrary::count(), 0, gpibAddressRoom));
    for (int i = 0; i < found; ++i)
        scan.listeners.append({results[i] & 0xFF, results[i] >> 8});
    return scan;
}

} // namespace

QString GpibListener::resourceName() const
{
    return QStringLiteral("GPIB0::%1::%2::INSTR").arg(primaryAddress).arg(secondaryAddress);
}

QStringList PortScan::serialPorts()
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append(info.portName());
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), collator);
    // Extra paths are not sorted and are checked for existence at every scan, so a pseudo-terminal
    // that is gone is left out.
    for (const QString &path : LinkPlatformSettings::serialPortPaths())
        if (QFileInfo::exists(path))
            ports.append(path);
    return ports;
}

QStringList PortScan::usbConverters()
{
    return CUSBMFC::IsDriverInstalled() ? CUSBMFC::DeviceList() : QStringList();
}

GpibScan PortScan::gpibListeners()
{
    GpibLibrary::setFileName(LinkPlatformSettings::gpibLibraryFile());
    const GpibScan scan = searchGpibBus();
    // This runs even after a failed clear or search.
    GpibLibrary::ibonl(gpibBoard, 0);
    return scan;
}
