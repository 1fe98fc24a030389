// Program entry: no command-line options of its own; the arguments go to Qt.
#include "customer/zol_kundenterminal_qt.h"
#include "widgets/programsetup.h"

#include <QApplication>
#include <memory>

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace {

// Denormal results and inputs count as zero (flush-to-zero, bit 15, and
// denormals-are-zero, bit 6, of the SSE control register) so long runs of decaying values
// in the plots and filters never fall onto the slow denormal path.
void flushDenormalsToZero()
{
#if defined(__SSE__) || defined(_M_X64)
    _mm_setcsr(_mm_getcsr() | 0x8040u);
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    ProgramSetup::beforeApplication();
    auto app = std::make_unique<QApplication>(argc, argv);
    ProgramSetup::afterApplication();
    flushDenormalsToZero();

    auto *window = new Zol_Kundenterminal_QT(nullptr);
    window->show();
    const int result = app->exec();
    delete window;
    app.reset();
    return result;
}
