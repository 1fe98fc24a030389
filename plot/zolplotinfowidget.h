#pragma once
// Statistics panel of a plot window: one column per channel with the current value, the
// minimum, the maximum and the delta, each in the channel's colour.
#include <QColor>
#include <QFrame>
#include <QList>

class QGridLayout;
class QLabel;

class ZolPlotInfoWidget : public QFrame
{
    Q_OBJECT

public:
    struct Statistics
    {
        double value;
        double minimum;
        double maximum;
        double delta;
    };

    explicit ZolPlotInfoWidget(QWidget *parent = nullptr);

    void addColumn(const QString &title, const QColor &colour);
    void removeColumns();
    void setValue(int column, double value);
    void refreshColumn(int column);
    void applyNumberFormat(bool fixedNotation, int decimals);

    int columnCount() const { return m_statistics.size(); }
    Statistics statistics(int column) const { return m_statistics.value(column); }
    QString valueText(int column, int row) const;

private slots:
    void onNumberFormatAction(bool checked);

private:
    static QLabel *createTitleLabel(const QString &text, const QColor &colour);
    static QLabel *createValueLabel(const QString &text, const QColor &colour);
    static QFrame *createLine(QFrame::Shape shape);
    QString format(double value) const;

    QGridLayout *m_grid;
    QFrame *m_horizontalLine;
    int m_nextColumn = 2;
    QList<Statistics> m_statistics;
    bool m_exponential = false;
    int m_decimals = 2;
};
