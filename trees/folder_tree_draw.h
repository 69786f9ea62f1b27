// The pictures of the folder tree (trees/folder_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/folder_tree.h"

namespace jaryo::folder_tree {

// Names the folder `node` as the program's trace names it ("C:\", "내 컴퓨터"), for its
// pictures; a folder not named is shown by its size alone.
void name_folder(const FolderNode* node, const char* name);

// Draws the folder tree from the pointer `root`, each folder with its own size (a named one by
// its name, its size under it), the folders the last measurement added up marked, and
// total_size; the caption names the folder measured and its size.
void draw_folder_tree(dot::Picture* picture, const FolderNode* root);

}  // namespace jaryo::folder_tree
