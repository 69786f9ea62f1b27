// Folder sizes summed by a postorder walk (see folder_tree.h).
#include "trees/folder_tree.h"

#include <cstdio>

#include "common/allocate.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "trees/folder_tree_draw.h"
#endif

namespace jaryo::folder_tree {

int total_size = 0;

FolderNode* make_folder_node(int size, FolderNode* left, FolderNode* right) {
    FolderNode* node = allocate_record<FolderNode>();
    node->size_mb = size;
    node->left = left;
    node->right = right;
    return node;
}

int postorder_size(const FolderNode* root) {
    if (root != nullptr) {
        postorder_size(root->left);  // the subfolders add themselves to total_size first
        postorder_size(root->right);
        total_size += root->size_mb;
        JARYO_PICTURE(added_up(root));
    }
    return total_size;
}

}  // namespace jaryo::folder_tree
