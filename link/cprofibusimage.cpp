#include "link/cprofibusimage.h"

void CProfibusImage::Set(const QByteArray &image)
{
    QByteArray copy = image.left(Size);
    copy.append(QByteArray(Size - copy.size(), '\0'));
    std::lock_guard<std::mutex> lock(mutex);
    bytes = copy;
}

QByteArray CProfibusImage::Get() const
{
    std::lock_guard<std::mutex> lock(mutex);
    QByteArray copy = bytes;
    copy.detach(); // the caller's copy must not share data with the image
    return copy;
}
