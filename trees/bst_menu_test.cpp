// bst_menu run as a process: whole sessions typed on standard input, and what the program
// printed for them byte for byte. Every read skips blanks and line breaks and takes one byte.
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::kClosedInput;
using jaryo::test::ran_as;
using jaryo::test::run_program;

const std::string kMenu =
    "\n*---------------------------*"
    "\n\t1 : 트리 출력"
    "\n\t2 : 문자 삽입"
    "\n\t3 : 문자 삭제"
    "\n\t4 : 문자 검색"
    "\n\t5 : 종료"
    "\n*---------------------------*"
    "\n메뉴입력 >> ";
const std::string kInsertPrompt = "삽입할 문자를 입력하세요 : ";
const std::string kDeletePrompt = "삭제할 문자를 입력하세요 : ";
const std::string kFindPrompt = "찾을 문자를 입력하세요 : ";
const std::string kDuplicate = "\n 이미 같은 키가 있습니다! \n";
const std::string kNotToDelete = "\n 찾는 키가 이진 트리에 없습니다!!";
const std::string kNotFound = "\n 찾는 키가 없습니다!\n 문자를 찾지 못했습니다. \n";
const std::string kNoSuchMenu = "없는 메뉴입니다. 메뉴를 다시 선택하세요! \n";

const std::string kSampleKeys = "A_B_D_E_G_H_I_J_M_N_Q_";

// What one menu pass prints for each choice; the menu of the next pass follows.
std::string printed(const std::string& keys) {
    return kMenu + "\t[이진 트리 출력]  " + keys + "\n";
}
const std::string kInserted = kMenu + kInsertPrompt;
const std::string kDeleted = kMenu + kDeletePrompt;
const std::string kSearched = kMenu + kFindPrompt;
std::string found(const std::string& key) {
    return kSearched + "\n " + key + "를 찾았습니다! \n";
}
const std::string kRefused = kMenu + kNoSuchMenu;

// The last pass: the menu, then 5 (or end of input) ends the program with status 0.
const std::string kEnd = kMenu;

TEST(BstMenu, PrintsTheSampleTreeAndQuitsAtOnce) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "1\n5\n"), printed(kSampleKeys) + kEnd));
    // 5 ends the program without waiting: what follows it is never read.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "5\n1\n"), kEnd));
}

TEST(BstMenu, InsertsAndRefusesADuplicate) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "2\nK\n1\n2\nG\n2\nK\n1\n5\n"),
                       kInserted + printed("A_B_D_E_G_H_I_J_K_M_N_Q_") + kInserted + kDuplicate + kInserted +
                           kDuplicate + printed("A_B_D_E_G_H_I_J_K_M_N_Q_") + kEnd));
    // Keys compare as bytes: lowercase after uppercase, digits and signs before both.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "2\na\n2\n7\n2\n_\n1\n5\n"),
                       kInserted + kInserted + kInserted + printed("7_A_B_D_E_G_H_I_J_M_N_Q___a_") + kEnd));
}

TEST(BstMenu, DeletesEachKindOfNode) {
    struct Case {
        const char* key;
        const char* keys_left;
    } cases[] = {
        {"A", "B_D_E_G_H_I_J_M_N_Q_"},  // a leaf, the left child of B
        {"Q", "A_B_D_E_G_H_I_J_M_N_"},  // a leaf, the right child of N
        {"B", "A_D_E_G_H_I_J_M_N_Q_"},  // one child on the left
        {"N", "A_B_D_E_G_H_I_J_M_Q_"},  // one child on the right: Q moves up under M
        {"D", "A_B_E_G_H_I_J_M_N_Q_"},  // two children; the predecessor B is D's own left child
        {"M", "A_B_D_E_G_H_I_J_N_Q_"},  // two children; the predecessor J is M's own left child, a leaf
        {"G", "A_B_D_E_H_I_J_M_N_Q_"},  // the root; its predecessor E hangs right of D
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string input = std::string("3\n") + c.key + "\n1\n4\n" + c.key + "\n5\n";
        EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), input),
                           kDeleted + printed(c.keys_left) + kSearched + kNotFound + kEnd));
    }
}

TEST(BstMenu, DeletionKeepsTheRestOfTheTreeInPlace) {
    // After G goes, E holds the root: deleting E again takes D, and the tree still answers
    // for every key that is left.
    EXPECT_TRUE(ran_as(
        run_program(PROGRAM(bst_menu), "3\nG\n3\nE\n1\n4\nD\n4\nQ\n4\nA\n5\n"),
        kDeleted + kDeleted + printed("A_B_D_H_I_J_M_N_Q_") + found("D") + found("Q") + found("A") + kEnd));
}

