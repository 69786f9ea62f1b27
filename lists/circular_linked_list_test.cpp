// The circular linked list module: the cases its program never reaches.
#include "lists/circular_linked_list.h"

#include <initializer_list>
#include <string>

#include "lists/list_fixtures.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::circular_linked_list;
using namespace jaryo::list_fixtures;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// The list as print_circular_list shows it.
std::string shown(const CircularList* list) {
    return capture_output([list] { print_circular_list(list); });
}

// The list is a sound cycle of `count` nodes: following `link` from `head` meets no null and
// comes back to `head` after exactly `count` steps.
::testing::AssertionResult is_cycle_of(CircularList* list, int count) {
    // An empty list has no node to step from, so it is settled first and passes only for a count
    // of 0.
    if (list->head == nullptr) {
        return count == 0 ? ::testing::AssertionSuccess()
                          : ::testing::AssertionFailure() << "the list is empty";
    }
    CircularNode* node = list->head;
    // The walk is bounded by `count`, so it ends even if the links form a loop that never returns
    // to head. With a count of 3, a two-node cycle fails at step 2, because it is back at head too
    // early.
    for (int steps = 1; steps <= count; steps++) {
        node = node->link;
        if (node == nullptr) return ::testing::AssertionFailure() << "null link after " << steps << " steps";
        if (node == list->head && steps != count) {
            return ::testing::AssertionFailure() << "back at head after " << steps << " steps";
        }
    }
    // This catches a cycle that is too long: with a count of 2, a three-node list leaves the walk
    // on its third node.
    if (node != list->head)
        return ::testing::AssertionFailure() << "not back at head after " << count << " steps";
    return ::testing::AssertionSuccess();
}

TEST(CircularList, PrintsEmptyOneAndSeveralNodes) {
    EXPECT_TRUE(same_bytes(" CL = () \n", shown(circular_list_of({}))));

    CircularList* one = circular_list_of({"월"});
    EXPECT_TRUE(same_bytes(" CL = (월) \n", shown(one)));
    EXPECT_EQ(one->head->link, one->head);  // a lone node links to itself

    CircularList* three = circular_list_of({"월", "수", "금"});
    EXPECT_TRUE(same_bytes(" CL = (월, 수, 금) \n", shown(three)));
    EXPECT_TRUE(is_cycle_of(three, 3));
}

TEST(CircularList, KeepsOnlyTheWholeCharactersThatFitInANode) {
    CircularList* list = create_circular_list();
    insert_circular_first(list, "월요일");
    // A node holds 3 bytes before the terminator. After "ab" one byte is left, too few for 월, so
    // the syllable is dropped whole instead of being split.
    insert_circular_middle(list, list->head, "ab월");
    EXPECT_TRUE(same_bytes(" CL = (월, ab) \n", shown(list)));
}

TEST(CircularList, InsertsFirstAndTheLastNodeComesRoundToIt) {
    CircularList* list = circular_list_of({"월", "금"});
    // Taken before the insertion, while 금 is second and last, so the later check looks at the very
    // node whose link had to change from 월 to 화.
    CircularNode* last = list->head->link;
    insert_circular_first(list, "화");
    EXPECT_TRUE(same_bytes(" CL = (화, 월, 금) \n", shown(list)));
    EXPECT_EQ(last->link, list->head);
    EXPECT_TRUE(is_cycle_of(list, 3));
}

TEST(CircularList, InsertsAfterTheLastNodeWithoutMovingHead) {
    CircularList* list = circular_list_of({"월", "수"});
    CircularNode* first = list->head;
    // The predecessor is the last node, whose link is head. The new node takes over that link,
    // which closes the cycle again without touching head.
    insert_circular_middle(list, search_circular_node(list, "수"), "금");
    EXPECT_EQ(list->head, first);
    EXPECT_TRUE(same_bytes(" CL = (월, 수, 금) \n", shown(list)));
    EXPECT_TRUE(is_cycle_of(list, 3));
}

TEST(CircularList, InsertIntoAnEmptyListMakesTheOnlyNodeWhateverThePredecessor) {
    CircularList* other = circular_list_of({"일"});
    CircularList* list = create_circular_list();
    // The predecessor is a real node, but of another list. The empty-list check comes first and
    // ignores it; linking after it would have put 수 into `other`, which the last two checks rule
    // out.
    insert_circular_middle(list, other->head, "수");
    EXPECT_TRUE(same_bytes(" CL = (수) \n", shown(list)));
    EXPECT_TRUE(is_cycle_of(list, 1));
    EXPECT_TRUE(same_bytes(" CL = (일) \n", shown(other)));
    EXPECT_TRUE(is_cycle_of(other, 1));
}

