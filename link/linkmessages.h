#pragma once
// Numbers of the messages the links post to the window: data waiting on the serial port, the
// USB converter or the GPIB device, and a new PROFIBUS input image. The LAN link's message is
// registered by name at run time (CEthernetMFC::defaultMessage).
namespace LinkNotification {
constexpr unsigned Serial = 0x8016;
constexpr unsigned Usb = 0x8018;
constexpr unsigned Gpib = 0x801A;
constexpr unsigned ProfibusInput = 0x801C;
} // namespace LinkNotification
