#pragma once

#include <QQuickPaintedItem>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

/// A square item that shows a die; `angles` and `roll` turn it as they do a die::Shape.
class DieView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D angles MEMBER angles_ NOTIFY poseChanged)
    Q_PROPERTY(float roll MEMBER roll_ NOTIFY poseChanged)

public:
    explicit DieView(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void poseChanged();

private:
    QVector3D angles_;
    float roll_ = 0;
};
