#pragma once
// The first free cell of a grid, column by column (each column from the
// left, each row from the top): the first cell whose point no instance of
// `type` covers.
#include "engine/core/object_type.h"
#include "engine/core/runtime.h"

namespace game {

struct GridCell {
    bool found = false;
    double x = 0, y = 0;  // 0, 0 when every cell is covered
};

GridCell place_btn_grid(const eng::Runtime& rt, double start_x, double start_y, double dx, double dy, int columns,
                        int rows, const eng::ObjectType& type);

}  // namespace game
