// The singly linked list module: the cases its two programs never reach.
#include "lists/linked_list.h"

#include <initializer_list>
#include <string>

#include "lists/list_fixtures.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::linked_list;
using namespace jaryo::list_fixtures;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// The list as print_list shows it.
std::string shown(const LinkedList* list) {
    // Captures the printed line whole, including the blank before the line break, so the tests
    // compare exact bytes.
    return capture_output([list] { print_list(list); });
}

TEST(LinkedList, PrintsEmptyOneAndSeveralNodes) {
    EXPECT_TRUE(same_bytes("L = () \n", shown(linked_list_of({}))));
    EXPECT_TRUE(same_bytes("L = (수) \n", shown(linked_list_of({"수"}))));
    EXPECT_TRUE(same_bytes("L = (월, 수, 일) \n", shown(linked_list_of({"월", "수", "일"}))));
}

// A node holds at most 3 bytes: a longer string keeps what fits, up to its last whole
// character, in every insertion.
TEST(LinkedList, KeepsOnlyTheWholeCharactersThatFitInANode) {
    struct Case {
        const char* given;
        const char* kept;
    };
    // The syllables count two bytes each: "a월" is 1 + 2 = 3 bytes and fits, while "ab월" would be 4
    // and keeps only "ab". "월요일" keeps 월, because the third byte would split 요.
    const Case cases[] = {
        {"월요일", "월"}, {"abcd", "abc"}, {"a월", "a월"}, {"ab월", "ab"}, {"월a", "월a"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        LinkedList* list = create_linked_list();
        // The three insertions put the same string at the front, at the end and after the first
        // node, so the print must show the kept text three times, whichever node came from which
        // call.
        insert_first_node(list, c.given);
        insert_last_node(list, c.given);
        insert_middle_node(list, list->head, c.given);
        const std::string kept(c.kept);
        EXPECT_TRUE(same_bytes("L = (" + kept + ", " + kept + ", " + kept + ") \n", shown(list)));
    }
}

TEST(LinkedList, InsertsIntoAnEmptyList) {
    LinkedList* first = create_linked_list();
    insert_first_node(first, "수");
    EXPECT_TRUE(same_bytes("L = (수) \n", shown(first)));

    LinkedList* last = create_linked_list();
    // With no last node to walk to, the new node becomes the head; the insertion in front must
    // then keep it as the second node.
    insert_last_node(last, "금");
    insert_first_node(last, "월");
    EXPECT_TRUE(same_bytes("L = (월, 금) \n", shown(last)));

    // On an empty list the new node is the only node, whatever predecessor is passed.
    LinkedList* other = linked_list_of({"일"});
    LinkedList* middle = create_linked_list();
    // The predecessor is a node of `other`. Following it would put 수 behind 일 there, so the print
    // of `other` must stay unchanged.
    insert_middle_node(middle, other->head, "수");
    EXPECT_TRUE(same_bytes("L = (수) \n", shown(middle)));
    EXPECT_TRUE(same_bytes("L = (일) \n", shown(other)));
}

TEST(LinkedList, InsertsAfterAPredecessor) {
    LinkedList* list = linked_list_of({"월", "일"});
    // First an insertion between two nodes, then one after the last node, where the new node takes
    // over the null link and ends the list.
    insert_middle_node(list, list->head, "수");
    insert_middle_node(list, search_node(list, "일"), "금");
    EXPECT_TRUE(same_bytes("L = (월, 수, 일, 금) \n", shown(list)));
}

TEST(LinkedList, NullPredecessorPutsTheNewNodeFirstAndKeepsTheRest) {
    LinkedList* list = linked_list_of({"수", "금"});
    // Without a predecessor the call passes on to insert_first_node, which links the new node to
    // the old first one, so 수 and 금 stay reachable.
    insert_middle_node(list, nullptr, "월");
    EXPECT_TRUE(same_bytes("L = (월, 수, 금) \n", shown(list)));
}

TEST(LinkedList, SearchFindsTheFirstEqualStringOrNothing) {
    LinkedList* list = linked_list_of({"월", "수", "월"});
    EXPECT_EQ(search_node(list, "월"), list->head);
    EXPECT_EQ(search_node(list, "수"), list->head->link);
    EXPECT_EQ(search_node(list, "금"), nullptr);
    // Whole strings are compared: a stored 월 does not match a key that merely begins with it.
    EXPECT_EQ(search_node(list, "월월"), nullptr);
    EXPECT_EQ(search_node(linked_list_of({}), "월"), nullptr);
}

TEST(LinkedList, DeletesLastMiddleAndFirstNodes) {
    LinkedList* list = linked_list_of({"월", "수", "금", "일"});
    // The last node goes first: the walk stops at 금, which takes over the null link of 일. Deleting
    // 수 afterwards makes 월 point past it to 금.
    delete_node(list, search_node(list, "일"));
    EXPECT_TRUE(same_bytes("L = (월, 수, 금) \n", shown(list)));
    delete_node(list, search_node(list, "수"));
    EXPECT_TRUE(same_bytes("L = (월, 금) \n", shown(list)));
    delete_node(list, search_node(list, "월"));  // the second node becomes first
    EXPECT_TRUE(same_bytes("L = (금) \n", shown(list)));
    // Appending walks the links to the end, so this also shows that the remaining node is properly
    // terminated after the deletions.
    insert_last_node(list, "일");
    EXPECT_TRUE(same_bytes("L = (금, 일) \n", shown(list)));
}

TEST(LinkedList, DeleteOnAOneNodeListEmptiesItWhateverTheNode) {
    LinkedList* list = linked_list_of({"수"});
    // A list of one node loses it before `old` is looked at, so even null empties the list. This
    // differs from a longer list, where null changes nothing.
    delete_node(list, nullptr);
    EXPECT_EQ(list->head, nullptr);
    delete_node(list, nullptr);  // and on the empty list nothing happens
    EXPECT_TRUE(same_bytes("L = () \n", shown(list)));
}

TEST(LinkedList, DeleteChangesNothingForANullOrForeignNode) {
    // Several nodes are needed here, since a one-node list would lose its node whatever was
    // passed.
    LinkedList* list = linked_list_of({"월", "수", "금"});
    LinkedList* other = linked_list_of({"수", "일"});
    delete_node(list, nullptr);
    // The foreign node also holds 수, but nodes are matched by address. The walk reaches the end
    // without meeting it and returns before anything is unlinked or freed.
    delete_node(list, other->head);
    EXPECT_TRUE(same_bytes("L = (월, 수, 금) \n", shown(list)));
    EXPECT_TRUE(same_bytes("L = (수, 일) \n", shown(other)));
}

TEST(LinkedList, ReversesInPlace) {
    LinkedList* empty = linked_list_of({});
    // The loop does not run, and the head is set to null again.
    reverse_list(empty);
    EXPECT_TRUE(same_bytes("L = () \n", shown(empty)));

    LinkedList* one = linked_list_of({"수"});
    reverse_list(one);
    EXPECT_TRUE(same_bytes("L = (수) \n", shown(one)));

    LinkedList* list = linked_list_of({"월", "수", "금", "일"});
    ListNode* first = list->head;
    // Each step turns one link back: 월 gets null, 수 points to 월, 금 to 수 and 일 to 금; then the head
    // moves to 일.
    reverse_list(list);
    EXPECT_TRUE(same_bytes("L = (일, 금, 수, 월) \n", shown(list)));
    reverse_list(list);
    EXPECT_TRUE(same_bytes("L = (월, 수, 금, 일) \n", shown(list)));
    // Equal text alone would also pass if the nodes were copied; the address shows that the first
    // node itself came back to the front.
    EXPECT_EQ(list->head, first);  // the same nodes, relinked
}

TEST(LinkedList, FreedListIsEmptyAndUsableAgain) {
    LinkedList* empty = linked_list_of({});
    free_linked_list(empty);
    EXPECT_TRUE(same_bytes("L = () \n", shown(empty)));

    LinkedList* list = linked_list_of({"월", "수"});
    // Frees the nodes but not the header, so `list` can still be read and filled again below.
    free_linked_list(list);
    EXPECT_EQ(list->head, nullptr);
    insert_last_node(list, "금");
    EXPECT_TRUE(same_bytes("L = (금) \n", shown(list)));
}

}  // namespace
