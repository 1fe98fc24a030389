/*
 * Sends an EEPROM image one byte per timer tick, with next_ holding the index of the next byte to
 * send.
 */
#include "devicetabs/trivoeepromwriter.h"

#include "devicetabs/trivoeeprom.h"

TrivoEepromWriter::TrivoEepromWriter(int intervalMs, QObject *parent) : QObject(parent)
{
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &TrivoEepromWriter::step);
}

bool TrivoEepromWriter::start(const QByteArray &image)
{
    if (image.size() > TrivoEeprom::MaxBytes)
        return false;
    image_ = image;
    next_ = 0;
    // An empty image finishes at once, without starting the timer.
    if (image_.isEmpty()) {
        emit finished();
        return true;
    }
    timer_.start();
    // The first byte goes out at once; the timer sends the rest.
    step();
    return true;
}

void TrivoEepromWriter::stop()
{
    timer_.stop();
    image_.clear();
}

void TrivoEepromWriter::step()
{
    // The tick after the last byte stops the timer and clears the image before finished(), so
    // running() is false in its handlers.
    if (next_ >= image_.size()) {
        stop();
        emit finished();
        return;
    }
    const int address = next_++;
    // Casting to quint8 prints the byte as 0 to 255 rather than as a signed value: byte 0xFF at
    // address 3 gives "/E3 255".
    emit command(QStringLiteral("/E%1 %2").arg(address).arg(quint8(image_.at(address))));
}
