// Build-time tool: lays out a Markdown file on A4 pages and writes it as a PDF.
//   markdowntopdf <input.md> <output.pdf> <title>
// Runs on the offscreen platform whatever the environment says, so the build needs no display.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "markdowntopdf: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: markdowntopdf <input.md> <output.pdf> <title>"));

    QFile input(args[1]);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(args[1]));
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(QString::fromUtf8(input.readAll()));

    QFile::remove(args[2]);
    QPdfWriter writer(args[2]);
    writer.setTitle(args[3]);
    writer.setCreator(QStringLiteral("qoterm build"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // print() paginates and numbers the pages; it reports no failure of its own.
    document.print(&writer);
    if (!QFile::exists(args[2]))
        return fail(QStringLiteral("cannot write %1").arg(args[2]));
    return 0;
}
