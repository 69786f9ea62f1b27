// The pictures of the folder tree (trees/folder_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/folder_tree.h"

namespace jaryo::folder_tree {

// Names the folder `node` as the program's trace names it ("C:\", "내 컴퓨터"), for its
// pictures; a folder not named is shown by its size alone.
void name_folder(const FolderNode* node, const char* name);

// The event of postorder_size: `node`'s own size has just been added to total_size, after
// those of all its subfolders.
void added_up(const FolderNode* node);

// Draws the folder tree from the pointer `root`, each folder with its own size (a named one by
// its name and size), the folders the measurement since the last picture added up marked, each
// with its place in that postorder walk under it, and total_size; the caption names the folder
// measured and its size.
void draw_folder_tree(dot::Picture* picture, const FolderNode* root);

}  // namespace jaryo::folder_tree
