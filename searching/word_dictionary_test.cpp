// word_dictionary run as a process: whole sessions typed on standard input, and what the
// program printed for them byte for byte.
#include <cstdlib>
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::ran_as;
using jaryo::test::run_program;

const std::string kMenu =
    "\n*---------------------------*"
    "\n\t1 : 출력"
    "\n\t2 : 입력"
    "\n\t3 : 삭제"
    "\n\t4 : 검색"
    "\n\t5 : 종료"
    "\n*---------------------------*\n  ";
const std::string kPrintHead = "\t[사전 출력]";
const std::string kPrintTail = "\n\t[사전 끝]\n";
const std::string kWordPrompt = "\n[단어 입력] 단어를 입력하시오 : ";
const std::string kMeaningPrompt = "\n[단어입력] 단어의 뜻을 입력하시오 : ";
const std::string kDeletePrompt = "\n[단어 삭제] 삭제할 단어 : ";
const std::string kSearchPrompt = "\n[단어 검색] 검색할 단어 : ";
const std::string kDuplicate = "\n 이미 같은 단어가 있습니다! \n";
const std::string kNotToDelete = "\n 삭제할 단어가 사전에 없습니다!!";
const std::string kNotInDictionary = "\n사전에 없는 단어입니다.";

// What one menu pass prints for each choice.
const std::string kInserted = kMenu + kWordPrompt + kMeaningPrompt;
const std::string kDeleted = kMenu + kDeletePrompt;
const std::string kSearched = kMenu + kSearchPrompt;
std::string printed(const std::string& entries) {
    return kMenu + kPrintHead + entries + kPrintTail;
}
std::string found(const std::string& word, const std::string& meaning) {
    return kSearched + "\n찾은 단어 : " + word + "\n단어 뜻 : " + meaning;
}

// The closing menu pass: 5 and the line break after it, then the key of the final wait.
const std::string kQuit = "5\n\n";

TEST(WordDictionary, PrintsTheEmptyDictionaryAndQuits) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), "1\n" + kQuit), printed("") + kMenu));
    // Only one key is read after 5: the rest of the input is left alone.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), kQuit + "1\n2\n"), kMenu));
}

TEST(WordDictionary, PrintsWordsInStrcmpOrderAndRefusesADuplicate) {
    std::string input = "2\nbanana\n바나나\n2\napple\n사과\n2\ncherry\n체리\n2\napple\n다른 뜻\n1\n" + kQuit;
    std::string expected = kInserted + kInserted + kInserted + kInserted + kDuplicate +
                           printed("\napple : 사과\nbanana : 바나나\ncherry : 체리") + kMenu;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), input), expected));
}

TEST(WordDictionary, DeletesALeafAOneChildNodeAndTwoChildRoots) {
    std::string input =
        "2\nmelon\n멜론\n2\ncherry\n체리\n2\ntomato\n토마토\n2\napple\n사과\n"
        "2\ngrape\n포도\n2\nfig\n무화과\n2\nplum\n자두\n"
        "3\napple\n3\ngrape\n3\nmelon\n3\nkiwi\n1\n4\nplum\n"
        "3\nplum\n1\n4\nplum\n" +
        kQuit;
    std::string expected = kInserted + kInserted + kInserted + kInserted + kInserted + kInserted + kInserted +
                           kDeleted + kDeleted + kDeleted + kDeleted + kNotToDelete +
                           printed("\ncherry : 체리\nfig : 무화과\nplum : 자두\ntomato : 토마토") +
                           found("plum", "자두") + kDeleted +
                           printed("\ncherry : 체리\nfig : 무화과\ntomato : 토마토") + kSearched +
                           kNotInDictionary + kMenu;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), input), expected));
}

// Lines that end with CR LF, as on a Windows console, read as lines that end with LF: the
// words and meanings keep no CR, and the CR LF after a choice is its one line break.
TEST(WordDictionary, ReadsLinesThatEndWithCrLf) {
    std::string input = "2\r\napple\r\n사과\r\n2\r\nbanana\r\n\r\n4\r\napple\r\n1\r\n5\r\n\r\n";
    std::string expected =
        kInserted + kInserted + found("apple", "사과") + printed("\napple : 사과\nbanana : ") + kMenu;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), input), expected));
}

TEST(WordDictionary, DeletingTheOnlyWordEmptiesTheDictionary) {
    std::string input = "3\nsolo\n4\nsolo\n2\nsolo\n혼자\n3\nsolo\n1\n2\nnew\n새\n1\n" + kQuit;
    std::string expected = kDeleted + kNotToDelete + kSearched + kNotInDictionary + kInserted + kDeleted +
                           printed("") + kInserted + printed("\nnew : 새") + kMenu;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), input), expected));
}

TEST(WordDictionary, SearchesAsciiAndHangulWords) {
    std::string input =
        "2\n사과\napple\n2\napple\n사과\n2\nZebra\n얼룩말\n1\n"
        "4\n사과\n4\napple\n4\n사\n4\nApple\n" +
        kQuit;
    std::string expected = kInserted + kInserted + kInserted +
                           printed("\nZebra : 얼룩말\napple : 사과\n사과 : apple") + found("사과", "apple") +
                           found("apple", "사과") + kSearched + kNotInDictionary + kSearched +
                           kNotInDictionary + kMenu;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), input), expected));
}

