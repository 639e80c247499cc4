#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

/// A picture that can be drawn crisply at any size. Copies are cheap; two sprites with the same name look the same.
class Sprite {
public:
    /// Paints the area from the origin to `size`, in design units.
    using Painter = std::function<void(QPainter& painter, QSizeF size)>;

    Sprite() = default;
    /// `border` is how deep the sprite's rim is: what remains of it when its centre is left out.
    Sprite(QString name, Painter painter, double border = 0);

    /// The drawing art/NAME.svg. Null for an empty name.
    static Sprite Drawing(const QString& name);
    /// A photo, cropped to cover its area.
    static Sprite Photo(const QImage& image);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite& other) const { return data == other.data || Name() == other.Name(); }

    QString Name() const { return data ? data->name : QString(); }
    double Border() const { return data ? data->border : 0; }
    /// The proportions that it was made in; empty when any shape suits it.
    QSizeF NaturalSize() const { return data ? data->naturalSize : QSizeF(); }
    void Paint(QPainter& painter, QSizeF size) const { data->painter(painter, size); }

private:
    struct Data {
        QString name;
        Painter painter;
        double border;
        QSizeF naturalSize;
    };
    std::shared_ptr<Data> data;
};
