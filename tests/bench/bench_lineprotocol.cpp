// Prints how many received lines per second the protocol checks of the receive path handle
// on one core: checksum test and suffix removal, error-reply rule. Not a test; run by hand.
#include "link/checksum.h"
#include "link/lineprotocol.h"

#include <QElapsedTimer>
#include <QVector>

#include <cstdio>
#include <functional>

namespace {

const int lineCount = 1000000;

void measure(const char *name, const std::function<bool(int)> &work)
{
    int hits = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < lineCount; ++i)
        hits += work(i) ? 1 : 0;
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%-34s %12.0f lines/s  (%d hits)\n", name, lineCount / seconds, hits);
}

} // namespace

int main()
{
    // Typical answers with checksum and terminator, plus one error reply in eight.
    QVector<QByteArray> lines;
    for (const char *text : {"S0:12.500", "M0:12.480", "#3 >DON:1", "M1:0.998", "S1:1.000",
                             "#12 >S0:E12", "DVR:1", "CS0T:60000"}) {
        QByteArray line(text);
        Checksum::add(Checksum::TwoByte, line);
        lines.append(line + "\r\n");
    }
    QVector<QString> texts;
    for (const QByteArray &line : lines)
        texts.append(QString::fromLatin1(line));
    const int n = lines.size();

    measure("checksum verify + strip", [&](int i) {
        QByteArray line = lines[i % n];
        const bool ok = Checksum::verify(Checksum::TwoByte, line, "\r\n");
        Checksum::strip(Checksum::TwoByte, line);
        return ok;
    });
    measure("isErrorReply", [&](int i) { return LineProtocol::isErrorReply(texts[i % n]); });
    measure("all of it", [&](int i) {
        QByteArray line = lines[i % n];
        QString text = texts[i % n];
        const bool error = LineProtocol::isErrorReply(text);
        if (Checksum::verify(Checksum::TwoByte, line, "\r\n")) {
            Checksum::strip(Checksum::TwoByte, line);
            Checksum::strip(Checksum::TwoByte, text);
        }
        return error;
    });
    return 0;
}
