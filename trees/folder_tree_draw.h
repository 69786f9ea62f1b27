// The pictures of the folder tree (trees/folder_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/folder_tree.h"

namespace jaryo::folder_tree {

// Draws the folder tree from the pointer `root`, each folder with its own size, the folders
// the last measurement added up marked, and total_size.
void draw_folder_tree(dot::Picture* picture, const FolderNode* root);

}  // namespace jaryo::folder_tree
