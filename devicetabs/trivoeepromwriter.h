#pragma once
// Writes a TRIVO EEPROM image into the box, one "/E<address> <byte>" command per step of a
// timer on the thread that owns it: the first at once, each further one an interval later,
// and finished() one interval after the last (at once for an empty image).
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class TrivoEepromWriter : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultIntervalMs = 50;

    explicit TrivoEepromWriter(int intervalMs = DefaultIntervalMs, QObject *parent = nullptr);

    void setInterval(int ms) { timer_.setInterval(ms); }
    bool running() const { return timer_.isActive(); }
    // False, and nothing is sent, for an image larger than the box's EEPROM.
    bool start(const QByteArray &image);
    // Ends a running write without finished(): nothing more is sent.
    void stop();

signals:
    void command(const QString &text);
    void finished();

private:
    void step();

    QTimer timer_;
    QByteArray image_;
    int next_ = 0;
};
