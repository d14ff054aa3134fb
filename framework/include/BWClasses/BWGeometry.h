// Points and rectangles of the framework's views, in 32-bit floats, in a view's own coordinates:
// origin at the bottom left, y growing upwards.
#pragma once

struct BWPoint {
    float x = 0;
    float y = 0;
};

struct BWRect {
    float x = 0;       // origin (bottom left)
    float y = 0;
    float width = 0;
    float height = 0;
};
