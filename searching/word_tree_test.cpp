// The word tree called directly: the shapes that insertion and the three kinds of deletion
// leave behind, which the dictionary's printout in word order cannot show.
#include "searching/word_tree.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::word_tree;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

WordEntry entry_of(const char* word, const char* meaning = "") {
    WordEntry e = {};
    std::snprintf(e.word, sizeof e.word, "%s", word);
    std::snprintf(e.meaning, sizeof e.meaning, "%s", meaning);
    return e;
}

// The tree written as word(left right), "-" for an empty subtree, a leaf as its bare word.
std::string shape(const WordNode* node) {
    if (node == nullptr) return "-";
    std::string word = node->entry.word;
    if (node->left == nullptr && node->right == nullptr) return word;
    return word + "(" + shape(node->left) + " " + shape(node->right) + ")";
}

WordNode* tree_of(std::initializer_list<const char*> words) {
    WordNode* root = nullptr;
    for (const char* word : words) insert_word(&root, entry_of(word, word));
    return root;
}

// What delete_word printed, and the tree it left in *root.
std::string deleted(WordNode** root, const char* word) {
    return capture_output([&] { delete_word(root, entry_of(word)); });
}

TEST(WordTree, InsertsInStrcmpOrderAndRefusesADuplicate) {
    WordNode* root = tree_of({"banana", "apple", "cherry"});
    EXPECT_EQ("banana(apple cherry)", shape(root));

    std::string printed = capture_output([&] { insert_word(&root, entry_of("apple", "another")); });
    EXPECT_TRUE(same_bytes("\n 이미 같은 단어가 있습니다! \n", printed));
    EXPECT_EQ("banana(apple cherry)", shape(root));
    EXPECT_STREQ("apple", root->left->entry.meaning);

    // Uppercase sorts before lowercase, and CP949 Hangul after all ASCII text.
    WordNode* mixed = tree_of({"apple", "사과", "Zebra", "바나나"});
    EXPECT_EQ("apple(Zebra 사과(바나나 -))", shape(mixed));
}

TEST(WordTree, DeletesALeafAndNodesWithOneChild) {
    WordNode* root = tree_of({"m", "f", "t", "c", "h", "p", "w", "g", "q"});
    EXPECT_EQ("m(f(c h(g -)) t(p(- q) w))", shape(root));
    EXPECT_TRUE(same_bytes("", deleted(&root, "c")));
    EXPECT_EQ("m(f(- h(g -)) t(p(- q) w))", shape(root));
    EXPECT_TRUE(same_bytes("", deleted(&root, "h")));  // its left child takes its place
    EXPECT_EQ("m(f(- g) t(p(- q) w))", shape(root));
    EXPECT_TRUE(same_bytes("", deleted(&root, "p")));  // its right child takes its place
    EXPECT_EQ("m(f(- g) t(q w))", shape(root));
    EXPECT_TRUE(same_bytes("", deleted(&root, "f")));  // a right child hung on a left link
    EXPECT_EQ("m(g t(q w))", shape(root));
}

TEST(WordTree, TwoChildrenTakeTheSuccessorsWordAndMeaning) {
    // The successor is the right child itself: its right subtree moves up in its place.
    WordNode* root = tree_of({"banana", "apple", "cherry", "date"});
    WordNode* old_root = root;
    EXPECT_TRUE(same_bytes("", deleted(&root, "banana")));
    EXPECT_EQ("cherry(apple date)", shape(root));
    EXPECT_EQ(old_root, root);  // the node stays and takes the successor's entry
    EXPECT_STREQ("cherry", root->entry.meaning);

    // The successor lies deeper: its right subtree goes to its parent's left.
    WordNode* deep = tree_of({"d", "b", "k", "a", "c", "h", "m", "f", "j", "g"});
    EXPECT_TRUE(same_bytes("", deleted(&deep, "d")));
    EXPECT_EQ("f(b(a c) k(h(g j) m))", shape(deep));
    EXPECT_STREQ("f", deep->entry.meaning);
    EXPECT_TRUE(same_bytes("", deleted(&deep, "b")));
    EXPECT_EQ("f(c(a -) k(h(g j) m))", shape(deep));
}

TEST(WordTree, DeletingTheRootWithOneChildOrNoneMovesTheRoot) {
    WordNode* root = tree_of({"b", "a"});
    EXPECT_TRUE(same_bytes("", deleted(&root, "b")));
    EXPECT_EQ("a", shape(root));
    root = tree_of({"a", "b"});
    EXPECT_TRUE(same_bytes("", deleted(&root, "a")));
    EXPECT_EQ("b", shape(root));
    EXPECT_TRUE(same_bytes("", deleted(&root, "b")));
    EXPECT_EQ(nullptr, root);
    insert_word(&root, entry_of("new"));
    EXPECT_EQ("new", shape(root));
}

TEST(WordTree, AbsentWordsChangeNothing) {
    WordNode* empty = nullptr;
    EXPECT_TRUE(same_bytes("\n 삭제할 단어가 사전에 없습니다!!", deleted(&empty, "apple")));
    EXPECT_EQ(nullptr, empty);

    WordNode* root = tree_of({"banana", "apple", "cherry"});
    for (const char* word : {"aardvark", "apples", "bananas", "cherr", "zoo", ""}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(same_bytes("\n 삭제할 단어가 사전에 없습니다!!", deleted(&root, word)));
        EXPECT_EQ("banana(apple cherry)", shape(root));
        WordNode* found = root;
        EXPECT_TRUE(same_bytes("", capture_output([&] { found = search_word(root, entry_of(word)); })));
        EXPECT_EQ(nullptr, found);
    }
}

TEST(WordTree, SearchFindsEveryWordAndPrintsIt) {
    WordNode* root = tree_of({"banana", "apple", "cherry", "사과"});
    for (WordNode* node : {root, root->left, root->right, root->right->right}) {
        SCOPED_TRACE(node->entry.word);
        WordNode* found = nullptr;
        std::string printed = capture_output([&] { found = search_word(root, entry_of(node->entry.word)); });
        EXPECT_TRUE(same_bytes(std::string("\n찾은 단어 : ") + node->entry.word, printed));
        EXPECT_EQ(node, found);
    }
}

TEST(WordTree, PrintsTheDictionaryInWordOrder) {
    EXPECT_TRUE(same_bytes("", capture_output([] { display_dict(nullptr); })));
    WordNode* root = nullptr;
    insert_word(&root, entry_of("사과", "apple"));
    insert_word(&root, entry_of("cherry", "체리"));
    insert_word(&root, entry_of("apple", "사과"));
    insert_word(&root, entry_of("Zebra", ""));
    EXPECT_TRUE(same_bytes("\nZebra : \napple : 사과\ncherry : 체리\n사과 : apple",
                           capture_output([&] { display_dict(root); })));
}

}  // namespace
