// circular_list: a circular linked list of weekday names gets a first node, two nodes after
// found nodes, and loses a found node; the list is printed and a key awaited after each step.
//
// Run it with ./run circular_list. Its trace begins:
//   (1) 원형 연결 리스트 생성하기!
//   (2) 원형 연결 리스트에 [월] 노드 삽입하기!
//    CL = (월)
//   (3) 원형 연결 리스트의 [월] 노드 뒤에 [수] 노드 삽입하기!
//    CL = (월, 수)
#include <cstdio>

#include "lists/circular_linked_list.h"

using namespace jaryo::circular_linked_list;

int main() {
    CircularList* CL = create_circular_list();
    std::printf("(1) 원형 연결 리스트 생성하기! \n");

    std::printf("(2) 원형 연결 리스트에 [월] 노드 삽입하기! \n");
    insert_circular_first(CL, "월");
    print_circular_list(CL);
    std::getchar();

    std::printf("(3) 원형 연결 리스트의 [월] 노드 뒤에 [수] 노드 삽입하기! \n");
    CircularNode* p = search_circular_node(CL, "월");
    insert_circular_middle(CL, p, "수");
    print_circular_list(CL);
    std::getchar();

    std::printf("(4) 원형 연결 리스트의 [수] 노드 뒤에 [금] 노드 삽입하기! \n");
    p = search_circular_node(CL, "수");
    insert_circular_middle(CL, p, "금");
    print_circular_list(CL);
    std::getchar();

    std::printf("(5) 원형 연결 리스트에서 [수] 노드 삭제하기! \n");
    p = search_circular_node(CL, "수");
    delete_circular_node(CL, p);
    print_circular_list(CL);
    std::getchar();
    return 0;
}
