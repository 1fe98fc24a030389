/*
 * Builds requests and their confirmations and converts them to and from frames.
 */
#include "platform/profibusservice.h"

namespace platform {

ProfibusService ProfibusService::request(Code code, const QByteArray &payload)
{
    ProfibusService service;
    service.code = code;
    // Codes 1 and 2 go to the FMB layer, all later codes to the DP layer.
    service.layer = code <= FmbSetBusparameter ? LayerFmb : LayerDp;
    service.payload = payload;
    return service;
}

ProfibusService ProfibusService::confirmation(quint8 outcome, const QByteArray &answerPayload) const
{
    // A copy of the request, so code and layer are echoed back.
    ProfibusService answer = *this;
    answer.primitive = Confirmation;
    answer.result = outcome;
    answer.payload = answerPayload;
    return answer;
}

QByteArray ProfibusService::encode() const
{
    QByteArray frame;
    frame.append(char(code)).append(char(primitive)).append(char(layer)).append(char(result));
    // A 300-byte payload gives the length bytes 0x01 and 0x2C.
    frame.append(char(payload.size() >> 8)).append(char(payload.size() & 0xFF));
    return frame + payload;
}

bool ProfibusService::decode(const QByteArray &frame, ProfibusService &service)
{
    if (frame.size() < HeaderSize)
        return false;
    const int length = (quint8(frame[4]) << 8) | quint8(frame[5]);
    if (frame.size() < HeaderSize + length)
        return false;
    service.code = quint8(frame[0]);
    service.primitive = quint8(frame[1]);
    service.layer = quint8(frame[2]);
    service.result = quint8(frame[3]);
    // Any bytes past the declared length are dropped.
    service.payload = frame.mid(HeaderSize, length);
    return true;
}

} // namespace platform
