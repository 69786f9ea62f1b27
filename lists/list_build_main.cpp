// list_build: a singly linked list of weekday names grows at the front and at the end, then
// is freed; the list is printed and a key awaited after each step.
//
// Run it with ./run list_build. Its trace begins:
//   (1) 공백 리스트 생성하기!
//   L = ()
//   (2) 리스트에 [수] 노드 삽입하기!
//   L = (수)
#include <cstdio>

#include "lists/linked_list.h"

using namespace jaryo::linked_list;

int main() {
    LinkedList* L = create_linked_list();
    std::printf("(1) 공백 리스트 생성하기! \n");
    print_list(L);
    std::getchar();

    std::printf("(2) 리스트에 [수] 노드 삽입하기! \n");
    insert_first_node(L, "수");
    print_list(L);
    std::getchar();

    std::printf("(3) 리스트 마지막에 [금] 노드 삽입하기! \n");
    insert_last_node(L, "금");
    print_list(L);
    std::getchar();

    std::printf("(4) 리스트 첫 번째에 [월] 노드 삽입하기! \n");
    insert_first_node(L, "월");
    print_list(L);
    std::getchar();

    std::printf("(5) 리스트 공간을 해제하여 공백 리스트로 만들기! \n");
    free_linked_list(L);
    print_list(L);
    std::getchar();
    return 0;
}
