#pragma once
// Reads one received line for the control page: an answer (optional "#address", optional
// ">", register, ":", value), the reply of a supply without ramps, the acknowledgement
// "E0", or a device error reply, which it explains from the device error table. The line
// may still carry its CR and LF. Messages are rich text for the message pane; device text in
// them is escaped, so a line can never inject markup.
#include <QString>

class DeviceResponseParser
{
public:
    enum class Kind {
        Answer,           // address, registerName, valueText, value hold the answer
        RampsUnsupported, // the supply has no ramp registers
        Acknowledged,     // "E0": nothing to show
        Error,            // not an answer: message says what to show (may be empty)
        NotFinite         // an answer whose value reads as "nan" or "inf": message says so
    };

    struct Response
    {
        Kind kind = Kind::Error;
        int address = 0; // 0 for an answer without address
        QString registerName;
        QString valueText; // white space simplified
        double value = 0;  // 0 when the value text is not a number
        QString message;   // for Error and NotFinite: a red line for the message pane
    };

    static Response parse(const QString &line, bool addressMode);

    // The red line that explains a device error reply: the table row of its code, or "Can
    // not parse error" with the line. In address mode the code is the word after the
    // address; without address mode a leading address word names the device that answered.
    // An acknowledgement (code 0) gives an empty text.
    static QString errorMessage(const QString &line, bool addressMode);

    // Whether an answer from `address` belongs to this window: in address mode only the
    // device's own address (no address counts as 0), otherwise every address.
    static bool accepts(int address, bool addressMode, int deviceAddress);
};
