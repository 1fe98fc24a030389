// Program entry: no command-line options of its own; the arguments go to Qt.
#include "customer/zol_kundenterminal_qt.h"
#include "widgets/programfont.h"

#include <QApplication>
#include <QLocale>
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
    QCoreApplication::setOrganizationName(QStringLiteral("Brimwell"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brimwell.example"));
    QCoreApplication::setApplicationName(QStringLiteral("qoterm"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // The contact page's web view renders through contexts shared with the application's;
    // the sharing has to be asked for before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto app = std::make_unique<QApplication>(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English));
    flushDenormalsToZero();
    ProgramFont::install();

    auto *window = new Zol_Kundenterminal_QT(nullptr);
    window->show();
    const int result = app->exec();
    delete window;
    app.reset();
    return result;
}
