#pragma once
// A tab widget whose tab titles the user can rename (see QKTabBar).
#include <QTabWidget>

class QKTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit QKTabWidget(QWidget *parent = nullptr);
};
