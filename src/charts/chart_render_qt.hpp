#pragma once
// Draws the chart of the chart window with QPainter: on screen, into a PNG
// picture and onto a printer page alike.

#include <QImage>
#include <QRect>

#include "charts/chartdaten.hpp"

class QPainter;

// Draws the whole chart into `rect` (font sizes in points, so a printer page
// gets the same look as the screen).
void ChartZeichnen(QPainter& p, const ChartDaten& d, const QRect& rect);
// The chart as a picture of the given size.
QImage ChartBild(const ChartDaten& d, const QSize& groesse);
