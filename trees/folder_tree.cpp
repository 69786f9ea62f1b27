// Folder sizes summed by a postorder walk (see folder_tree.h).
#include "trees/folder_tree.h"

#include <cstdio>

#include "common/allocate.h"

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
        JARYO_PICTURE(mark_element(root, Mark::settled));
    }
    return total_size;
}

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

namespace {

void draw_folders(Picture* picture, const FolderNode* node) {
    if (node == nullptr) return;
    char size[16];
    std::snprintf(size, sizeof size, "%d M", node->size_mb);
    draw_tree_node(picture, node, node->left, size, nullptr, node->right);
    draw_folders(picture, node->left);
    draw_folders(picture, node->right);
}

}  // namespace

void draw_folder_tree(Picture* picture, const FolderNode* root) {
    char total[64];
    std::snprintf(total, sizeof total, "total_size = %d M", total_size);
    set_caption(picture, "폴더 트리의 용량");
    lay_out_top_down(picture);
    name_mark(picture, Mark::settled, "합산한 폴더");
    draw_note(picture, total);
    draw_pointer(picture, "root", root);
    draw_folders(picture, root);
}
#endif

}  // namespace jaryo::folder_tree
