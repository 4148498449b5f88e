/*
 * Paints the die as a picture made for the current pose and size, and asks for a repaint whenever
 * the pose changes.
 */
#include "Templates/Die/DieView.h"

#include "Templates/Die/DiePicture.h"

#include <QPainter>
#include <QQuickWindow>

DieView::DieView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &DieView::poseChanged, this, [this] { update(); });
}

void DieView::paint(QPainter* painter)
{
    // With a device pixel ratio of 2, an item 100 wide gets a picture of 200 pixels, which keeps
    // it sharp.
    const int pixels = qRound(width() * window()->effectiveDevicePixelRatio());
    painter->drawImage(QRectF(0, 0, width(), width()), die::picture({angles_, roll_}, pixels));
}
