// doubly_list: a doubly linked list of weekday names gets a first node, two nodes after found
// nodes, and loses its found middle node; the list is printed and a key awaited after each
// step.
//
// Run it with ./run doubly_list. Its trace begins:
//   (1) 이중 연결 리스트 생성하기!
//    DL = ()
//   (2) 이중 연결 리스트에 [월] 노드 삽입하기!
//    DL = (월)
#include <cstdio>

#include "lists/doubly_linked_list.h"

using namespace jaryo::doubly_linked_list;

int main() {
    DoublyList* DL = create_doubly_list();
    std::printf("(1) 이중 연결 리스트 생성하기! \n");
    print_doubly_list(DL);
    std::getchar();

    std::printf("(2) 이중 연결 리스트에 [월] 노드 삽입하기! \n");
    insert_doubly_node(DL, nullptr, "월");
    print_doubly_list(DL);
    std::getchar();

    std::printf("(3) 이중 연결 리스트의 [월] 노드 뒤에 [수] 노드 삽입하기! \n");
    DoublyNode* p = search_doubly_node(DL, "월");
    insert_doubly_node(DL, p, "수");
    print_doubly_list(DL);
    std::getchar();

    std::printf("(4) 이중 연결 리스트의 [수] 노드 뒤에 [금] 노드 삽입하기! \n");
    p = search_doubly_node(DL, "수");
    insert_doubly_node(DL, p, "금");
    print_doubly_list(DL);
    std::getchar();

    std::printf("(5) 이중 연결 리스트에서 [수] 노드 삭제하기! \n");
    p = search_doubly_node(DL, "수");
    delete_doubly_node(DL, p);
    print_doubly_list(DL);
    std::getchar();
    return 0;
}
