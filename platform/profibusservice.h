#pragma once
// Requests to the DP master's service interface and its confirmations, as they travel
// through the service device. Frame: service code, primitive, layer, result, payload
// length (two bytes, high first), payload. Multi-byte payload fields are high byte first.
//
// Payloads:
//   FmbSetConfiguration  req: DP on (1), maximum slaves (2 bytes), maximum data length (2)
//   FmbSetBusparameter   req: station address, rate code, slot time (2), minimum and
//                        maximum station delay (2 each), quiet time, setup time, gap
//                        factor, highest station address, retry limit, target rotation
//                        time (4)
//   DpSetBusparameter    req: master address, identification text
//   DpStartSequenceLoc   req: master address, slave address
//   DpDownloadLoc        req: slave address, offset (2), piece of the slave parameter set
//   DpEndSequenceLoc     req: master address
//   DpGetSlaveParam      req: slave address
//                        con: slave address, input length, output length, input offset,
//                        output offset (2 bytes each)
//   DpSetMode            req: mode (DpModeOperate)
// A confirmation echoes code and layer; result 0 is success.
#include <QByteArray>

namespace platform {

struct ProfibusService
{
    enum Code : quint8 {
        FmbSetConfiguration = 1,
        FmbSetBusparameter,
        DpSetBusparameter,
        DpStartSequenceLoc,
        DpDownloadLoc,
        DpEndSequenceLoc,
        DpGetSlaveParam,
        DpSetMode,
    };
    enum Primitive : quint8 { Request = 0, Confirmation = 1 };
    enum Layer : quint8 { LayerFmb = 9, LayerDp = 12 };
    enum : quint8 { DpModeOperate = 0xC0 };
    enum { HeaderSize = 6, MaxFrameSize = 512 };

    quint8 code = 0;
    quint8 primitive = Request;
    quint8 layer = 0;
    quint8 result = 0;
    QByteArray payload;

    static ProfibusService request(Code code, const QByteArray &payload);
    ProfibusService confirmation(quint8 outcome, const QByteArray &answerPayload = {}) const;

    QByteArray encode() const;
    // False when the frame is shorter than its header says.
    static bool decode(const QByteArray &frame, ProfibusService &service);
};

} // namespace platform
