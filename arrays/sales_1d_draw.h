// The pictures of sales_1d (arrays/sales_1d_main.cpp), for the drawing build only: the drawing
// the three sales programs share.
#pragma once

#include "arrays/sales_picture_draw.h"
