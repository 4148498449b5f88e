#pragma once

#include "Templates/Die/DieShape.h"

#include <QImage>

namespace die {

/// The die in ivory with its shadow, `size` pixels square. However it is turned, it fits.
QImage picture(const Shape& shape, int size);

} // namespace die
