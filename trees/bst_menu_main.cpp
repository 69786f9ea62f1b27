// bst_menu: a binary search tree of characters grown from eleven sample keys, then driven
// from a menu: print it in order, insert a character, delete one, search for one, or quit.
// Each read takes the next character that is not a blank or a line break, so "2K" on one
// line inserts K, and a Korean character gives two bytes: its first byte is the key and its
// second is read as the next menu choice.
//
// Run it with ./run bst_menu. Typing 1 after the start shows:
//
//   *---------------------------*
//           1 : 트리 출력
//           2 : 문자 삽입
//           3 : 문자 삭제
//           4 : 문자 검색
//           5 : 종료
//   *---------------------------*
//   메뉴입력 >> 1
//           [이진 트리 출력]  A_B_D_E_G_H_I_J_M_N_Q_
#include <cstdio>

#include "common/read_line.h"
#include "pictures/picture.h"
#include "trees/binary_search_tree.h"
#include "trees/char_search_tree.h"
#ifdef JARYO_DRAWING
#include "trees/char_search_tree_draw.h"
#endif

using namespace jaryo::binary_search_tree;
using namespace jaryo::char_search_tree;
using jaryo::read_key;

// Each key of the inorder print, followed by an underscore: A_B_D_.
constexpr char kKeyFormat[] = "%c_";

// Prints the menu of the five choices between two rules, then the prompt "\n메뉴입력 >> ".
void print_menu() {
    std::printf("\n*---------------------------*");
    std::printf("\n\t1 : 트리 출력");
    std::printf("\n\t2 : 문자 삽입");
    std::printf("\n\t3 : 문자 삭제");
    std::printf("\n\t4 : 문자 검색");
    std::printf("\n\t5 : 종료");
    std::printf("\n*---------------------------*");
    std::printf("\n메뉴입력 >> ");
}

int main() {
    BstNode* root = nullptr;
    BstNode* found = nullptr;
    char choice;
    char key;  // handed to the tree as a signed byte

    root = insert_bst_node(nullptr, 'G');
    insert_bst_node(root, 'I');
    insert_bst_node(root, 'H');
    insert_bst_node(root, 'D');
    insert_bst_node(root, 'B');
    insert_bst_node(root, 'M');
    insert_bst_node(root, 'N');
    insert_bst_node(root, 'A');
    insert_bst_node(root, 'J');
    insert_bst_node(root, 'E');
    insert_bst_node(root, 'Q');
    JARYO_PICTURE(planted(root));

    // End of input, at the menu or at a key prompt, ends the program as choice 5 does.
    for (;;) {
        print_menu();
        if (!read_key(&choice)) return 0;

        switch (choice - '0') {
            case 1:
                std::printf("\t[이진 트리 출력]  ");
                display_inorder<kKeyFormat>(root);
                std::printf("\n");
                JARYO_PICTURE(printed(root));
                break;
            case 2:
                std::printf("삽입할 문자를 입력하세요 : ");
                if (!read_key(&key)) return 0;
                root = insert_bst_node(root, key);
                break;
            case 3:
                std::printf("삭제할 문자를 입력하세요 : ");
                if (!read_key(&key)) return 0;
                delete_bst_node(&root, key);
                break;
            case 4:
                std::printf("찾을 문자를 입력하세요 : ");
                if (!read_key(&key)) return 0;
                found = search_bst(root, key);
                if (found != nullptr) {
                    std::printf("\n %c를 찾았습니다! \n", found->data);
                } else {
                    std::printf("\n 문자를 찾지 못했습니다. \n");
                }
                JARYO_PICTURE(searched(root));
                break;
            case 5:
                return 0;  // at once, without waiting for a key
            default:
                std::printf("없는 메뉴입니다. 메뉴를 다시 선택하세요! \n");
                break;
        }
    }
}
