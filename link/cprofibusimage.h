#pragma once
// A 16-byte PROFIBUS data image shared between the GUI thread and a link thread; each
// copy into or out of it is whole, so no side ever sees half of an update.
#include <QByteArray>
#include <mutex>

class CProfibusImage
{
public:
    enum { Size = 16 };

    // The first 16 bytes; a shorter array is filled up with zeros.
    void Set(const QByteArray &bytes);
    QByteArray Get() const;

private:
    mutable std::mutex mutex;
    QByteArray bytes = QByteArray(Size, '\0');
};
