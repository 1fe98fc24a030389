/*
 * Installs the renaming tab bar in place of the default one.
 */
#include "widgets/qktabwidget.h"

#include "widgets/qktabbar.h"

QKTabWidget::QKTabWidget(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new QKTabBar(this));
}
