// The steps of every program's lesson page, cut from a real run of its drawing build: each step
// one moment, its text the whole output of the operation its picture shows. A table of every
// program checks what holds for all of them; the pages whose steps once told of the step before
// have their steps written out in full.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "pages/page.h"
#include "pages/pipeline.h"
#include "testing/temp_folder.h"

namespace {

using jaryo::test::TempFolder;

bool write_bytes(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

// The steps of `program`'s page, from its drawing build run as ./run --page --all runs it: on
// its sample session when it reads the keyboard, a line break for each wait otherwise.
bool steps_of(const ProgramInfo& program, std::string& trace, std::vector<Step>& steps, std::string& error) {
    const TempFolder work{"jaryo-steps"};
    std::string input = answers_for_waits();
    if (program.keyboard) {
        std::string typed;
        std::size_t bad_line = 0;
        if (!read_file(std::string(JARYO_SOURCE_DIR) + "/" + program.session, typed) ||
            !keys_to_cp949(typed, false, input, bad_line)) {
            error = "cannot read the session " + program.session;
            return false;
        }
    }
    if (!write_bytes(work / "input", input)) {
        error = "cannot write the input";
        return false;
    }
    std::string command = "JARYO_PICTURES='" + work.path().string() + "' '" JARYO_BIN_DIR "/draw/" +
                          program.name + "' < '" + (work / "input") + "' > '" + (work / "trace") + "'";
    if (std::system(command.c_str()) != 0) {
        error = "the drawing build failed: " + command;
        return false;
    }
    std::string tsv, read_lines;
    std::vector<PictureMark> marks;
    std::vector<ReadMark> reads;
    read_file(work / "pictures.tsv", tsv);
    read_file(work / "reads.tsv", read_lines);
    return read_file(work / "trace", trace) && parse_pictures(tsv, marks, error) &&
           parse_reads(read_lines, reads, error) && split_steps(trace, input, marks, reads, steps, error);
}

// A step's text as the terminal showed it: each answer typed in after its prompt.
std::string terminal_text(const Step& step) {
    std::string text = step.text;
    for (std::size_t k = step.answers.size(); k-- > 0;) text.insert(step.answers[k].at, step.answers[k].text);
    return text;
}

std::vector<ProgramInfo> every_program() {
    std::string registry, error;
    std::vector<ProgramInfo> programs;
    EXPECT_TRUE(read_file(JARYO_BIN_DIR "/../programs.tsv", registry));
    EXPECT_TRUE(parse_registry(registry, programs, error)) << error;
    return programs;
}

TEST(StepsOfEveryProgram, EachStepEndsWithItsOperationsLastLineAndTogetherTheyAreTheTrace) {
    std::vector<ProgramInfo> programs = every_program();
    ASSERT_EQ(programs.size(), 55u);
    for (const ProgramInfo& program : programs) {
        SCOPED_TRACE(program.name);
        std::string trace, error;
        std::vector<Step> steps;
        ASSERT_TRUE(steps_of(program, trace, steps, error)) << error;
        std::string joined;
        for (const Step& step : steps) joined += step.text;
        EXPECT_EQ(joined, cp949_to_utf8(trace));
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const Step& step = steps[k];
            std::string where = "step " + std::to_string(k + 1) + ": \"" + terminal_text(step) + "\"";
            // No step without text and without picture; a picture without text says what it shows.
            EXPECT_FALSE(step.text.empty() && step.picture.empty()) << where;
            if (step.text.empty()) {
                EXPECT_NE(step.caption, "") << where;
            }
            // A step ends with a line's end, unless the program then reads (the prompt's answer
            // opens the next step) or takes its next picture in the same line.
            if (k + 1 == steps.size() || step.text.empty() || step.text.back() == '\n') continue;
            const Step& next = steps[k + 1];
            bool answer_opens_next = !next.answers.empty() && next.answers[0].at == 0;
            std::size_t line_break = next.text.find('\n');
            bool picture_in_same_line =  // and what follows that line is blank
                !next.picture.empty() && (line_break == std::string::npos ||
                                          next.text.find_first_not_of('\n', line_break) == std::string::npos);
            EXPECT_TRUE(answer_opens_next || picture_in_same_line) << where << " ends inside a line";
        }
        // A keyboard program's page holds every line it read, each after its prompt.
        if (program.keyboard) {
            std::size_t answers = 0;
            for (const Step& step : steps) answers += step.answers.size();
            EXPECT_GT(answers, 0u);
        }
    }
}

// The pages whose steps once told of the step before, step by step as the programs' code
// prints them (each answer typed after its prompt); every step has its picture, in order,
// except a last step marked "no picture".
const char kNoPicture[] = "(no picture) ";

// word_dictionary's menu, as it stands before each choice.
const std::string kWordMenu =
    "*---------------------------*\n\t1 : 출력\n\t2 : 입력\n\t3 : 삭제\n\t4 : 검색\n\t5 : 종료\n"
    "*---------------------------*\n  ";

const std::map<std::string, std::vector<std::string>> kExpectedSteps = {
    // Three words put in and the dictionary printed, up to its last line; a search; a word
    // taken out and the dictionary printed; a search that fails; quitting.
    {"word_dictionary",
     {"\n" + kWordMenu +
          "2\n\n[단어 입력] 단어를 입력하시오 : apple\n\n[단어입력] 단어의 뜻을 입력하시오 : 사과\n\n" +
          kWordMenu +
          "2\n\n[단어 입력] 단어를 입력하시오 : tree\n\n[단어입력] 단어의 뜻을 입력하시오 : 나무\n\n" +
          kWordMenu +
          "2\n\n[단어 입력] 단어를 입력하시오 : book\n\n[단어입력] 단어의 뜻을 입력하시오 : 책\n\n" +
          kWordMenu + "1\n\t[사전 출력]\napple : 사과\nbook : 책\ntree : 나무\n\t[사전 끝]\n",
      "\n" + kWordMenu + "4\n\n[단어 검색] 검색할 단어 : tree\n\n찾은 단어 : tree\n단어 뜻 : 나무\n",
      kWordMenu + "3\n\n[단어 삭제] 삭제할 단어 : apple\n\n" + kWordMenu +
          "1\n\t[사전 출력]\nbook : 책\ntree : 나무\n\t[사전 끝]\n",
      "\n" + kWordMenu + "4\n\n[단어 검색] 검색할 단어 : apple\n\n사전에 없는 단어입니다.\n",
      kNoPicture + kWordMenu + "5\n"}},
    {"array_stack",
     {"\n** 순차 스택 연산 **\n\n STACK [ ] \n", " STACK [ 1 ] \n", " STACK [ 1 2 ] \n",
      " STACK [ 1 2 3 ] \n", " STACK [ 1 2 3 ] peek => 3\n", " STACK [ 1 2 ] \t pop  => 3\n",
      " STACK [ 1 ] \t pop  => 2\n", " STACK [ ] \t pop  => 1"}},
    {"linked_stack",
     {"\n** 연결 스택 연산 **\n\n STACK [ ] \n", " STACK [ 1 ] \n", " STACK [ 2 1 ] \n",
      " STACK [ 3 2 1 ] \n", " STACK [ 3 2 1 ] peek => 3\n", " STACK [ 2 1 ] \t pop  => 3\n",
      " STACK [ 1 ] \t pop  => 2\n", " STACK [ ] \t pop  => 1"}},
    {"linear_queue",
     {"\n ***** 순차 큐 연산 ***** \n\n 삽입 A>> Queue : [  A ]\n", " 삽입 B>> Queue : [  A  B ]\n",
      " 삽입 C>> Queue : [  A  B  C ]", " peek item : A \n",
      "\n 삭제  >> Queue : [  B  C ]\t삭제 데이터: A\n", " 삭제  >> Queue : [  C ]\t삭제 데이터: B\n",
      " 삭제  >> Queue : [ ]\t\t삭제 데이터: C\n", " 삽입 D>> Queue : [  D ]\n",
      " 삽입 E>> Queue is full!  Queue : [  D ]"}},
    {"circular_queue",
     {"\n ***** 원형 큐 연산 ***** \n\n 삽입 A>> Circular Queue : [  A ] \n",
      " 삽입 B>> Circular Queue : [  A  B ] \n", " 삽입 C>> Circular Queue : [  A  B  C ] ",
      " peek item : A \n", "\n 삭제  >> Circular Queue : [  B  C ] \t삭제 데이터: A\n",
      " 삭제  >> Circular Queue : [  C ] \t삭제 데이터: B\n",
      " 삭제  >> Circular Queue : [ ] \t\t삭제 데이터: C\n", " 삽입 D>> Circular Queue : [  D ] \n",
      " 삽입 E>> Circular Queue : [  D  E ] "}},
    {"linked_queue",
     {"\n ***** 연결 큐 연산 ***** \n\n 삽입 A>> Linked Queue : [  A ] \n",
      " 삽입 B>> Linked Queue : [  A  B ] \n", " 삽입 C>> Linked Queue : [  A  B  C ] ", " peek item : A \n",
      "\n 삭제  >> Linked Queue : [  B  C ] \t삭제 데이터: A\n",
      " 삭제  >> Linked Queue : [  C ] \t삭제 데이터: B\n",
      " 삭제  >> Linked Queue : [ ] \t\t삭제 데이터: C\n", " 삽입 D>> Linked Queue : [  D ] \n",
      " 삽입 E>> Linked Queue : [  D  E ] "}},
    {"deque_demo",
     {"\n ***** 데크 연산 ***** \n\n front 삽입 A>> DeQue : [  A ] \n",
      " front 삽입 B>> DeQue : [  B  A ] \n", " rear  삽입 C>> DeQue : [  B  A  C ] \n",
      " front 삭제  >> DeQue : [  A  C ] \t삭제 데이터: B\n",
      " rear  삭제  >> DeQue : [  A ] \t\t삭제 데이터: C\n", " rear  삽입 D>> DeQue : [  A  D ] \n",
      " front 삽입 E>> DeQue : [  E  A  D ] \n", " front 삽입 F>> DeQue : [  F  E  A  D ] \n",
      " peek Front item : F \n", " peek Rear item : D \n"}},
    // Three calls for each key, pictured at once: the result line goes with the last call.
    {"binary_search",
     {"\n 11를 검색하라! ->> ", "", "3번째에 검색 성공!\n", "\n\n 6를 검색하라! ->> ", "",
      "3번째에 검색 실패! \n", "\n\n 2를 검색하라! ->> ", "2번째에 검색 성공!\n\n"}},
    // A picture as each partition starts (its heading), one at each exchange (no text of its own),
    // and one as the pivot is placed (the row).
    {"quick_sort_first",
     {"\n [ 초기 상태 ] \n 69 10 30 2 16 8 31 22\n", "\n [ 1단계 : pivot=69 ] \n", "",
      " 22 10 30 2 16 8 31 69\n", "\n [ 2단계 : pivot=22 ] \n", "", "", " 8 10 16 2 22 30 31 69\n",
      "\n [ 3단계 : pivot=8 ] \n", "", " 2 8 16 10 22 30 31 69\n", "\n [ 4단계 : pivot=16 ] \n", "",
      " 2 8 10 16 22 30 31 69\n", "\n [ 5단계 : pivot=30 ] \n", " 2 8 10 16 22 30 31 69\n"}},
    {"quick_sort_mid",
     {"\n [ 초기 상태 ] \n 69 10 30 2 16 8 31 22\n", "\n [1단계 : pivot=2 ] \n", " 2 10 30 69 16 8 31 22\n",
      "\n [2단계 : pivot=16 ] \n", "", " 2 10 8 16 69 30 31 22\n", "\n [3단계 : pivot=10 ] \n", "",
      " 2 8 10 16 69 30 31 22\n", "\n [4단계 : pivot=30 ] \n", "", " 2 8 10 16 22 30 31 69\n",
      "\n [5단계 : pivot=31 ] \n", " 2 8 10 16 22 30 31 69\n"}},
    {"shell_sort",
     {"\n정렬할 원소 : 69 10 30 2 16 8 31 22 \n",
      // A picture of each sub-list as it is sorted, before the interval's line: no text of its own.
      "\n<<<<<<<<<< 셸 정렬 수행 >>>>>>>>>>\n", "", "", "", "\n interval=4 >> 16 8 30 2 69 10 31 22 \n", "",
      "", "\n interval=2 >> 16 2 30 8 31 10 69 22 \n", "", "\n interval=1 >> 2 8 10 16 22 30 31 69 \n"}},
};

TEST(StepsOfEveryProgram, ThePagesThatOnceToldOfTheStepBeforeAreCutAtTheirOperations) {
    for (const ProgramInfo& program : every_program()) {
        auto expected = kExpectedSteps.find(program.name);
        if (expected == kExpectedSteps.end()) continue;
        SCOPED_TRACE(program.name);
        std::string trace, error;
        std::vector<Step> steps;
        ASSERT_TRUE(steps_of(program, trace, steps, error)) << error;
        std::vector<std::string> shown;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            char number[24];
            std::snprintf(number, sizeof number, "%02zu", k + 1);
            std::string mark = steps[k].picture.empty()     ? kNoPicture
                               : steps[k].picture == number ? ""
                                                            : "(picture out of order) ";
            shown.push_back(mark + terminal_text(steps[k]));
        }
        EXPECT_EQ(shown, expected->second);
    }
}

}  // namespace
