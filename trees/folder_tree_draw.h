// The pictures of the folder tree (trees/folder_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/folder_tree.h"

namespace jaryo::folder_tree {

// The event of folder_size's main: the folder tree is made, `computer` holding the drives
// `drive_c` and `drive_d`. The pictures name these three as the trace does ("내 컴퓨터", "C:\",
// "D:\"); a folder not named is shown by its size alone.
void folders_made(const FolderNode* computer, const FolderNode* drive_c, const FolderNode* drive_d);

// The event of postorder_size: `node`'s own size has just been added to total_size, after
// those of all its subfolders.
void added_up(const FolderNode* node);

// Draws the folder tree from the pointer `root`, each folder with its own size (a named one by
// its name and size), the folders the measurement since the last picture added up marked, each
// with its place in that postorder walk under it, and total_size; the caption names the folder
// measured and its size.
void draw_folder_tree(dot::Picture* picture, const FolderNode* root);

// The event of folder_size's main: a folder's size has just been measured and printed; takes
// the picture of the tree from `root`.
void measured(const FolderNode* root);

}  // namespace jaryo::folder_tree
