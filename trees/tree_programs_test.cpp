// The five tree programs that read nothing but their final key, run as processes: their
// traces byte for byte, with one newline for the wait, with input closed and with other input.
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::ProgramTrace;

const std::string kTreeTraversalTrace =
    "\n preorder : -*AB/CD"
    "\n inorder : A*B-C/D"
    "\n postorder : AB*CD/-";

const std::string kFolderSizeTrace =
    "\n\n C:\\의 용량 : 317 M \n"
    "\n D:\\의 용량 : 293 M \n"
    "\n 내 컴퓨터의 전체 용량 : 610 M \n";

const std::string kThreadedTreeTrace = "\n 스레드 이진 트리의 중위 순회 :   A  *  B  -  C  /  D";

const std::string kAvlVsBstTrace =
    "\n ******* AVL 트리 출력 ****************** \n\n"
    "_50 _60 _70 _72 _73 _75 _78 _80 _90 "
    "\n\n AVL 트리에서 80 탐색 :   3번째에 탐색 성공"
    "\n\n AVL 트리에서 90 탐색 :   4번째에 탐색 성공"
    "\n\n AVL 트리에서 76 탐색 :   5번째에 탐색 실패! 찾는 키가 없습니다!"
    "\n\n\n ******* BST 출력 ************************ \n\n"
    "_50 _60 _70 _72 _73 _75 _78 _80 _90 "
    "\n\n BST에서 80 탐색 :   5번째에 탐색 성공"
    "\n\n BST에서 90 탐색 :   4번째에 탐색 성공"
    "\n\n BST에서 76 탐색 :   8번째에 탐색 실패! 찾는 키가 없습니다!";

const std::string kMaxHeapTrace =
    "Heap : [96] [45] [19] [10] [11] "
    "\n delete : [96] "
    "\n delete : [45] "
    "\n delete : [19] "
    "\n delete : [11] "
    "\n delete : [10] ";

// Each program with one answer per wait, as the course runs it.
const ProgramTrace kTraces[] = {
    {"tree_traversal", "\n", kTreeTraversalTrace},
    {"folder_size", "\n", kFolderSizeTrace},
    {"threaded_tree", "\n", kThreadedTreeTrace},
    {"avl_vs_bst", "\n", kAvlVsBstTrace},
    {"max_heap", "\n", kMaxHeapTrace},
};

JARYO_TRACE_TESTS(TreePrograms, kTraces);

}  // namespace
