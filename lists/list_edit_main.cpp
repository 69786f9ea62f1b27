// list_edit: a singly linked list of weekday names is searched, grown after a found node,
// pruned and reversed in place; the list is printed and a key awaited after each step.
//
// Run it with ./run list_edit. Its trace begins:
//   (1) 리스트에 [월],[수],[일] 노드 삽입하기!
//   L = (월, 수, 일)
//   (2) 리스트에서 [수] 노드 탐색하기!
//   [수]를 찾았습니다.
#include <cstdio>

#include "lists/linked_list.h"
#include "pictures/picture.h"

#ifdef JARYO_DRAWING
#include "lists/linked_list_draw.h"
#endif

using namespace jaryo::linked_list;

int main() {
    LinkedList* L = create_linked_list();
    std::printf("(1) 리스트에 [월],[수],[일] 노드 삽입하기! \n");
    insert_last_node(L, "월");
    insert_last_node(L, "수");
    insert_last_node(L, "일");
    print_list(L);
    std::getchar();

    std::printf("(2) 리스트에서 [수] 노드 탐색하기! \n");
    ListNode* p = search_node(L, "수");
    if (p == nullptr) {
        std::printf("찾는 데이터가 없습니다.\n");
    } else {
        std::printf("[%s]를 찾았습니다.\n", p->data);
    }
    JARYO_PICTURE(list_shown(L));
    std::getchar();

    std::printf("(3) 리스트의 [수] 뒤에 [금] 노드 삽입하기! \n");
    insert_middle_node(L, p, "금");
    print_list(L);
    std::getchar();

    std::printf("(4) 리스트에서 [일] 노드 삭제하기! \n");
    p = search_node(L, "일");
    delete_node(L, p);
    print_list(L);
    std::getchar();

    std::printf("(5) 리스트 순서를 역순으로 바꾸기! \n");
    reverse_list(L);
    print_list(L);
    free_linked_list(L);
    std::getchar();
    return 0;
}
