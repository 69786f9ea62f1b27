// The pictures of the folder tree (see folder_tree_draw.h).
#include "trees/folder_tree_draw.h"

#include <cstdio>

namespace jaryo::folder_tree {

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

}  // namespace jaryo::folder_tree
