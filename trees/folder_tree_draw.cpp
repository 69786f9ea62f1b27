// The pictures of the folder tree (see folder_tree_draw.h).
#include "trees/folder_tree_draw.h"

#include <cstdio>

namespace jaryo::folder_tree {

using namespace jaryo::dot;

namespace {

struct NamedFolder {
    const FolderNode* node;
    const char* name;
};
NamedFolder named_folders[8];
int named_count = 0;

// The folders added up since the last picture, in the order the postorder walk added them.
const FolderNode* walk_order[64];
int walked = 0;

// The place of `node` in that order (1 for the first folder added), or 0.
int place_in_walk(const FolderNode* node) {
    for (int i = 0; i < walked; i++) {
        if (walk_order[i] == node) return i + 1;
    }
    return 0;
}

const char* name_of(const FolderNode* node) {
    for (int i = 0; i < named_count; i++) {
        if (named_folders[i].node == node) return named_folders[i].name;
    }
    return nullptr;
}

void draw_folders(Picture* picture, const FolderNode* node) {
    if (node == nullptr) return;
    char data[64];
    const char* name = name_of(node);
    if (name != nullptr) {
        std::snprintf(data, sizeof data, "%s %d M", name, node->size_mb);
    } else {
        std::snprintf(data, sizeof data, "%d M", node->size_mb);
    }
    char place[16];
    std::snprintf(place, sizeof place, "%d", place_in_walk(node));
    draw_tree_node(picture, node, node->left, data, place_in_walk(node) > 0 ? place : nullptr, node->right);
    draw_folders(picture, node->left);
    draw_folders(picture, node->right);
}

// The folder the last measurement started from: the highest one it added up (it adds a folder
// after all of its subfolders), or null.
const FolderNode* measured_folder(const FolderNode* node) {
    if (node == nullptr || mark_of(node) == Mark::settled) return node;
    const FolderNode* left = measured_folder(node->left);
    return left != nullptr ? left : measured_folder(node->right);
}

}  // namespace

void folders_made(const FolderNode* computer, const FolderNode* drive_c, const FolderNode* drive_d) {
    named_folders[0] = {drive_c, "C:\\"};
    named_folders[1] = {drive_d, "D:\\"};
    named_folders[2] = {computer, "내 컴퓨터"};
    named_count = 3;
}

void added_up(const FolderNode* node) {
    mark_element(node, Mark::settled);
    if (walked < static_cast<int>(sizeof walk_order / sizeof walk_order[0])) walk_order[walked++] = node;
}

void draw_folder_tree(Picture* picture, const FolderNode* root) {
    char total[64];
    std::snprintf(total, sizeof total, "total_size = %d M", total_size);
    char caption[256] = "폴더 트리의 용량";
    const FolderNode* measured = measured_folder(root);
    if (measured != nullptr) {
        const char* name = name_of(measured);
        std::snprintf(caption, sizeof caption, "%s의 %s: 후위 순회로 하위 폴더부터 더해 %d M",
                      name != nullptr ? name : "폴더", measured == root ? "전체 용량" : "용량", total_size);
    }
    set_caption(picture, caption);
    lay_out_top_down(picture);
    name_mark(picture, Mark::settled, "합산한 폴더");
    draw_note(picture, total);
    if (walked > 0) draw_note(picture, "폴더 아래의 수: 후위 순회로 더한 순서 (하위 폴더가 먼저)");
    draw_pointer(picture, "root", root);
    draw_folders(picture, root);
    walked = 0;
}

void measured(const FolderNode* root) {
    take_picture(draw_folder_tree, root);
}

}  // namespace jaryo::folder_tree
