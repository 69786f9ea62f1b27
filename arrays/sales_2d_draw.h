// The pictures of sales_2d (arrays/sales_2d_main.cpp), for the drawing build only: the drawing
// the three sales programs share.
#pragma once

#include "arrays/sales_picture_draw.h"
