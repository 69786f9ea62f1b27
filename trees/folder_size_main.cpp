// folder_size: the folders of a computer as a binary tree of sizes; a postorder walk adds up
// each folder after its subfolders, giving the size of drive C, of drive D and of the whole
// computer.
//
// Run it with ./run folder_size. Its trace:
//
//
//    C:\의 용량 : 317 M
//
//    D:\의 용량 : 293 M
//
//    내 컴퓨터의 전체 용량 : 610 M
#include <cstdio>

#include "pictures/picture.h"
#include "trees/folder_tree.h"
#ifdef JARYO_DRAWING
#include "trees/folder_tree_draw.h"
#endif

using namespace jaryo::folder_tree;

int main() {
    FolderNode* f120 = make_folder_node(120, nullptr, nullptr);
    FolderNode* f55 = make_folder_node(55, nullptr, nullptr);
    FolderNode* f100 = make_folder_node(100, nullptr, nullptr);
    FolderNode* f200 = make_folder_node(200, nullptr, nullptr);
    FolderNode* f68 = make_folder_node(68, f55, f120);
    FolderNode* f40 = make_folder_node(40, nullptr, nullptr);
    FolderNode* f15 = make_folder_node(15, nullptr, nullptr);
    FolderNode* f2 = make_folder_node(2, f200, f100);
    FolderNode* drive_d = make_folder_node(10, f40, f68);
    FolderNode* drive_c = make_folder_node(0, f2, f15);
    FolderNode* computer = make_folder_node(0, drive_c, drive_d);
    JARYO_PICTURE(folders_made(computer, drive_c, drive_d));

    std::printf("\n\n C:\\의 용량 : %d M \n", postorder_size(drive_c));  // total_size starts at 0
    JARYO_PICTURE(measured(computer));
    total_size = 0;
    std::printf("\n D:\\의 용량 : %d M \n", postorder_size(drive_d));
    JARYO_PICTURE(measured(computer));
    total_size = 0;
    std::printf("\n 내 컴퓨터의 전체 용량 : %d M \n", postorder_size(computer));
    JARYO_PICTURE(measured(computer));

    std::getchar();
    return 0;
}
