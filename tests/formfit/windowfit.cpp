/*
 * Walks every page of a window through PageWalk and turns what TextFit, ScaleFit and PageFit
 * report into one list of fault lines, each prefixed by the page it was seen on. A Findings value
 * is shared by all pages of the walk: it remembers which widgets were already measured and which
 * overlapping pairs were already reported, and it collects the lines. A widget is measured once,
 * on the first page where it is visible. An overlap that shows again on a page nested in another
 * is reported once.
 */
#include "windowfit.h"

#include "pagefit.h"
#include "pagewalk.h"
#include "scalefit.h"
#include "textfit.h"

#include <QPair>
#include <QSet>
#include <QStackedWidget>
#include <QWidget>

namespace {

struct Findings
{
    WindowFit::Scales scales;
    QSet<const QWidget *> measured;
    QSet<QPair<const QWidget *, const QWidget *>> overlapping;
    QStringList faults;

    void add(const QWidget *page, const QString &fault)
    {
        // An empty fault means the check found nothing, so no line is added.
        if (!fault.isEmpty())
            faults << QStringLiteral("on %1: %2").arg(page->objectName(), fault);
    }
    // A pair seen on a page is seen again on each page within it.
    void add(const QWidget *page, const PageFit::Overlap &overlap)
    {
        const QPair<const QWidget *, const QWidget *> pair{overlap.first, overlap.second};
        // The pair is ordered as PageFit gives it, so (a, b) and (b, a) would be two separate
        // keys.
        if (overlapping.contains(pair))
            return;
        overlapping.insert(pair);
        add(page, overlap.text);
    }
};

// The innermost page that holds the widget: where a user finds it.
const QWidget *pageOf(const QWidget *w, const QWidget *window)
{
    const QWidget *page = w;
    // Climbs until the parent is a stacked widget, whose children are its pages, or until the
    // window is reached; a widget with no stacked ancestor is reported on the window itself.
    while (page != window && !qobject_cast<const QStackedWidget *>(page->parentWidget()))
        page = page->parentWidget();
    return page;
}

// Each widget is measured on the first page that shows it.
void measureNewWidgets(QWidget *window, QWidget *page, Findings &findings)
{
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // A hidden widget is skipped and not marked, so it is still measured on a later page that
        // shows it.
        if (!w->isVisible() || findings.measured.contains(w))
            continue;
        findings.measured.insert(w);
        const QWidget *shownOn = pageOf(w, window);
        findings.add(shownOn, TextFit::misfit(w));
        // LeftToCode forms keep the stock scales, so checking them would report faults that the
        // window's code removes.
        if (findings.scales == WindowFit::Scales::Measured)
            findings.add(shownOn, ScaleFit::misfit(w));
        findings.add(shownOn, PageFit::pastItsPage(w));
    }
}

} // namespace

QStringList WindowFit::faultsBelow(QWidget *window, const QList<QWidget *> &skipped,
                                   Scales scales)
{
    Findings findings;
    findings.scales = scales;
    PageWalk::everyPage(window, skipped, [window, &findings](QWidget *page) {
        measureNewWidgets(window, page, findings);
        for (const PageFit::Overlap &overlap : PageFit::overlapsBelow(page))
            findings.add(page, overlap);
        for (const PageFit::Overlap &covered : PageFit::titlesCoveredBelow(page))
            findings.add(page, covered);
    });
    return findings.faults;
}