TEST(BstMenu, SearchesAndRefusesAbsentKeys) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "4\nG\n4\nJ\n4\nA\n4\nC\n4\nZ\n3\nC\n1\n5\n"),
                       found("G") + found("J") + found("A") + kSearched + kNotFound + kSearched + kNotFound +
                           kDeleted + kNotToDelete + printed(kSampleKeys) + kEnd));
}

TEST(BstMenu, EmptiedTreeGrowsAgainFromANewRoot) {
    std::string input;
    std::string expected;
    for (char key : std::string("ABDEGHIJMNQ")) {  // the root goes when it has one child, then as a leaf
        input += std::string("3\n") + key + "\n";
        expected += kDeleted;
    }
    input += "1\n4\nG\n3\nG\n2\nK\n2\nC\n1\n4\nK\n5\n";
    expected += printed("") + kSearched + kNotFound + kDeleted + kNotToDelete + kInserted + kInserted +
                printed("C_K_") + found("K") + kEnd;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), input), expected));
}

TEST(BstMenu, RefusesMenuKeysOutsideOneToFive) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "0\n6\nx\n9\n/\n1\n5\n"),
                       kRefused + kRefused + kRefused + kRefused + kRefused + printed(kSampleKeys) + kEnd));
}

TEST(BstMenu, CharactersOnOneLineFeedTheFollowingReads) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "2K\n1\n5\n"),
                       kInserted + printed("A_B_D_E_G_H_I_J_K_M_N_Q_") + kEnd));
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "2K 3A4K 15"),
                       kInserted + kDeleted + found("K") + printed("B_D_E_G_H_I_J_K_M_N_Q_") + kEnd));
    // Blanks, tabs and empty lines before a choice or a key are skipped.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "\n\n  \t2\n\n   Z\n\n1\n\n5\n"),
                       kInserted + printed("A_B_D_E_G_H_I_J_M_N_Q_Z_") + kEnd));
    // A line that ends with CR LF, as on a Windows console, reads as one that ends with LF.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "2\r\nZ\r\n\r\n3\r\nA\r\n1\r\n5\r\n"),
                       kInserted + kDeleted + printed("B_D_E_G_H_I_J_M_N_Q_Z_") + kEnd));
    // A long line is read byte by byte: 2, the key 9, then 30 refused choices, then 1 and 5.
    std::string refused;
    for (int i = 0; i < 30; i++) refused += kRefused;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "29" + std::string(30, 'x') + "15\n"),
                       kInserted + refused + printed("9_A_B_D_E_G_H_I_J_M_N_Q_") + kEnd));
}

// 가 is the two bytes B0 A1 in CP949. Its first byte is the key, which as a signed byte sorts
// before every ASCII key; its second byte is read as the next menu choice and refused.
TEST(BstMenu, TakesTheFirstByteOfAHangulCharacterAsTheKey) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "2\n가\n1\n4\n가\n3\n가\n1\n5\n"),
                       kInserted + kRefused + printed("\xB0_A_B_D_E_G_H_I_J_M_N_Q_") + found("\xB0") +
                           kRefused + kDeleted + kRefused + printed(kSampleKeys) + kEnd));
    // As a menu choice each byte is refused on its own.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "가\n5\n"), kRefused + kRefused + kEnd));
    // Two lead bytes compare as signed bytes too: B0 (가) before C7 (하) before every ASCII key.
    EXPECT_TRUE(ran_as(
        run_program(PROGRAM(bst_menu), "2하2가1 5"),
        kInserted + kRefused + kInserted + kRefused + printed("\xB0_\xC7_A_B_D_E_G_H_I_J_M_N_Q_") + kEnd));
}

// End of input, at the menu or at a key prompt, ends the program with status 0, as 5 does.
TEST(BstMenu, EndOfInputEndsTheProgramWherever) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), kClosedInput), kEnd));
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "\n\n  "), kEnd));
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "1\n"), printed(kSampleKeys) + kEnd));
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "2\n"), kInserted));
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "3"), kDeleted));
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "4\n \n"), kSearched));
    EXPECT_TRUE(ran_as(run_program(PROGRAM(bst_menu), "2\nK\n3\nK\n"), kInserted + kDeleted + kEnd));
}

}  // namespace
