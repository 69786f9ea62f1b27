// threaded_tree: the expression tree A*B-C/D with right threads, each empty right link
// pointing to the inorder successor, walked in inorder by following successors, without
// recursion and without a stack.
//
// Run it with ./run threaded_tree. Its trace:
//
//    스레드 이진 트리의 중위 순회 :   A  *  B  -  C  /  D
#include <cstdio>

#include "trees/threaded_binary_tree.h"

using namespace jaryo::threaded_binary_tree;

int main() {
    ThreadedNode* d = make_threaded_node('D', nullptr, nullptr, 0);  // last in inorder: no thread
    ThreadedNode* c = make_threaded_node('C', nullptr, nullptr, 1);
    ThreadedNode* b = make_threaded_node('B', nullptr, nullptr, 1);
    ThreadedNode* a = make_threaded_node('A', nullptr, nullptr, 1);
    ThreadedNode* divide = make_threaded_node('/', c, d, 0);
    ThreadedNode* times = make_threaded_node('*', a, b, 0);
    ThreadedNode* root = make_threaded_node('-', times, divide, 0);  // A*B - C/D

    a->right = times;   // A's thread leads up to *
    b->right = root;    // B's thread leads up to -
    c->right = divide;  // C's thread leads up to /

    std::printf("\n 스레드 이진 트리의 중위 순회 : ");
    threaded_inorder(root);

    std::getchar();
    return 0;
}