TEST(WordDictionary, EmptyLinesAreEmptyWordsMeaningsAndIgnoredChoices) {
    // At the menu the line break is the choice and the next line's first character is dropped.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), "\nx1\n" + kQuit), kMenu + printed("") + kMenu));

    std::string input = "2\n\n빈 단어\n2\nkiwi\n\n1\n4\n\n" + kQuit;
    std::string expected =
        kInserted + kInserted + printed("\n : 빈 단어\nkiwi : ") + found("", "빈 단어") + kMenu;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), input), expected));
}

TEST(WordDictionary, LongLinesAreCutToTheirFieldsAndTheRestDropped) {
    const std::string word30 = "abcdefghijklmnopqrstuvwxyz0123";
    const std::string meaning300 = std::string(150, 'x') + std::string(150, 'y');
    std::string input =
        "2\n" + word30 + "\n" + meaning300 + "\n2\nshort\n짧은 뜻\n1\n4\n" + word30 + "\n" + kQuit;
    std::string cut_meaning = std::string(150, 'x') + std::string(49, 'y');
    std::string expected = kInserted + kInserted +
                           printed("\nabcdefghijklmnopqrs : " + cut_meaning + "\nshort : 짧은 뜻") +
                           found("abcdefghijklmnopqrs", cut_meaning) + kMenu;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), input), expected));

    // 19 bytes fit whole; a 20-byte word is cut to the same 19 and so is a duplicate.
    const std::string word19 = "nineteen-bytes-word";
    const std::string meaning199(199, 'm');
    input = "2\n" + word19 + "\n" + meaning199 + "\n2\n" + word19 + "!\n다른 뜻\n1\n" + kQuit;
    expected = kInserted + kInserted + kDuplicate + printed("\n" + word19 + " : " + meaning199) + kMenu;
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), input), expected));
}

TEST(WordDictionary, ExtraCharactersOnAMenuLineFeedTheNextReads) {
    // The second character is dropped; what follows it is read as the next choices.
    EXPECT_TRUE(
        ran_as(run_program(PROGRAM(word_dictionary), "1x1\n" + kQuit), printed("") + printed("") + kMenu));
    // 15: the 5 is only the dropped character, the line break an ignored choice.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), "15\nx5\n\n"), printed("") + kMenu + kMenu));
    // 22: the word is the empty rest of the line, the meaning the next line.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), "22\nkiwi\n1\n" + kQuit),
                       kInserted + printed("\n : kiwi") + kMenu));
}

TEST(WordDictionary, IgnoresChoicesOutsideOneToFive) {
    // 가 is two bytes: the first is an ignored choice, the second dropped, then the line break
    // is a choice and x is dropped.
    EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), "0\n6\nq\n가\nx5\n\n"),
                       kMenu + kMenu + kMenu + kMenu + kMenu + kMenu));
}

// End of input at any read ends the program at the next menu, with status 0.
TEST(WordDictionary, EndOfInputAtEveryReadEndsTheProgram) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"", kMenu},
        {"1", printed("") + kMenu},
        {"1\n", printed("") + kMenu},
        {"2\n", kInserted + kMenu},
        {"2\nkiwi", kInserted + kMenu},
        {"2\nkiwi\n", kInserted + kMenu},
        {"2\nkiwi\n키위", kInserted + kMenu},
        {"3\n", kDeleted + kNotToDelete + kMenu},
        {"4\n", kSearched + kNotInDictionary + kMenu},
        {"5", kMenu},
        {"5\n", kMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "input of " << c.input.size() << " bytes");
        EXPECT_TRUE(ran_as(run_program(PROGRAM(word_dictionary), c.input), c.expected));
    }
}

// Words entered in sorted order grow the tree as one chain of right links, 10,000 levels deep
// here; the insertion and the print walk it however deep it is, on a stack far too small for
// a walk that recursed once per level. Under a program wrapper such as valgrind the quadratic
// walk down the chain would take many minutes, so it runs without.
TEST(WordDictionary, TakesTenThousandWordsInSortedOrderOnASmallStack) {
    if (std::getenv("JARYO_PROGRAM_WRAPPER") != nullptr) GTEST_SKIP() << "too slow under a program wrapper";
    std::string input;
    std::string expected;
    std::string entries;
    for (int i = 10000; i < 20000; i++) {
        const std::string word = std::to_string(i);
        input.append("2\nw").append(word).append("\n뜻\n");
        expected += kInserted;
        entries.append("\nw").append(word).append(" : 뜻");
    }
    input += "4\nw19999\n1\n" + kQuit;
    expected += found("w19999", "뜻") + printed(entries) + kMenu;
    const jaryo::test::Outcome run =
        jaryo::test::run_program_on_a_small_stack(PROGRAM(word_dictionary), input, 120'000);
    EXPECT_TRUE(ran_as(run, expected));
}

}  // namespace
