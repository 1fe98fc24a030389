#include "devicetabs/trivoeepromwriter.h"

TrivoEepromWriter::TrivoEepromWriter(int intervalMs, QObject *parent) : QObject(parent)
{
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &TrivoEepromWriter::step);
}

void TrivoEepromWriter::start(const QByteArray &image)
{
    image_ = image;
    next_ = 0;
    if (image_.isEmpty()) {
        emit finished();
        return;
    }
    timer_.start();
    step();
}

void TrivoEepromWriter::stop()
{
    timer_.stop();
    image_.clear();
}

void TrivoEepromWriter::step()
{
    if (next_ >= image_.size()) {
        stop();
        emit finished();
        return;
    }
    const int address = next_++;
    emit command(QStringLiteral("/E%1 %2").arg(address).arg(quint8(image_.at(address))));
}
