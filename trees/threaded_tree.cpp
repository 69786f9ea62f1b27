// threaded_tree: the expression tree A*B-C/D with right threads, each empty right link
// pointing to the inorder successor, walked in inorder by following successors, without
// recursion and without a stack.
//
// Run it with ./run threaded_tree. Its trace:
//   스레드 이진 트리의 중위 순회 :   A  *  B  -  C  /  D
#include <cstdio>

#include "trees/threaded_binary_tree.h"

int main() {
    ThreadedNode* n7 = make_threaded_node('D', nullptr, nullptr, 0);  // last in inorder: no thread
    ThreadedNode* n6 = make_threaded_node('C', nullptr, nullptr, 1);
    ThreadedNode* n5 = make_threaded_node('B', nullptr, nullptr, 1);
    ThreadedNode* n4 = make_threaded_node('A', nullptr, nullptr, 1);
    ThreadedNode* n3 = make_threaded_node('/', n6, n7, 0);
    ThreadedNode* n2 = make_threaded_node('*', n4, n5, 0);
    ThreadedNode* n1 = make_threaded_node('-', n2, n3, 0);  // the root

    n4->right = n2;  // A's thread leads up to *
    n5->right = n1;  // B's thread leads up to -
    n6->right = n3;  // C's thread leads up to /

    std::printf("\n 스레드 이진 트리의 중위 순회 : ");
    threaded_inorder(n1);

    std::getchar();
    return 0;
}
