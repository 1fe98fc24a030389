#pragma once
// One plotted row of a plot window's channel table, built at Start.
#include <QColor>
#include <QString>
#include <QTimer>

#include <deque>

struct PlotChannel
{
    int address = -1; // from the command's "#" prefix; -1 without one
    QString title;
    QString command;  // sent as typed
    QString reg;      // register name taken from the command
    double multiplier = 1.0; // stored with the channel; values are plotted as they arrive
    QString unit;
    double interval = 0.0;   // milliseconds
    int filterWindow = 0;    // moving-average length; 0 plots every value
    std::deque<double> history; // latest raw values, newest first
    QColor colour;
    QTimer timer;            // precise; its timeout sends the command
};
