// Runs the simulated device until SIGINT or SIGTERM, on a pseudo-terminal or on a TCP port
// of 127.0.0.1, and prints where it can be reached:
//   device_simulator --pty [--terminator N] [--checksum N] [--address N]
//   device_simulator --tcp PORT [...]      (PORT 0 picks a free port)
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"
#include "support/simulatortcpserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// Returns true and leaves *value alone when the option is absent, so the caller's default holds.
// Otherwise only an integer within low..high passes: "--checksum 5" parses but exceeds 2, so the
// range is printed and false returned.
bool readInt(const QCommandLineParser &parser, const QString &name, int low, int high,
             int *value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    *value = parser.value(name).toInt(&ok);
    if (ok && *value >= low && *value <= high)
        return true;
    std::fprintf(stderr, "--%s must be a number from %d to %d\n", qPrintable(name), low, high);
    return false;
}

// Blocks the stop stopSignals in every thread so that the main thread can wait for them.
sigset_t blockStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Simulated supply for testing the terminal.");
    parser.addHelpOption();
    parser.addOption({"pty", "Serve on a new pseudo-terminal."});
    parser.addOption({"tcp", "Serve on 127.0.0.1:<port> (0: a free port).", "port"});
    parser.addOption({"terminator", "0 CR LF, 1 LF CR, 2 LF, 3 CR (default 0).", "mode"});
    parser.addOption({"checksum", "0 none, 1 2-byte, 2 XOR (default 0).", "type"});
    parser.addOption({"address", "Address mode with this address, 0 to 99.", "address"});
    parser.process(app);

    // address -1 means no address mode.
    int terminator = 0, checksum = 0, address = -1, port = 0;
    // Stops at the first bad option, so only one message is printed; bad usage exits with 2, a
    // failed start with 1.
    if (!readInt(parser, "terminator", 0, 3, &terminator)
        || !readInt(parser, "checksum", 0, 2, &checksum)
        || !readInt(parser, "address", 0, 99, &address)
        || !readInt(parser, "tcp", 0, 65535, &port))
        return 2;
    // Both modes or neither give equal results.
    if (parser.isSet("pty") == parser.isSet("tcp")) {
        std::fprintf(stderr, "Give either --pty or --tcp PORT.\n");
        return 2;
    }

    SimulatedDevice device;
    device.setTerminatorMode(terminator);
    device.setChecksumType(checksum);
    device.setAddress(address);

    // Blocked before the transport is made, so any thread started afterwards inherits the mask and
    // the signals stay pending for sigwait instead of ending the process.
    const sigset_t stopSignals = blockStopSignals();
    // Declared after device, so they are destroyed before the device they were given.
    std::unique_ptr<SimulatorPty> pty;
    std::unique_ptr<SimulatorTcpServer> tcp;
    if (parser.isSet("pty")) {
        pty = std::make_unique<SimulatorPty>(device);
        if (!pty->start()) {
            std::fprintf(stderr, "%s\n", qPrintable(pty->errorString()));
            return 1;
        }
        std::printf("pty %s\n", qPrintable(pty->slavePath()));
    } else {
        tcp = std::make_unique<SimulatorTcpServer>(device);
        if (!tcp->start(quint16(port))) {
            std::fprintf(stderr, "%s\n", qPrintable(tcp->errorString()));
            return 1;
        }
        std::printf("tcp 127.0.0.1 %u\n", unsigned(tcp->port()));
    }
    // stdout is fully buffered when it is not a terminal; without the flush, a process reading the
    // pipe would see the address only at exit.
    std::fflush(stdout);

    int received = 0;
    // The main thread sleeps here until SIGINT or SIGTERM arrives; returning then destroys the
    // transport.
    sigwait(&stopSignals, &received);
    return 0;
}
