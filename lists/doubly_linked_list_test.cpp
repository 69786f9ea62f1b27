// The doubly linked list module: the cases its program never reaches.
#include "lists/doubly_linked_list.h"

#include <initializer_list>
#include <string>

#include "lists/list_fixtures.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::doubly_linked_list;
using namespace jaryo::list_fixtures;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// The list as print_doubly_list shows it.
std::string shown(const DoublyList* list) {
    // Captures what the print writes, so the expected strings include its leading blank and the
    // blank before the line break.
    return capture_output([list] { print_doubly_list(list); });
}

// Both directions agree: the first node has no predecessor, and every node's successor
// points back to it.
::testing::AssertionResult links_agree(DoublyList* list) {
    // The print follows only the right links, so a wrong left link would not show in its output;
    // this check covers that direction. An empty list passes.
    if (list->head != nullptr && list->head->llink != nullptr) {
        return ::testing::AssertionFailure() << "the first node has a predecessor";
    }
    for (DoublyNode* node = list->head; node != nullptr; node = node->rlink) {
        // Compares addresses, not strings, since two nodes may hold equal text. Together with the
        // check of the first node, this shows that the left links mirror the right links over the
        // whole list.
        if (node->rlink != nullptr && node->rlink->llink != node) {
            return ::testing::AssertionFailure()
                   << "the node after " << node->data << " does not point back to it";
        }
    }
    return ::testing::AssertionSuccess();
}

// The separator is printed only after a node that has a successor, so the lists of none, one and
// three nodes cover each way the loop can end.
TEST(DoublyList, PrintsEmptyOneAndSeveralNodes) {
    EXPECT_TRUE(same_bytes(" DL = () \n", shown(doubly_list_of({}))));
    EXPECT_TRUE(same_bytes(" DL = (월) \n", shown(doubly_list_of({"월"}))));
    EXPECT_TRUE(same_bytes(" DL = (월, 수, 금) \n", shown(doubly_list_of({"월", "수", "금"}))));
}

TEST(DoublyList, KeepsOnlyTheWholeCharactersThatFitInANode) {
    DoublyList* list = create_doubly_list();
    // The syllables count two bytes each here: 월 fits, and the third byte would be only half of 요,
    // so it is dropped.
    insert_doubly_node(list, nullptr, "월요일");
    // "ab월" needs 2 + 2 = 4 bytes, one more than a node holds, so the syllable goes as a whole and
    // "ab" stays.
    insert_doubly_node(list, list->head, "ab월");
    EXPECT_TRUE(same_bytes(" DL = (월, ab) \n", shown(list)));
}

TEST(DoublyList, FirstInsertionIgnoresThePredecessor) {
    DoublyList* other = doubly_list_of({"일"});
    DoublyList* list = create_doubly_list();
    // The predecessor belongs to another list. If it were followed, 월 would be linked behind 일 in
    // `other`, so both lists are checked afterwards.
    insert_doubly_node(list, other->head, "월");
    EXPECT_EQ(list->head->llink, nullptr);
    EXPECT_EQ(list->head->rlink, nullptr);
    EXPECT_TRUE(same_bytes(" DL = (일) \n", shown(other)));
}

TEST(DoublyList, InsertsAfterTheLastAndAfterAMiddleNode) {
    DoublyList* list = doubly_list_of({"월", "금"});
    DoublyNode* mon = list->head;
    DoublyNode* fri = mon->rlink;

    // 금 has no successor, so there is no left link to turn back and the new node ends the list.
    insert_doubly_node(list, fri, "일");  // after the last node
    DoublyNode* sun = fri->rlink;
    EXPECT_EQ(sun->rlink, nullptr);
    EXPECT_EQ(sun->llink, fri);

    insert_doubly_node(list, mon, "수");  // between 월 and 금: four links change
    DoublyNode* wed = mon->rlink;
    EXPECT_EQ(wed->llink, mon);
    EXPECT_EQ(wed->rlink, fri);
    // The old successor's left link is the one change that the printed text cannot reveal.
    EXPECT_EQ(fri->llink, wed);

    EXPECT_TRUE(same_bytes(" DL = (월, 수, 금, 일) \n", shown(list)));
    EXPECT_TRUE(links_agree(list));
}

