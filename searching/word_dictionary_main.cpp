// word_dictionary: a dictionary of words and their meanings kept in a binary search tree,
// driven from a menu: print it in order, enter a word with its meaning, delete a word, look a
// word up, or quit (5), after which one more key ends the program.
//
// Run it with ./run word_dictionary. Typing 2, apple, 사과 and then 1 shows:
//
//   *---------------------------*
//           1 : 출력
//           ...
//           5 : 종료
//   *---------------------------*
//     2
//
//   [단어 입력] 단어를 입력하시오 : apple
//
//   [단어입력] 단어의 뜻을 입력하시오 : 사과
//   ...
//     1
//           [사전 출력]
//   apple : 사과
//           [사전 끝]
#include <cstdio>

#include "common/read_line.h"
#include "pictures/picture.h"
#include "searching/word_tree.h"

#ifdef JARYO_DRAWING
#include "searching/word_tree_draw.h"
#endif

using jaryo::read_char;
using jaryo::read_line;
using namespace jaryo::word_tree;

// Prints the menu of the five choices between two rules, then a line break and two blanks.
void print_menu() {
    std::printf("\n*---------------------------*");
    std::printf("\n\t1 : 출력");
    std::printf("\n\t2 : 입력");
    std::printf("\n\t3 : 삭제");
    std::printf("\n\t4 : 검색");
    std::printf("\n\t5 : 종료");
    std::printf("\n*---------------------------*\n  ");
}

int main() {
    WordNode* root = nullptr;
    WordNode* found = nullptr;
    WordEntry e = {};

    for (;;) {
        print_menu();
        int choice = read_char();  // a line that ends with CR LF reads as one that ends with LF
        if (choice == EOF) break;  // end of input ends the menu as quitting does
        read_char();               // the line break after the choice
        if (choice == '5') break;

        switch (choice) {
            case '1':
                std::printf("\t[사전 출력]");
                display_dict(root);
                std::printf("\n\t[사전 끝]\n");
                break;
            case '2':
                std::printf("\n[단어 입력] 단어를 입력하시오 : ");
                read_line(e.word);  // a longer line is cut to the field; end of input leaves it empty
                std::printf("\n[단어입력] 단어의 뜻을 입력하시오 : ");
                read_line(e.meaning);
                insert_word(&root, e);
                break;
            case '3':
                std::printf("\n[단어 삭제] 삭제할 단어 : ");
                read_line(e.word);
                delete_word(&root, e);
                break;
            case '4':
                std::printf("\n[단어 검색] 검색할 단어 : ");
                read_line(e.word);
                found = search_word(root, e);
                if (found != nullptr) {
                    std::printf("\n단어 뜻 : %s", found->entry.meaning);
                } else {
                    std::printf("\n사전에 없는 단어입니다.");
                }
                JARYO_PICTURE(looked_up(root, e.word));
                break;
            default:  // any other character is ignored and the menu comes back
                break;
        }
    }

    std::getchar();
    return 0;
}