TEST(CircularList, NullPredecessorPutsTheNewNodeFirst) {
    CircularList* list = circular_list_of({"수", "금"});
    // A null predecessor is handed on to insert_circular_first, so head moves to 월 and the last
    // node, 금, links to it.
    insert_circular_middle(list, nullptr, "월");
    EXPECT_TRUE(same_bytes(" CL = (월, 수, 금) \n", shown(list)));
    EXPECT_TRUE(is_cycle_of(list, 3));
}

TEST(CircularList, SearchMakesOneRoundAtMost) {
    // 월 is in the list twice, so the first search also shows that the match nearest head wins.
    CircularList* list = circular_list_of({"월", "수", "월"});
    EXPECT_EQ(search_circular_node(list, "월"), list->head);
    EXPECT_EQ(search_circular_node(list, "수"), list->head->link);
    // A miss compares all three nodes and stops on returning to head. The next two lines try the
    // shortest round, a single node, and an empty list, where no node is read.
    EXPECT_EQ(search_circular_node(list, "금"), nullptr);
    EXPECT_EQ(search_circular_node(circular_list_of({"월"}), "금"), nullptr);
    EXPECT_EQ(search_circular_node(circular_list_of({}), "월"), nullptr);
}

TEST(CircularList, DeletesFirstMiddleAndLastNodes) {
    struct Case {
        const char* name;
        // What the list prints once the node called `name` is gone.
        const char* left;
    };
    const Case cases[] = {
        {"월", " CL = (수, 금, 일) \n"},  // the second node becomes first
        {"수", " CL = (월, 금, 일) \n"},
        {"일", " CL = (월, 수, 금) \n"},  // the node before it comes round to head
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh list, since the deletion changes it.
        CircularList* list = circular_list_of({"월", "수", "금", "일"});
        // For 월 the search for the predecessor goes all the way round to 일, the node that links to
        // head. 일 is then linked to 수, and head moves there too.
        delete_circular_node(list, search_circular_node(list, c.name));
        EXPECT_TRUE(same_bytes(c.left, shown(list)));
        EXPECT_TRUE(is_cycle_of(list, 3));
    }

    CircularList* two = circular_list_of({"월", "금"});
    // Two nodes are the smallest list that takes the general path. 금 is the predecessor of 월 and
    // receives its link, which points at 금, so the survivor ends up linked to itself.
    delete_circular_node(two, two->head);
    EXPECT_TRUE(same_bytes(" CL = (금) \n", shown(two)));
    EXPECT_TRUE(is_cycle_of(two, 1));
}

TEST(CircularList, DeleteOnAOneNodeListEmptiesItWhateverTheNode) {
    CircularList* list = circular_list_of({"월"});
    // The one-node check comes before the null check in delete_circular_node, so even a null
    // argument removes the node. On longer lists null changes nothing.
    delete_circular_node(list, nullptr);
    EXPECT_EQ(list->head, nullptr);
    delete_circular_node(list, nullptr);  // and on the empty list nothing happens
    EXPECT_TRUE(same_bytes(" CL = () \n", shown(list)));
    // Head was reset to null by the deletion, so the emptied list takes a new only node like a
    // newly created one.
    insert_circular_middle(list, nullptr, "금");
    EXPECT_TRUE(same_bytes(" CL = (금) \n", shown(list)));
}

TEST(CircularList, DeleteChangesNothingForANullOrForeignNode) {
    CircularList* list = circular_list_of({"월", "수", "금"});
    CircularList* other = circular_list_of({"수", "일"});
    delete_circular_node(list, nullptr);
    // This foreign node also holds 수, but nodes are matched by address and not by string, so the 수
    // of `list` stays. The walk gives up once it is back at head.
    delete_circular_node(list, other->head);
    delete_circular_node(list, other->head->link);
    EXPECT_TRUE(same_bytes(" CL = (월, 수, 금) \n", shown(list)));
    EXPECT_TRUE(is_cycle_of(list, 3));
    // The foreign nodes were neither unlinked nor freed, so their own list still prints and closes
    // as before.
    EXPECT_TRUE(same_bytes(" CL = (수, 일) \n", shown(other)));
    EXPECT_TRUE(is_cycle_of(other, 2));
}

}  // namespace