TEST(DoublyList, NullPredecessorPutsTheNewNodeFirst) {
    DoublyList* list = doubly_list_of({"수", "금"});
    // Kept from before the insertion: the old first node stays where it is in memory, and only its
    // left link changes, from null to the new node.
    DoublyNode* wed = list->head;
    insert_doubly_node(list, nullptr, "월");
    EXPECT_TRUE(same_bytes(" DL = (월, 수, 금) \n", shown(list)));
    EXPECT_EQ(wed->llink, list->head);
    EXPECT_TRUE(links_agree(list));
}

// Two nodes hold 월. The search walks from the head, so the comparison by address shows that the
// earlier of them is returned.
TEST(DoublyList, SearchFindsTheFirstEqualStringOrNothing) {
    DoublyList* list = doubly_list_of({"월", "수", "월"});
    EXPECT_EQ(search_doubly_node(list, "월"), list->head);
    EXPECT_EQ(search_doubly_node(list, "수"), list->head->rlink);
    EXPECT_EQ(search_doubly_node(list, "금"), nullptr);
    EXPECT_EQ(search_doubly_node(doubly_list_of({}), "월"), nullptr);
}

TEST(DoublyList, DeletesFirstMiddleAndLastNodes) {
    // Each case names the node to delete and gives the exact print expected of what is left.
    struct Case {
        const char* name;
        const char* left;
    };
    const Case cases[] = {
        {"월", " DL = (수, 금) \n"},  // the second node becomes first
        {"수", " DL = (월, 금) \n"},
        {"금", " DL = (월, 수) \n"},  // the node before it becomes last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case, so that one deletion cannot affect the next.
        DoublyList* list = doubly_list_of({"월", "수", "금"});
        delete_doubly_node(list, search_doubly_node(list, c.name));
        EXPECT_TRUE(same_bytes(c.left, shown(list)));
        EXPECT_TRUE(links_agree(list));
    }

    DoublyList* list = doubly_list_of({"월", "수", "금"});
    DoublyNode* mon = list->head;
    // Both neighbours are fetched before the deletion, because the middle node is freed and cannot
    // be read through afterwards.
    DoublyNode* fri = mon->rlink->rlink;
    delete_doubly_node(list, mon->rlink);
    // The two neighbours must now name each other directly, in both directions.
    EXPECT_EQ(mon->rlink, fri);
    EXPECT_EQ(fri->llink, mon);
}

TEST(DoublyList, DeletingTheOnlyNodeEmptiesTheList) {
    DoublyList* list = doubly_list_of({"월"});
    // The only node has neither neighbour, so the head takes over its null right link and no left
    // link needs changing.
    delete_doubly_node(list, list->head);
    EXPECT_EQ(list->head, nullptr);
    EXPECT_TRUE(same_bytes(" DL = () \n", shown(list)));
    // The header outlives its nodes: the next insertion takes the empty-list path again and sets
    // both links to null.
    insert_doubly_node(list, nullptr, "금");
    EXPECT_TRUE(same_bytes(" DL = (금) \n", shown(list)));
    EXPECT_TRUE(links_agree(list));
}

TEST(DoublyList, DeleteChangesNothingForANullNodeOrAnEmptyList) {
    DoublyList* list = doubly_list_of({"월", "수"});
    delete_doubly_node(list, nullptr);
    EXPECT_TRUE(same_bytes(" DL = (월, 수) \n", shown(list)));

    DoublyList* empty = create_doubly_list();
    // Here the empty head alone is enough to return early; in the list above it was the null node.
    delete_doubly_node(empty, nullptr);
    EXPECT_TRUE(same_bytes(" DL = () \n", shown(empty)));
}

}  // namespace
