// Folders as a binary tree of sizes, summed by a postorder walk.
#pragma once

namespace jaryo::folder_tree {

// One folder: the size of the data held directly in it and its two subfolders.
struct FolderNode {
    int size_mb;        // megabytes held in this folder itself
    FolderNode* left;   // first subfolder, or null
    FolderNode* right;  // second subfolder, or null
};

// The sum that postorder_size adds to. It starts at 0; the caller sets it back to 0 before
// each new measurement.
extern int total_size;

// Returns a new folder of `size` megabytes with the given subfolders (either may be null).
// The node comes from allocate_record and is never freed.
FolderNode* make_folder_node(int size, FolderNode* left, FolderNode* right);

// Adds the size of every folder of the tree to total_size, subfolders before their folder,
// and returns total_size (unchanged for an empty tree). It never resets total_size, so a
// measurement without a reset in front of it adds to the one before.
int postorder_size(const FolderNode* root);

}  // namespace jaryo::folder_tree
