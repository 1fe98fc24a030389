/*
 * Builds the 16-byte HIN0 input frame from two floats and the BON flag, then produces its hex
 * preview and the raw message.
 */
#include "devicetabs/otvhin0frame.h"

#include <QLocale>
#include <QtEndian>

#include <cstring>

namespace {

void putFloat(QByteArray &frame, int offset, float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // memcpy keeps the float's bit pattern exactly. The four bytes at offset must lie inside the
    // frame.
    qToLittleEndian(bits, frame.data() + offset);
}

} // namespace

float OtvHin0Frame::fieldValue(const QString &text)
{
    bool ok = false;
    // The C locale makes "." the decimal point whatever the user's locale is; surrounding blanks
    // are ignored.
    const float value = QLocale::c().toFloat(text.trimmed(), &ok);
    return ok ? value : 0.0f;
}

QByteArray OtvHin0Frame::frame(float s0, float s1, bool bon)
{
    // Starts as 16 zero bytes, so only bytes 0–8 are ever written and bytes 9–15 stay zero.
    QByteArray frame(16, '\0');
    putFloat(frame, 0, s0);
    putFloat(frame, 4, s1);
    frame[8] = bon ? '\x01' : '\0';
    return frame;
}

QString OtvHin0Frame::preview(const QByteArray &frame)
{
    return QStringLiteral(">HIN0 ") + QString::fromLatin1(frame.toHex().toUpper());
}

QByteArray OtvHin0Frame::message(const QByteArray &frame)
{
    return QByteArrayLiteral(">HIN0 ") + frame;
}
